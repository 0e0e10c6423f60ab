#include <gtest/gtest.h>

#include <QtEndian>

#include "audio/wav.h"

namespace quarlo::audio {
namespace {

PcmSound Ramp(int frames, int channels) {
  PcmSound s;
  s.sampleRate = 22050;
  s.channels = channels;
  s.samples.resize(frames * channels * 2);
  for (int i = 0; i < frames * channels; ++i) qToLittleEndian<qint16>(static_cast<qint16>(i * 7 - 3000), s.samples.data() + 2 * i);
  return s;
}

TEST(Wav, RoundTripsAndMeasures) {
  for (int channels : {1, 2}) {
    const PcmSound s = Ramp(22050 / 2, channels);
    const auto back = ParseWav(MakeWav(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->channels, channels);
    EXPECT_EQ(back->sampleRate, 22050);
    EXPECT_EQ(back->samples, s.samples);
    EXPECT_EQ(back->LengthMs(), 500);
  }
}

TEST(Wav, ReadsEightBitAndSkipsOtherChunks) {
  PcmSound s = Ramp(4, 1);
  QByteArray wav = MakeWav(s);
  // An 8-bit file of four samples, with a LIST chunk of odd size before the data.
  wav.replace(34, 2, QByteArray("\x08\x00", 2));
  const qsizetype data = wav.indexOf("data");
  wav.insert(data, QByteArray("LIST\x03\x00\x00\x00" "abc\x00", 12));
  wav.truncate(wav.indexOf("data") + 4);
  wav.append(QByteArray("\x04\x00\x00\x00", 4)).append(QByteArray("\x80\xFF\x00\x90", 4));
  const auto back = ParseWav(wav);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Frames(), 4);
  const auto at = [&](int i) { return qFromLittleEndian<qint16>(back->samples.constData() + 2 * i); };
  EXPECT_EQ(at(0), 0);
  EXPECT_EQ(at(1), 127 << 8);
  EXPECT_EQ(at(2), -128 << 8);
  EXPECT_EQ(at(3), 16 << 8);
}

TEST(Wav, RefusesWhatItCannotPlayAndCutsShortData) {
  const QByteArray good = MakeWav(Ramp(100, 1));
  EXPECT_FALSE(ParseWav(QByteArray()));
  EXPECT_FALSE(ParseWav(good.left(30)));                  // no data chunk
  EXPECT_FALSE(ParseWav(QByteArray(good).replace(0, 4, "RIFX")));
  QByteArray compressed = good;
  compressed[20] = 2;                                     // ADPCM
  EXPECT_FALSE(ParseWav(compressed));
  // The data chunk claims 200 bytes; the file ends after 51.
  const auto cut = ParseWav(good.left(44 + 51));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->samples.size(), 50);
  // An 8-bit stereo file cut after three bytes holds one whole frame.
  QByteArray stereo8 = MakeWav(Ramp(2, 2));
  stereo8[22] = 2;                                        // two channels
  stereo8.replace(34, 2, QByteArray("\x08\x00", 2));     // eight bits
  stereo8.truncate(44 + 3);
  const auto frame = ParseWav(stereo8);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Frames(), 1);
  EXPECT_EQ(frame->samples.size(), 4);
}

}  // namespace
}  // namespace quarlo::audio
