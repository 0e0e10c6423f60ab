/*
 * Looks up countries in the generated country table by continent, by "d-nnn" code or by flag
 * picture name, and gives their names in the chosen language. CountriesOf finds one continent's
 * rows as a single run of the table. The code lookups build on that run, while the picture lookup
 * scans every row.
 */
#include "resources/countries.h"

#include <array>

#include "resources/words.h"

namespace quarlo {
namespace generated {
extern const Country kCountryRows[];
extern const std::size_t kCountryRowCount;
}  // namespace generated

namespace {

// Views the generated rows in place; the count comes from the generated data.
std::span<const Country> AllCountries() { return {generated::kCountryRows, generated::kCountryRowCount}; }

constexpr std::array<WordId, kContinentCount> kContinentWords = {
    WordId::Europe, WordId::Asia, WordId::NorthAmerica, WordId::SouthAmerica, WordId::Oceania, WordId::Africa,
};

}  // namespace

// Skips rows of smaller continents, then takes the run equal to the given one; this is the whole
// continent only while the table is ordered by continent. An unknown continent gives an empty
// span.
std::span<const Country> CountriesOf(int continent) {
  std::span<const Country> all = AllCountries();
  std::size_t first = 0;
  while (first < all.size() && all[first].continent < continent) ++first;
  std::size_t end = first;
  while (end < all.size() && all[end].continent == continent) ++end;
  return all.subspan(first, end - first);
}

int LastCountryNumber(int continent) {
  std::span<const Country> rows = CountriesOf(continent);
  // The number of the continent's last row, or 0 for a continent with no rows.
  return rows.empty() ? 0 : rows.back().number;
}

std::optional<Country> FindCountry(std::string_view code) {
  if (code.size() != 5 || code[1] != '-') return std::nullopt;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!digit(code[0]) || !digit(code[2]) || !digit(code[3]) || !digit(code[4])) return std::nullopt;
  int continent = code[0] - '0';
  // The three digits are a position within the continent's rows and are not matched against
  // Country::number: "3-012" returns the thirteenth row of continent 3 if there is one.
  int number = (code[2] - '0') * 100 + (code[3] - '0') * 10 + (code[4] - '0');
  std::span<const Country> rows = CountriesOf(continent);
  if (number >= static_cast<int>(rows.size())) return std::nullopt;
  return rows[static_cast<std::size_t>(number)];
}

std::optional<Country> FindCountryByPicture(std::string_view picture) {
  if (picture.empty()) return std::nullopt;
  for (const Country& country : AllCountries()) {
    if (country.picture == picture) return country;
  }
  return std::nullopt;
}

std::string_view CountryFlagName(std::string_view codeOrPicture) {
  std::optional<Country> country = FindCountry(codeOrPicture);
  if (!country) country = FindCountryByPicture(codeOrPicture);
  // A code is tried before a picture name; a row numbered 0 gives an empty name, just as no match
  // does.
  if (!country || country->number == 0) return {};
  return country->picture;
}

std::string CountryCodeOf(const Country& country) {
  // Pads the number to three digits by overwriting the end of "-000": continent 4, number 7 gives
  // "4-007".
  std::string code = std::to_string(country.continent) + "-000";
  std::string number = std::to_string(country.number);
  code.replace(code.size() - number.size(), number.size(), number);
  return code;
}

std::string_view CountryName(const Country& country, LanguageIndex language) {
  return ValidLanguage(language) == kRussian ? country.russian : country.english;
}

std::string_view ContinentName(int continent, LanguageIndex language) {
  // Continents outside 1..kContinentCount give an empty view.
  if (continent < 1 || continent > kContinentCount) return {};
  return Word(kContinentWords[static_cast<std::size_t>(continent - 1)], language);
}

}  // namespace quarlo
