// What the game asks of sound, heard by a recording Audio: cues by name and
// the sound switch, card names out of the voice pack, the song file.
#include "ui/sound_board.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "audio/sounds.h"
#include "resources/languages.h"
#include "resources/packs/pack_images.h"
#include "resources/packs/pe_resources.h"
#include "table/pacing.h"
#include "ui/pack_choice.h"

namespace quarlo {
namespace {

constexpr CardCode kNineOfHearts{kNine, kHearts};

// Remembers what it was asked to play.
class RecordingAudio final : public audio::Audio {
 public:
  // Every PlayCue call is kept in order, so tests can count cues and compare their samples.
  std::vector<std::shared_ptr<const audio::PcmSound>> cues;
  std::shared_ptr<const audio::PcmSound> song;
  // Always reports a device; stream calls are inert and return 0.
  bool HasDevice() const override { return true; }
  void PlayCue(std::shared_ptr<const audio::PcmSound> s) override { cues.push_back(std::move(s)); }
  void StopCue() override {}
  bool CuePlaying() const override { return false; }
  // song holds the last PlaySong sound and StopSong clears it, so SongPlaying follows those two
  // calls.
  void PlaySong(std::shared_ptr<const audio::PcmSound> s) override { song = std::move(s); }
  void StopSong() override { song.reset(); }
  bool SongPlaying() const override { return song != nullptr; }
  StreamId CreateStream(const QUrl&) override { return 0; }
  void PlayStream(StreamId) override {}
  void StopStream(StreamId) override {}
  void SetStreamVolume(StreamId, double) override {}
  qint64 StreamPosition(StreamId) const override { return 0; }
  qint64 StreamLength(StreamId) const override { return 0; }
  void FreeStream(StreamId) override {}
};

// A fresh program folder, where the voice pack is copied, and a temp folder, where the song file
// is written, per test. Members are built in declaration order, so both folders exist before
// sounds reads their paths.
struct Board {
  QTemporaryDir program, temp;
  RecordingAudio audio;
  SoundBoard sounds{&audio, program.path().toStdString(), temp.path().toStdString()};
  QString SongPath() const { return QString::fromStdString(sounds.SongFile().string()); }
};

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  // An unreadable file gives an empty array, so comparisons fail instead of throwing.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SoundBoard, PlaysCuesOnlyWithSoundOnAndThenNothingWaits) {
  Board b;
  b.sounds.PlayCue("WHodsDo");
  // An unknown cue name adds nothing to the recorded cues.
  b.sounds.PlayCue("NoSuchCue");
  ASSERT_EQ(b.audio.cues.size(), 1u);
  EXPECT_EQ(b.audio.cues[0]->LengthMs(), 180);

  Pacing pacing;
  EXPECT_EQ(pacing.CueMs("WHodsDo"), 180);
  b.sounds.SetSoundOn(false);
  pacing.soundOn = false;
  b.sounds.PlayCue("WHodsDo");
  EXPECT_FALSE(b.sounds.SayCard(kNineOfHearts, kEnglish));
  EXPECT_EQ(b.audio.cues.size(), 1u);
  // With sound off, Pacing gives every cue 0 ms, so the table waits for none of them.
  EXPECT_EQ(pacing.CueMs("WHodsDo"), 0);
  EXPECT_EQ(pacing.CueMs("WTasoKo"), 0);
}

TEST(SoundBoard, SpeaksTheCardInTheInterfaceLanguageFromTheVoicePack) {
  Board b;
  EXPECT_FALSE(b.sounds.SayCard(kNineOfHearts, kCzech));  // no pack: silent, no error
  ASSERT_TRUE(QFile::copy(QUARLO_PACKS_DIR "/QovCVoice3.dll", b.program.filePath("QovCVoice3.dll")));
  ASSERT_TRUE(b.sounds.SayCard(kNineOfHearts, kCzech));
  // kNoCard is refused and records no cue, so only the one spoken card remains.
  EXPECT_FALSE(b.sounds.SayCard(kNoCard, kCzech));
  ASSERT_EQ(b.audio.cues.size(), 1u);

  // The very recording named "Ch09VoiceCze" in the pack.
  auto pack = packs::ResourceFile::Open((b.program.path() + "/QovCVoice3.dll").toStdString());
  ASSERT_TRUE(pack.ok());
  // The pack's raw bytes for that name go through ParseWav; the board's cue must match them sample
  // for sample.
  const auto wav = audio::ParseWav(packs::ResourceBytes(pack.value(), packs::ResourceId::Number(packs::kTypeRawData),
                                                        QStringLiteral("Ch09VoiceCze")));
  ASSERT_TRUE(wav);
  EXPECT_EQ(b.audio.cues[0]->samples, wav->samples);
}

TEST(SoundBoard, WritesTheSongFileOnceAndReusesIt) {
  Board b;
  // The song file has a fixed name inside the temp folder.
  EXPECT_EQ(b.sounds.SongFile().filename(), "temp80_25.mid");
  ASSERT_TRUE(b.sounds.PrepareSong());
  audio::RegisterSounds();
  // RegisterSounds is called before SoundPath looks up the bundled song the written file is
  // compared with.
  EXPECT_EQ(ReadFile(b.SongPath()), ReadFile(audio::SoundPath("MidiSong")));

  // A file already there is played as it is, not written again.
  Board other;
  {
    QFile f(other.SongPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Leaves an existing file where the song goes.
    f.write("MThd kept");
  }
  ASSERT_TRUE(other.sounds.PrepareSong());
  EXPECT_EQ(ReadFile(other.SongPath()), "MThd kept");
}

TEST(SoundBoard, ASongFileThatCannotBeWrittenLeavesTheSongSilent) {
  QTemporaryDir program;
  RecordingAudio audio;
  // The temp folder does not exist, so the song file cannot be written and PrepareSong returns
  // false.
  SoundBoard sounds(&audio, program.path().toStdString(), "/nonexistent/quarlo");
  EXPECT_FALSE(sounds.PrepareSong());
  sounds.PlaySong(true);
  EXPECT_FALSE(sounds.SongPlaying());
}

TEST(SoundBoard, TheSongStartsWhenRenderedAndStopsOnRequest) {
  Board b;
  // The signal's first argument says whether rendering succeeded.
  QSignalSpy rendered(&b.sounds, &SoundBoard::SongRendered);
  ASSERT_TRUE(b.sounds.PrepareSong());
  // Asking to play before rendering finishes must still start the song once it is rendered.
  b.sounds.PlaySong(true);  // asked for before the rendering is done
  ASSERT_TRUE(rendered.wait(20000));
  // A false result means rendering failed for lack of a sound font, so the test skips.
  if (!rendered.at(0).at(0).toBool()) GTEST_SKIP() << "no General MIDI sound font installed";
  ASSERT_TRUE(b.sounds.SongPlaying());
  EXPECT_GT(b.audio.song->LengthMs(), 20000);
  b.sounds.PlaySong(false);
  EXPECT_FALSE(b.sounds.SongPlaying());
  // Playing again after a stop uses the song already rendered, with no second wait.
  b.sounds.PlaySong(true);
  EXPECT_TRUE(b.sounds.SongPlaying());
}

}  // namespace
}  // namespace quarlo
