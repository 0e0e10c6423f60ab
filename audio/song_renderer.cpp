#include "audio/song_renderer.h"

#include <fluidsynth.h>

#include <memory>
#include <mutex>

namespace quarlo::audio {

namespace {

constexpr int kRate = 44100;
constexpr int kChunk = 4096;                  // frames per write
constexpr int kTailFrames = kRate;            // one second for the last notes to ring out
constexpr qint64 kMaxFrames = 10LL * 60 * kRate;  // a song longer than ten minutes is cut there

void Quiet(int, const char*, void*) {}

void SilenceFluidLog() {
  // FluidSynth writes warnings to the terminal; the program keeps no log.
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
      fluid_set_log_function(level, Quiet, nullptr);
  });
}

template <auto Free>
struct Deleter {
  template <typename T>
  void operator()(T* p) const { Free(p); }
};

}  // namespace

std::filesystem::path FindSoundFont() {
  for (const char* candidate : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                                "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

std::optional<PcmSound> RenderMidi(const std::filesystem::path& midiFile, const std::filesystem::path& soundFont) {
  SilenceFluidLog();
  if (soundFont.empty() || !fluid_is_midifile(midiFile.c_str())) return std::nullopt;
  std::unique_ptr<fluid_settings_t, Deleter<delete_fluid_settings>> settings(new_fluid_settings());
  if (!settings) return std::nullopt;
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
  // FluidSynth's default gain leaves a small band quiet beside the cues.
  fluid_settings_setnum(settings.get(), "synth.gain", 0.7);
  // The player must follow the samples written, not the wall clock: we
  // render faster than real time.
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.threadsafe-api", 0);
  std::unique_ptr<fluid_synth_t, Deleter<delete_fluid_synth>> synth(new_fluid_synth(settings.get()));
  if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) return std::nullopt;
  std::unique_ptr<fluid_player_t, Deleter<delete_fluid_player>> player(new_fluid_player(synth.get()));
  if (!player || fluid_player_add(player.get(), midiFile.c_str()) != FLUID_OK ||
      fluid_player_play(player.get()) != FLUID_OK)
    return std::nullopt;

  PcmSound song;
  song.sampleRate = kRate;
  song.channels = 2;
  std::vector<qint16> chunk(2 * kChunk);
  qint64 frames = 0, playing = 0;
  int tail = 0;
  while (tail < kTailFrames && frames < kMaxFrames) {
    if (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING)
      playing += kChunk;
    else
      tail += kChunk;
    if (fluid_synth_write_s16(synth.get(), kChunk, chunk.data(), 0, 2, chunk.data(), 1, 2) != FLUID_OK)
      return std::nullopt;
    song.samples.append(reinterpret_cast<const char*>(chunk.data()), static_cast<qsizetype>(chunk.size() * 2));
    frames += kChunk;
  }
  // A file the player gave up on at once is no song.
  if (playing == 0) return std::nullopt;
  return song;
}

}  // namespace quarlo::audio
