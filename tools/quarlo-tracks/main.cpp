// quarlo-tracks OUTDIR: five short pieces for the music player, cut from the
// menu song as FluidSynth plays it, and the playlist page that names them.
// `make server` and `make run` put them into the local server's music
// folder, so the player has something to play on one machine.
//
// Without a sound font nothing is written and the reason is printed; the
// build goes on (the player then stays hidden, as with any missing page).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include "audio/song_renderer.h"
#include "audio/wav.h"
#include "tools/quarlo-sounds/song.h"

namespace {

constexpr int kRate = 22050;
constexpr int kPieceMs = 4000;
constexpr int kFadeMs = 250;

const char* const kPieces[] = {"Quarlo_Trio~Morning_Deal.wav", "Quarlo_Trio~Left_Bower.wav",
                               "Quarlo_Trio~Trump_Waltz.wav", "Quarlo_Trio~Going_Alone.wav",
                               "Quarlo_Trio~Last_Trick.wav"};

// Mono at half the rate: small files that still sound like the song.
std::vector<qint16> Downmix(const quarlo::audio::PcmSound& song) {
  std::vector<qint16> out;
  const auto* s = reinterpret_cast<const qint16*>(song.samples.constData());
  const qint64 frames = song.Frames();
  const int step = std::max(1, song.sampleRate / kRate);
  for (qint64 f = 0; f < frames; f += step) {
    int sum = 0;
    for (int c = 0; c < song.channels; ++c) sum += s[f * song.channels + c];
    out.push_back(static_cast<qint16>(sum / song.channels));
  }
  return out;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quarlo-tracks OUTDIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "quarlo-tracks: cannot create %s\n", argv[1]);
    return 1;
  }
  const std::filesystem::path font = quarlo::audio::FindSoundFont();
  QTemporaryDir scratch;
  const QString midi = scratch.filePath("song.mid");
  if (font.empty() || !scratch.isValid() || !Write(midi, quarlo::sounds::SongMidi())) {
    std::fprintf(stderr, "quarlo-tracks: no General MIDI sound font; the music player gets no tracks\n");
    return 0;
  }
  const auto song = quarlo::audio::RenderMidi(midi.toStdString(), font);
  if (!song) {
    std::fprintf(stderr, "quarlo-tracks: the song could not be rendered; the music player gets no tracks\n");
    return 0;
  }
  std::vector<qint16> mono = Downmix(*song);
  // The rendering ends in the silence of the last notes fading out; no
  // piece should be cut from that.
  const auto loud = [](qint16 v) { return std::abs(static_cast<int>(v)) > 328; };
  const auto lastLoud = std::find_if(mono.rbegin(), mono.rend(), loud);
  mono.erase(lastLoud.base(), mono.end());
  mono.erase(mono.begin(), std::find_if(mono.begin(), mono.end(), loud));
  const qint64 piece = qint64(kRate) * kPieceMs / 1000;
  const qint64 fade = qint64(kRate) * kFadeMs / 1000;
  const qint64 room = std::max<qint64>(0, static_cast<qint64>(mono.size()) - piece);
  const int count = static_cast<int>(std::size(kPieces));
  QByteArray playlist;
  for (int i = 0; i < count; ++i) {
    const qint64 start = room * i / (count - 1);
    quarlo::audio::PcmSound sound;
    sound.sampleRate = kRate;
    sound.channels = 1;
    sound.samples.resize(piece * 2);
    auto* target = reinterpret_cast<qint16*>(sound.samples.data());
    for (qint64 k = 0; k < piece; ++k) {
      const qint64 at = start + k;
      double v = at < static_cast<qint64>(mono.size()) ? mono[static_cast<std::size_t>(at)] : 0;
      // Soft edges, so no piece starts or stops with a click.
      v *= std::min({1.0, double(k) / fade, double(piece - 1 - k) / fade});
      target[k] = static_cast<qint16>(v);
    }
    if (!Write(out + "/" + kPieces[i], quarlo::audio::MakeWav(sound))) {
      std::fprintf(stderr, "quarlo-tracks: cannot write %s\n", kPieces[i]);
      return 1;
    }
    playlist += QByteArray(kPieces[i]) + "\n";
  }
  if (!Write(out + "/_playlist.html", playlist)) {
    std::fprintf(stderr, "quarlo-tracks: cannot write the playlist\n");
    return 1;
  }
  return 0;
}
