/*
 * Converts between WAV bytes and the in-memory 16-bit PCM sound, and measures a sound's length.
 * ParseWav walks the RIFF chunks after the 12-byte header, keeps the last fmt chunk it saw and
 * builds the sound at the first data chunk, widening 8-bit samples to 16 bits. MakeWav writes a
 * fixed 44-byte header followed by the samples unchanged. Every header field goes through the
 * little-endian helpers, because WAV fields are little-endian whatever the host.
 */
#include "audio/wav.h"

#include <QtEndian>

namespace quarlo::audio {

namespace {

quint32 U32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 U16(const char* p) { return qFromLittleEndian<quint16>(p); }

void Put32(QByteArray& out, quint32 v) {
  char b[4];
  qToLittleEndian<quint32>(v, b);
  out.append(b, 4);
}
void Put16(QByteArray& out, quint16 v) {
  char b[2];
  qToLittleEndian<quint16>(v, b);
  out.append(b, 2);
}

}  // namespace

int PcmSound::LengthMs() const {
  if (sampleRate <= 0) return 0;
  // Adding half the rate before dividing rounds to the nearest millisecond: 100 frames at 44100 Hz
  // give (100000 + 22050) / 44100 = 2.
  return static_cast<int>((Frames() * 1000 + sampleRate / 2) / sampleRate);
}

std::optional<PcmSound> ParseWav(const QByteArray& wav) {
  const char* d = wav.constData();
  const qsizetype size = wav.size();
  if (size < 12 || wav.left(4) != "RIFF" || wav.mid(8, 4) != "WAVE") return std::nullopt;
  int format = 0, channels = 0, rate = 0, bits = 0;
  qsizetype at = 12;
  while (at + 8 <= size) {
    const QByteArray id = wav.mid(at, 4);
    const qint64 length = U32(d + at + 4);
    const qsizetype body = at + 8;
    if (id == "fmt ") {
      if (length < 16 || body + 16 > size) return std::nullopt;
      format = U16(d + body);
      channels = U16(d + body + 2);
      rate = static_cast<int>(U32(d + body + 4));
      bits = U16(d + body + 14);
    } else if (id == "data") {
      if (format != 1 || (channels != 1 && channels != 2) || rate < 1000 || rate > 192000 ||
          (bits != 8 && bits != 16))
        return std::nullopt;
      // Only whole frames: a file cut inside a frame loses that frame.
      const qsizetype bytesPerFrame = channels * (bits / 8);
      qsizetype available = std::min<qint64>(length, size - body);
      // Only whole frames are kept: stereo 16-bit has 4 bytes per frame, so 1003 available bytes
      // become 1000.
      available -= available % bytesPerFrame;
      PcmSound sound;
      sound.sampleRate = rate;
      sound.channels = channels;
      if (bits == 16) {
        sound.samples = wav.mid(body, available);
      } else {
        // 8-bit WAV is unsigned around 128.
        sound.samples.resize(available * 2);
        for (qsizetype i = 0; i < available; ++i) {
          // Subtracting 128 and shifting by 8 maps unsigned 0..255 onto -32768..32512; for
          // example, 200 becomes 72 << 8 = 18432.
          const qint16 v = static_cast<qint16>((static_cast<quint8>(d[body + i]) - 128) << 8);
          qToLittleEndian<qint16>(v, sound.samples.data() + 2 * i);
        }
      }
      return sound;
    }
    at = body + length + (length & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

QByteArray MakeWav(const PcmSound& sound) {
  QByteArray out;
  const quint32 dataSize = static_cast<quint32>(sound.samples.size());
  out.append("RIFF");
  // The RIFF size counts everything after this field: the 36 bytes from WAVE to the data size
  // field, plus the samples.
  Put32(out, 36 + dataSize);
  out.append("WAVEfmt ");
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<quint16>(sound.channels));
  Put32(out, static_cast<quint32>(sound.sampleRate));
  // The byte rate and the block align assume 2 bytes per sample, matching the 16 bits per sample
  // written below.
  Put32(out, static_cast<quint32>(sound.sampleRate * sound.channels * 2));
  Put16(out, static_cast<quint16>(sound.channels * 2));
  Put16(out, 16);
  out.append("data");
  Put32(out, dataSize);
  out.append(sound.samples);
  return out;
}

}  // namespace quarlo::audio
