// The internet radio's data: the station list files, the radio's state file
// and the small rules of the radio window (countries, volume steps, which
// station a country list selects). Pure C++ over Windows-1251 bytes; the
// playing lives in radio_player.h.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarlo {

inline constexpr std::string_view kRadioStateFileName = "QovRadio.ini";
inline constexpr std::string_view kStationListFileName = "QovRadio.rad";
inline constexpr std::string_view kServerStationListFileName = "QovRadio.ser";
inline constexpr std::string_view kRadioPackFile = "QovRadio02.dll";
inline constexpr std::string_view kNoLogoPicture = "RRADIO_LOGO_RADIOUN";

// The radio of the run: what plays, how loud, and which country the window
// shows. `canUse`: the picture pack and a station list were found.
struct TRadio {
  bool canUse = false;
  std::string name;
  std::string url;
  std::string country;
  std::string resurs;  // the station's logo in the pack
  bool enabled = false;
  int volume = 30;       // 0..100 in steps of 10
  int kakStations = 0;   // the country's place in the window's list
  bool operator==(const TRadio&) const = default;
};

// The station a fresh installation starts with. Its stream address is a
// deployment value: the one our own station list carries.
TRadio DefaultRadio();

// "QovRadio.ini": seven lines (name, URL, country, logo, "1"/"0", volume,
// country place). Lines that are missing keep the values of `base`; a
// volume or place that is not a number, or out of range, too.
TRadio ReadRadioState(std::string_view bytes, TRadio base);
std::string WriteRadioState(const TRadio& radio);

// One line of a station list:
// code(3) "#" id(7) "#" name "#" country "#" URL "#" logo "#" (rest ignored).
struct Station {
  std::string code, id, name, country, url, logo;
};

// A comment ("#" first), a blank line or a line without the two leading
// fields of their fixed widths gives nothing.
std::optional<Station> ParseStationLine(std::string_view line);
std::vector<Station> ParseStationList(std::string_view bytes);

// The window's country list, in its order.
struct RadioCountry {
  std::string_view code;
  std::string_view name;
};
inline constexpr std::array<RadioCountry, 28> kRadioCountries = {{
    {"RUS", "Russian Federation"}, {"UA0", "Ukraine"},       {"BEL", "Belarus"},        {"MOL", "Moldova"},
    {"EST", "Estonia"},            {"LAT", "Latvia"},        {"LIT", "Lithuania"},      {"ARM", "Armenia"},
    {"GEO", "Georgia"},            {"AZE", "Azerbaijan"},    {"KZ0", "Kazakhstan"},     {"UZ0", "Uzbekistan"},
    {"USA", "USA"},                {"CAN", "Canada"},        {"UK0", "United Kingdom"}, {"AUS", "Australia"},
    {"DE0", "Deutschland"},        {"FRA", "France"},        {"ITA", "Italy"},          {"NED", "Netherlands"},
    {"SWE", "Sweden"},             {"CZ0", "Czech Republic"}, {"ESP", "Spain"},          {"BRA", "Brazil"},
    {"IND", "India"},              {"CHI", "China"},         {"JAP", "Japan"},          {"SK0", "South Korea"},
}};

// The stations of the country at `place`, in file order.
std::vector<Station> StationsOfCountry(const std::vector<Station>& list, int place);

// Which item of a country's list the window selects: the one named as the
// current station, else the first, which then starts as if chosen. -1 for
// an empty list.
struct StationChoice {
  int index = -1;
  bool startFirst = false;
};
StationChoice SelectStation(const std::vector<Station>& stations, std::string_view currentName);

// The radio after choosing `station`: its name, country, URL and logo (the
// pack's "no logo" picture when the line names none).
void TakeStation(TRadio& radio, const Station& station);

// Volume steps of ten within 0..100, and the picture of the volume scale.
int StepVolume(int volume, int step);
std::string VolumePicture(int volume);

// The list file the window reads: the server's copy while the list comes
// from the server first, else the one on disk; both in `sharedFolder`.
std::filesystem::path StationListPath(const std::filesystem::path& sharedFolder, bool fromServerFirst);

}  // namespace quarlo
