// Sounds as the program holds them: 16-bit PCM in memory, read from and
// written to WAV files. Cues, spoken names and the rendered song all end up
// here, so the output side only ever sees one kind of sound.
#pragma once

#include <QByteArray>

#include <optional>

namespace quarlo::audio {

struct PcmSound {
  int sampleRate = 44100;
  int channels = 1;
  QByteArray samples;  // interleaved signed 16-bit little-endian

  qint64 Frames() const { return channels > 0 ? samples.size() / (2 * channels) : 0; }
  // Rounded to the nearest millisecond.
  int LengthMs() const;
};

// PCM WAV data (8 or 16 bits, 1 or 2 channels) into 16-bit samples; nullopt
// for anything else or a damaged file. A data chunk that claims more than
// the file holds is cut at the end of the file.
std::optional<PcmSound> ParseWav(const QByteArray& wav);

// A plain 16-bit PCM WAV file.
QByteArray MakeWav(const PcmSound& sound);

}  // namespace quarlo::audio
