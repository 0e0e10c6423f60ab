// The compiled-in recordings against the cue table, and the song through
// the synthesiser.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>

#include "audio/song_renderer.h"
#include "audio/sounds.h"
#include "engine/cues.h"

namespace quarlo::audio {
namespace {

double Peak(const PcmSound& s) {
  int peak = 0;
  for (qsizetype i = 0; i + 1 < s.samples.size(); i += 2)
    peak = std::max(peak, std::abs(static_cast<int>(qFromLittleEndian<qint16>(s.samples.constData() + i))));
  return peak / 32768.0;
}

QByteArray Resource(const QString& name) {
  RegisterSounds();
  QFile f(SoundPath(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Sounds, EveryCueHasARecordingAsLongAsTheTableSays) {
  for (const CueInfo& cue : AllCues()) {
    const QString name = QString::fromLatin1(cue.name.data(), static_cast<qsizetype>(cue.name.size()));
    SCOPED_TRACE(name.toStdString());
    const auto sound = ParseWav(Resource(name));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->LengthMs(), cue.lengthMs);
    EXPECT_GT(Peak(*sound), 0.3);
  }
}

TEST(Sounds, TheSongRendersThroughTheSoundFont) {
  const QByteArray midi = Resource("MidiSong");
  ASSERT_TRUE(midi.startsWith("MThd"));
  if (FindSoundFont().empty()) GTEST_SKIP() << "no General MIDI sound font installed";
  QTemporaryDir dir;
  const QString path = dir.filePath("song.mid");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(midi);
  f.close();
  const auto song = RenderMidi(path.toStdString(), FindSoundFont());
  ASSERT_TRUE(song);
  // Thirty-two bars of a waltz at 132 beats a minute, and the last notes
  // ringing out.
  EXPECT_GE(song->LengthMs(), 32 * 3 * 60000 / 132);
  EXPECT_LE(song->LengthMs(), 32 * 3 * 60000 / 132 + 5000);
  EXPECT_GT(Peak(*song), 0.05);
  // A file that is no MIDI renders nothing.
  QFile bad(dir.filePath("bad.mid"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a song");
  bad.close();
  EXPECT_FALSE(RenderMidi(dir.filePath("bad.mid").toStdString(), FindSoundFont()));
}

}  // namespace
}  // namespace quarlo::audio
