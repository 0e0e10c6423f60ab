// The holiday calendar of the main menu, without pictures: which day it is
// in the calendar's terms (zodiac sign, year of the animal cycle), which
// entries of the holiday table fall on it once the movable feasts are
// resolved, and the hint of every card. The menu puts pictures from the
// calendar pack to these cards.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/holidays.h"
#include "resources/languages.h"

namespace quarlo {

struct CivilDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// 1 Sunday .. 7 Saturday, the numbering of the weekday rules.
int Weekday(const CivilDate& date);
// The day `days` after `date` (before it when negative).
CivilDate AddDays(const CivilDate& date, int days);

// Easter Sunday as a Gregorian date: the Orthodox one computed in the
// Julian calendar, the Catholic one by the Gregorian rule.
CivilDate OrthodoxEaster(int year);
CivilDate CatholicEaster(int year);

// The day a date rule falls on in `today`'s year, or nothing when it does
// not fall in this year's calendar at all (a weekday rule of another day,
// a malformed rule). Weekday rules only ever give today.
std::optional<CivilDate> ResolveDateRule(std::string_view rule, const CivilDate& today);

// 1 Aries .. 12 Pisces.
int ZodiacSign(int month, int day);

// The entries of the holiday table on `today`, in table order, at most six.
inline constexpr int kMaxCalendarEntries = 6;
std::vector<const Holiday*> HolidaysOn(const CivilDate& today);

// "text (80-th anniversary, Russian Festival)" and the like.
std::string HolidayHint(const Holiday& holiday, const CivilDate& today, LanguageIndex language);

struct CalendarCardText {
  std::string picture;  // in the calendar pack
  std::string hint;
};

// Everything the two menu cards show for a day. Card 1 is the date, card 2
// the year of the cycle, cards 3.. today's entries.
struct CalendarDay {
  CivilDate date;
  bool sunday = false;
  std::string monthName;
  int zodiac = 0;                         // 1..12
  std::vector<CalendarCardText> cards;    // cards 1.. in order; card 1's picture is the zodiac sign's
};
CalendarDay DescribeDay(const CivilDate& today, LanguageIndex language);

}  // namespace quarlo
