// Spoken card names come out of a resource library anyone can replace, so
// the WAV reader takes any bytes. Whatever it accepts must be whole frames,
// and written out again must read back as the same sound.
#include <cstddef>
#include <cstdint>

#include "audio/wav.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using quarlo::audio::ParseWav;
  const auto sound = ParseWav(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (!sound) return 0;
  FUZZ_CHECK(sound->channels == 1 || sound->channels == 2);
  FUZZ_CHECK(sound->samples.size() % (2 * sound->channels) == 0);
  const auto back = ParseWav(quarlo::audio::MakeWav(*sound));
  FUZZ_CHECK(back && back->sampleRate == sound->sampleRate && back->channels == sound->channels &&
             back->samples == sound->samples);
  return 0;
}
