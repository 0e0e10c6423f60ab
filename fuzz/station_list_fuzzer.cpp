// "QovRadio.rad", "QovRadio.ser" (downloaded) and "QovRadio.ini" as anyone
// may write them: every line is taken or skipped without a fault, a station
// keeps its fixed-width fields, and a state that was read is written and
// read back unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "extras/radio/radio.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<quarlo::Station> list = quarlo::ParseStationList(bytes);
  for (const quarlo::Station& s : list) FUZZ_CHECK(s.code.size() == 3 && s.id.size() == 7);
  for (int place = 0; place < static_cast<int>(quarlo::kRadioCountries.size()); ++place) {
    const std::vector<quarlo::Station> country = quarlo::StationsOfCountry(list, place);
    const quarlo::StationChoice choice = quarlo::SelectStation(country, "x");
    FUZZ_CHECK(choice.index < static_cast<int>(country.size()));
  }

  const quarlo::TRadio read = quarlo::ReadRadioState(bytes, quarlo::DefaultRadio());
  FUZZ_CHECK(read.volume >= 0 && read.volume <= 100 && read.volume % 10 == 0);
  FUZZ_CHECK(quarlo::ReadRadioState(quarlo::WriteRadioState(read), quarlo::DefaultRadio()) == read);
  return 0;
}
