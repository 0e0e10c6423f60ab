// "Quarlo2.ini" as a user or a cut-short write may leave it: the loader must
// take any bytes, and settings that loaded completely must be saved and
// loaded back unchanged. The level's file beside it takes any bytes too.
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
  if (first.complete) FUZZ_CHECK(second.complete && second.settings == first.settings);
  // A partial load (a first run writes the world top-ten lines empty) need
  // not read back whole, but saving what it reads changes nothing more.
  const std::string again = quarlo::JoinLines(quarlo::EncodeSettings(second.settings));
  FUZZ_CHECK(quarlo::DecodeSettings(quarlo::SplitLines(again)).settings == second.settings);
  // The level's own file: whatever it names reads back the same.
  if (const auto level = quarlo::DecodeLevelFile(bytes))
    FUZZ_CHECK(quarlo::DecodeLevelFile(quarlo::EncodeLevelFile(*level)) == level);
  return 0;
}
