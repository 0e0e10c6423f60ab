/*
 * Works out what the menu calendar shows for a day. Dates become day numbers counted from 1 March
 * of year 0, so weekdays and offsets are plain arithmetic. The two Easter computations feed the
 * movable rules, and ResolveDateRule turns each rule of the holiday table into a date or into
 * nothing. HolidaysOn picks the matching entries and HolidayHint captions them. DescribeDay
 * gathers the zodiac card, the cycle-year card and the holiday cards in display order.
 */
#include "extras/calendar.h"

#include <array>
#include <cstdio>

#include "resources/calendar_words.h"

namespace quarlo {

namespace {

// Days since 1 March of year 0 in the proleptic Gregorian calendar: a
// straight count that makes day arithmetic and weekdays plain subtraction.
long DayNumber(const CivilDate& d) {
  // January and February count as months 10 and 11 of the previous year, so the leap day falls at
  // the end of a counted year.
  const long y = d.month <= 2 ? d.year - 1 : d.year;
  // The division rounds toward minus infinity for negative years: y = -1 gives era -1 and
  // yearOfEra 399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yearOfEra = y - era * 400;
  // Months are counted from March: March gives 0 days before it, April 31 and January 306.
  const long dayOfYear = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
  // Every 4th year adds a leap day and every 100th takes one back; the 400-year rule is covered by
  // the era, which is 146097 days long.
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra;
}

CivilDate FromDayNumber(long n) {
  // Floor division again, so negative day numbers fall into the era before.
  const long era = (n >= 0 ? n : n - 146096) / 146097;
  const long dayOfEra = n - era * 146097;
  // The three corrections take the leap days out of the era's days, so that division by 365 gives
  // the year within the era.
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long mp = (5 * dayOfYear + 2) / 153;
  CivilDate d;
  d.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  // mp 0..9 are March to December; 10 and 11 are January and February, which belong to the
  // following year.
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = static_cast<int>(yearOfEra + era * 400 + (d.month <= 2 ? 1 : 0));
  return d;
}

bool Digits(std::string_view s) {
  // An empty field is rejected here, so Number never reads an empty field after a check.
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

int Number(std::string_view s) {
  int n = 0;
  // Number has no sign handling; it relies on Digits having been checked first.
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

// "dd.mm.yyyy" with digits where digits belong.
bool IsDayRule(std::string_view rule) {
  return rule.size() == 10 && Digits(rule.substr(0, 2)) && rule[2] == '.' && Digits(rule.substr(3, 2)) &&
         rule[5] == '.' && Digits(rule.substr(6, 4));
}

// The day that matters to the programmers: the 256th of the year.
constexpr std::string_view kProgrammersDay = "День программиста";

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

int Weekday(const CivilDate& date) {
  // Day number 0 (1 March of year 0) was a Wednesday.
  const long n = DayNumber(date);
  // The double modulo keeps negative day numbers in 0..6, and adding 1 gives the 1..7 range.
  return static_cast<int>(((n + 3) % 7 + 7) % 7) + 1;
}

CivilDate AddDays(const CivilDate& date, int days) { return FromDayNumber(DayNumber(date) + days); }

CivilDate OrthodoxEaster(int year) {
  const int a = year % 19;
  const int d = (19 * a + 15) % 30;
  const int e = (2 * (year % 4) + 4 * (year % 7) + 6 * d + 6) % 7;
  // The Julian date: d + e = 31 gives 22 April, and d + e = 5 gives 27 March.
  const CivilDate julian = d + e > 9 ? CivilDate{year, 4, d + e - 9} : CivilDate{year, 3, 22 + d + e};
  // The Julian calendar lags 13 days from 1900 to 2099, and one more day
  // every century year the Gregorian rule skips.
  const int lag = year / 100 - year / 400 - 2;
  // Example: for year 2100 the lag is 21 - 5 - 2 = 14 days.
  return AddDays(julian, lag);
}

CivilDate CatholicEaster(int year) {
  const int g = year % 19 + 1;
  const int c = year / 100 + 1;
  const int x = 3 * c / 4 - 12;
  const int z = (8 * c + 5) / 25 - 5;
  const int d = 5 * year / 4 - x - 10;
  int e = ((11 * g + 20 + z - x) % 30 + 30) % 30;
  // An e of 24, or of 25 when g exceeds 11, is raised by one before the full moon is counted.
  if ((e == 25 && g > 11) || e == 24) ++e;
  int n = 44 - e;
  if (n < 21) n += 30;
  // This adds 1 to 7 days so that d + n becomes a multiple of 7: with e = 19, n is 25, and (d +
  // 25) % 7 = 1 moves n to 31.
  n = n + 7 - (d + n) % 7;
  // Values above 31 run into April: 32 is 1 April.
  return n > 31 ? CivilDate{year, 4, n - 31} : CivilDate{year, 3, n};
}

std::optional<CivilDate> ResolveDateRule(std::string_view rule, const CivilDate& today) {
  if (rule.size() != 10) return std::nullopt;
  // In a weekday rule, position 4 is the week ('1'..'5' or 'l' for last), position 6 the weekday
  // 1..7 and positions 8-9 the month.
  if (rule.substr(0, 4) == "****") {
    const char w = rule[4];
    if (rule[5] != '.' || rule[7] != '.' || !Digits(rule.substr(6, 1)) || !Digits(rule.substr(8, 2)))
      return std::nullopt;
    const int weekday = Number(rule.substr(6, 1));
    const int month = Number(rule.substr(8, 2));
    if (today.month != month || Weekday(today) != weekday) return std::nullopt;
    if (w == 'l') {
      // The last such weekday of a month is the one within its final seven days.
      if (today.day > DaysInMonth(today.year, today.month) - 7) return today;
      return std::nullopt;
    }
    if (w < '1' || w > '5') return std::nullopt;
    // Example: day 15 gives 14 / 7 + 1 = 3, the third such weekday of the month.
    if ((today.day - 1) / 7 + 1 == w - '0') return today;
    return std::nullopt;
  }
  // Position 6 picks the Easter; the last three characters are "000" or a sign and two digits, as
  // in "-07" for a week before.
  if (rule.substr(0, 7) == "pasha.p" || rule.substr(0, 7) == "pasha.k") {
    const CivilDate easter = rule[6] == 'p' ? OrthodoxEaster(today.year) : CatholicEaster(today.year);
    const std::string_view offset = rule.substr(7, 3);
    if (offset == "000") return easter;
    if ((offset[0] != '+' && offset[0] != '-') || !Digits(offset.substr(1))) return std::nullopt;
    const int days = Number(offset.substr(1));
    return AddDays(easter, offset[0] == '-' ? -days : days);
  }
  if (!IsDayRule(rule)) return std::nullopt;
  const int day = Number(rule.substr(0, 2));
  const int month = Number(rule.substr(3, 2));
  // The day is checked only against 1..31, so a day the month lacks gives a date that no real
  // today equals.
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  return CivilDate{today.year, month, day};
}

int ZodiacSign(int month, int day) {
  // The first day of each sign's stretch, by the month it begins in:
  // Capricorn from 22 December, Aquarius from 21 January, and so on.
  struct Start {
    int month, day, sign;
  };
  static constexpr Start kStarts[] = {{1, 21, 11}, {2, 21, 12}, {3, 21, 1},  {4, 21, 2},  {5, 21, 3},  {6, 22, 4},
                                      {7, 23, 5},  {8, 24, 6},  {9, 24, 7},  {10, 24, 8}, {11, 23, 9}, {12, 22, 10}};
  // Days before 21 January, and from 22 December on, keep 10. Later starts overwrite the sign in
  // month order: 10 February passes only the 21 January start and gets 11.
  int sign = 10;  // Capricorn runs over New Year
  for (const Start& s : kStarts)
    if (month > s.month || (month == s.month && day >= s.day)) sign = s.sign;
  return sign;
}

std::vector<const Holiday*> HolidaysOn(const CivilDate& today) {
  std::vector<const Holiday*> found;
  const bool leap = IsLeapYear(today.year);
  for (const Holiday& holiday : Holidays()) {
    std::optional<CivilDate> on = ResolveDateRule(holiday.dateRule, today);
    // In leap years the entry whose first text starts with kProgrammersDay moves to 12 September,
    // the 256th day then, whatever its rule gave.
    if (leap && holiday.storedTexts[0].starts_with(kProgrammersDay)) on = CivilDate{today.year, 9, 12};
    // Only month and day are compared; every rule that gives a date puts it in today's year.
    if (!on || on->month != today.month || on->day != today.day) continue;
    found.push_back(&holiday);
    // Entries after the sixth match are dropped, even when they fall on today.
    if (static_cast<int>(found.size()) == kMaxCalendarEntries) break;
  }
  return found;
}

std::string HolidayHint(const Holiday& holiday, const CivilDate& today, LanguageIndex language) {
  std::string additions;
  // Only a fixed day with a year other than 0000 counts its anniversaries;
  // movable rules have no year at all.
  if (IsDayRule(holiday.dateRule) && holiday.dateRule.substr(6) != "0000") {
    // The anniversary is today's year minus the rule's year: a year field 30 years back gives 30
    // followed by the language's suffix.
    additions = std::to_string(today.year - Number(holiday.dateRule.substr(6))) + std::string(AnniversarySuffix(language));
  }
  if (const auto region = RegionName(holiday.region, language)) {
    if (!additions.empty()) additions += ", ";
    additions += *region;
  }
  std::string hint(HolidayText(holiday, language));
  if (!additions.empty()) hint += " (" + additions + ")";
  return hint;
}

CalendarDay DescribeDay(const CivilDate& today, LanguageIndex language) {
  CalendarDay day;
  day.date = today;
  day.sunday = Weekday(today) == 1;
  day.monthName = std::string(MonthName(today.month, language));
  day.zodiac = ZodiacSign(today.month, today.day);
  char sign[8];
  // The name is "R_" and two digits, such as R_03, so it fits the 8-byte buffer.
  std::snprintf(sign, sizeof sign, "R_%02d", day.zodiac);
  day.cards.push_back({sign, std::string(ZodiacName(day.zodiac, language))});
  const int animal = CycleAnimalOfYear(today.year);
  // Card 2 pairs the cycle animal's picture with the name of its year.
  day.cards.push_back({std::string(CycleAnimalPicture(animal)), std::string(CycleYearName(animal, language))});
  for (const Holiday* holiday : HolidaysOn(today))
    day.cards.push_back({std::string(holiday->picture), HolidayHint(*holiday, today, language)});
  return day;
}

}  // namespace quarlo
