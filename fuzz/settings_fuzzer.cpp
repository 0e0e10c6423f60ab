// "Quarlo2.ini" as a user or a cut-short write may leave it: the loader must
// take any bytes, and settings that loaded completely must be saved and
// loaded back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "records/record_io.h"
#include "records/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const quarlo::SettingsLoad first = quarlo::DecodeSettings(quarlo::SplitLines(bytes));
  // The general line alone decodes from any text as well.
  quarlo::Settings general;
  quarlo::DecodeGeneralLine(bytes, general);

  const std::string written = quarlo::JoinLines(quarlo::EncodeSettings(first.settings));
  const quarlo::SettingsLoad second = quarlo::DecodeSettings(quarlo::SplitLines(written));
  // What the program writes always loads completely.
  FUZZ_CHECK(second.complete);
  if (first.complete) FUZZ_CHECK(second.settings == first.settings);
  // And a second save writes the same bytes.
  FUZZ_CHECK(quarlo::JoinLines(quarlo::EncodeSettings(second.settings)) == written);
  return 0;
}
