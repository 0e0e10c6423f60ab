/*
 * Reads and writes the radio's state lines and station lists as raw bytes, with no change of
 * encoding, and holds the window's small selection rules. ReadRadioState lays the file's lines
 * over a base radio, ParseStationLine splits a list line into fixed-width and "#"-separated
 * fields, and StationsOfCountry filters the parsed list by the codes in kRadioCountries.
 */
#include "extras/radio/radio.h"

#include <algorithm>
#include <charconv>

#include "records/record_io.h"

namespace quarlo {

namespace {

// The whole text must be the number: from_chars takes no leading blank or "+", and the end check
// rejects trailing text, so "50 " gives nothing.
std::optional<int> SmallNumber(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

TRadio DefaultRadio() {
  TRadio r;
  r.name = "\xC0\xE2\xF2\xEE\xF0\xE0\xE4\xE8\xEE Moscow";  // "Авторадио Moscow"
  r.url = "https://pub0301.101.ru:8443/stream/air/aac/64/100";
  r.country = "Russian Federation";
  r.resurs = "RRADIO_LOGO_AVTORADIO";
  return r;
}

TRadio ReadRadioState(std::string_view bytes, TRadio base) {
  const std::vector<std::string> lines = SplitLines(bytes);
  // A missing line gives nullptr, and the field keeps its value from `base`.
  auto line = [&](std::size_t i) -> const std::string* { return i < lines.size() ? &lines[i] : nullptr; };
  if (auto* l = line(0)) base.name = *l;
  if (auto* l = line(1)) base.url = *l;
  if (auto* l = line(2)) base.country = *l;
  if (auto* l = line(3)) base.resurs = *l;
  // Only exactly "1" turns the radio on; anything else, an empty line included, turns it off.
  if (auto* l = line(4)) base.enabled = *l == "1";
  if (auto* l = line(5))
    if (auto v = SmallNumber(*l, 0, 100)) base.volume = *v / 10 * 10;
  if (auto* l = line(6))
    if (auto v = SmallNumber(*l, 0, static_cast<int>(kRadioCountries.size()) - 1)) base.kakStations = *v;
  return base;
}

std::string WriteRadioState(const TRadio& r) {
  // Same order as ReadRadioState reads, so a written state reads back as it was.
  return JoinLines({r.name, r.url, r.country, r.resurs, r.enabled ? "1" : "0", std::to_string(r.volume),
                    std::to_string(r.kakStations)});
}

std::optional<Station> ParseStationLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  // The size check keeps index 11 valid; "RUS#0000001#Name#Country#URL#logo#" passes, with "#" at
  // places 3 and 11.
  if (line.size() < 12 || line[0] == '#' || line[3] != '#' || line[11] != '#') return std::nullopt;
  // The code and the identifier have fixed places (the identifier is
  // characters 5..11 whatever it holds); the rest is split at each "#".
  Station s;
  s.code = std::string(line.substr(0, 3));
  // Characters 4 to 10, seven of them, whatever they hold.
  s.id = std::string(line.substr(4, 7));
  std::string* fields[] = {&s.name, &s.country, &s.url, &s.logo};
  std::size_t from = 12;
  for (std::string* field : fields) {
    // When a "#" ends the line, `from` equals the size, and the next field becomes empty.
    if (from > line.size()) break;
    const std::size_t hash = line.find('#', from);
    if (hash == std::string_view::npos) {
      // A line may end without its last "#".
      *field = std::string(line.substr(from));
      break;
    }
    *field = std::string(line.substr(from, hash - from));
    from = hash + 1;
  }
  return s;
}

std::vector<Station> ParseStationList(std::string_view bytes) {
  std::vector<Station> list;
  for (const std::string& line : SplitLines(bytes))
    if (auto s = ParseStationLine(line)) list.push_back(std::move(*s));
  return list;
}

std::vector<Station> StationsOfCountry(const std::vector<Station>& list, int place) {
  std::vector<Station> out;
  // A place outside the country list gives an empty list rather than an error.
  if (place < 0 || place >= static_cast<int>(kRadioCountries.size())) return out;
  for (const Station& s : list)
    if (s.code == kRadioCountries[static_cast<std::size_t>(place)].code) out.push_back(s);
  return out;
}

StationChoice SelectStation(const std::vector<Station>& stations, std::string_view currentName) {
  if (stations.empty()) return {};
  for (std::size_t i = 0; i < stations.size(); ++i)
    if (stations[i].name == currentName) return {static_cast<int>(i), false};
  // No match: the first station is selected and the window starts it as if chosen.
  return {0, true};
}

void TakeStation(TRadio& radio, const Station& station) {
  radio.name = station.name;
  radio.country = station.country;
  radio.url = station.url;
  radio.resurs = station.logo.empty() ? std::string(kNoLogoPicture) : station.logo;
}

// Clamped: 95 + 10 gives 100, 5 - 10 gives 0.
int StepVolume(int volume, int step) { return std::clamp(volume + step, 0, 100); }

std::string VolumePicture(int volume) {
  const int v = std::clamp(volume, 0, 100);
  // Rounds up to tens: 0 gives "RRADIO_VOLUME00", 45 gives "RRADIO_VOLUME05", 100 gives
  // "RRADIO_VOLUME10".
  const int step = (v + 9) / 10;
  return "RRADIO_VOLUME" + std::string(step < 10 ? "0" : "") + std::to_string(step);
}

std::filesystem::path StationListPath(const std::filesystem::path& sharedFolder, bool fromServerFirst) {
  // Only builds the path; whether the file exists is left to the reader.
  return sharedFolder / (fromServerFirst ? kServerStationListFileName : kStationListFileName);
}

}  // namespace quarlo
