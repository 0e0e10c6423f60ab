/*
 * Tests the calendar extras against reference formulas kept here: dates become Julian day numbers
 * and back, Easter is computed independently for both churches, and weekdays are counted from day
 * numbers. DescribeDay is read through two helpers, Hints and Shows, which collect or search the
 * hint text of each card it returns. The tests then check Easter dates, movable feasts and weekday
 * rules over a span of years. They also check rule strings at month ends, anniversary and language
 * variants, a leap-year shift, and zodiac boundaries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extras/calendar.h"

namespace quarlo {
namespace {

// Julian day number of a Gregorian date (Fliegel and Van Flandern), and back.
long GregorianToJdn(int y, int m, int d) {
  return (1461L * (y + 4800 + (m - 14) / 12)) / 4 + (367L * (m - 2 - 12 * ((m - 14) / 12))) / 12 -
         (3L * ((y + 4900 + (m - 14) / 12) / 100)) / 4 + d - 32075;
}

// Inverse of GregorianToJdn using integer division throughout; all intermediates are long so the
// multiplications by 146097 and 1461001 cannot overflow an int.
CivilDate JdnToGregorian(long jdn) {
  long l = jdn + 68569;
  const long n = 4 * l / 146097;
  l = l - (146097 * n + 3) / 4;
  const long i = 4000 * (l + 1) / 1461001;
  l = l - 1461 * i / 4 + 31;
  const long j = 80 * l / 2447;
  const int day = static_cast<int>(l - 2447 * j / 80);
  l = j / 11;
  const int month = static_cast<int>(j + 2 - 12 * l);
  const int year = static_cast<int>(100 * (n - 49) + i + l);
  return {year, month, day};
}

// Same idea for a date written in the Julian calendar, so a Julian Easter can be turned into a day
// number and then read back as a Gregorian date.
long JulianToJdn(int y, int m, int d) {
  return 367L * y - (7L * (y + 5001 + (m - 9) / 7)) / 4 + (275L * m) / 9 + d + 1729777;
}

// Easter the way the astronomers' handbooks give it: the anonymous
// Gregorian rule, and the Julian one carried over through day numbers.
CivilDate ReferenceCatholic(int y) {
  // For 2024: a=10, b=20, c=24, d=5, e=0, f=1, g=6, h=4, i=6, k=0, l=5, m=0, so h+l+114 is 123.
  // That gives month 123/31=3 and day 123%31+1=31, the value the test below expects.
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
  return {y, (h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1};
}

CivilDate ReferenceOrthodox(int y) {
  // d and e are the Julian-calendar offsets; the resulting month and day are Julian and only
  // become Gregorian after the round trip through the day number.
  const int d = (19 * (y % 19) + 15) % 30;
  const int e = (2 * (y % 4) + 4 * (y % 7) - d + 34) % 7;
  return JdnToGregorian(JulianToJdn(y, (d + e + 114) / 31, (d + e + 114) % 31 + 1));
}

int ReferenceWeekday(const CivilDate& date) {  // 1 Sunday .. 7 Saturday
  // Shifting the day number by one before the modulo makes Sunday 1. For example, JDN 2451545
  // gives (2451546 % 7) + 1 = 7, a Saturday.
  return static_cast<int>((GregorianToJdn(date.year, date.month, date.day) + 1) % 7) + 1;
}

// Keeps only each card's hint, in the order DescribeDay returns them, so tests can compare whole
// lists.
std::vector<std::string> Hints(const CivilDate& date, LanguageIndex language = kEnglish) {
  std::vector<std::string> hints;
  for (const CalendarCardText& card : DescribeDay(date, language).cards) hints.push_back(card.hint);
  return hints;
}

// Linear search of the English hints; true as soon as any card's hint matches exactly.
bool Shows(const CivilDate& date, const std::string& hint) {
  for (const std::string& h : Hints(date))
    if (h == hint) return true;
  return false;
}

TEST(Calendar, EasterOfBothChurches) {
  EXPECT_EQ(OrthodoxEaster(2024), (CivilDate{2024, 5, 5}));
  EXPECT_EQ(OrthodoxEaster(2010), (CivilDate{2010, 4, 4}));
  EXPECT_EQ(CatholicEaster(2024), (CivilDate{2024, 3, 31}));
  EXPECT_EQ(CatholicEaster(2019), (CivilDate{2019, 4, 21}));
  // Beyond 2099 the Julian calendar falls a fourteenth day behind.
  EXPECT_EQ(OrthodoxEaster(2100), ReferenceOrthodox(2100));
  for (int year = 2000; year <= 2040; ++year) {
    EXPECT_EQ(CatholicEaster(year), ReferenceCatholic(year)) << year;
    EXPECT_EQ(OrthodoxEaster(year), ReferenceOrthodox(year)) << year;
  }
}

// Every movable entry of the table, each year 2000 to 2040, against the
// reference Easter and a weekday count written from scratch.
TEST(Calendar, MovableFeastsOverFortyYears) {
  for (int year = 2000; year <= 2040; ++year) {
    SCOPED_TRACE(year);
    auto jdnOf = [](const CivilDate& d) { return GregorianToJdn(d.year, d.month, d.day); };
    const long orthodox = jdnOf(ReferenceOrthodox(year));
    const std::pair<long, std::string> feasts[] = {
        {orthodox, "Easter (The Orthodox holiday)"},
        {orthodox - 7, "The entry into Jerusalem (The Orthodox holiday)"},
        {orthodox + 39, "Ascension Of Our Lord (The Orthodox holiday)"},
        {orthodox + 49, "Trinity Sunday (The Orthodox holiday)"},
        {jdnOf(ReferenceCatholic(year)), "Easter (Catholic feast)"},
    };
    for (const auto& [jdn, hint] : feasts) {
      EXPECT_TRUE(Shows(JdnToGregorian(jdn), hint)) << hint;
      // The day after must not carry the hint, so a feast spread over two days, or placed one day
      // late, fails here.
      EXPECT_FALSE(Shows(JdnToGregorian(jdn + 1), hint)) << hint;
    }
    // The third Monday of January and the fourth Thursday of November:
    // the days a plain count of those weekdays gives, and no other day.
    struct Rule {
      int month, weekday, nth;
      std::string hint;
    };
    for (const Rule& r : {Rule{1, 2, 3, "Martin Luther King Day (Holiday United States)"},
                          Rule{11, 5, 4, "Thanksgiving (Holiday United States)"}}) {
      int seen = 0;
      for (int day = 1; day <= DaysInMonth(year, r.month); ++day) {
        const CivilDate date{year, r.month, day};
        // The && short-circuits, so seen is raised only on the wanted weekday (2 is Monday, 5 is
        // Thursday in ReferenceWeekday's numbering), and counted is true on exactly the nth such
        // day.
        const bool counted = ReferenceWeekday(date) == r.weekday && ++seen == r.nth;
        EXPECT_EQ(Shows(date, r.hint), counted) << day;
      }
    }
  }
}

TEST(Calendar, WeekdayRulesAtMonthEnds) {
  struct Case {
    const char* rule;
    CivilDate day;
    bool falls;
  };
  const Case cases[] = {
      {"****l.2.05", {2024, 5, 27}, true},   // last Monday of May
      {"****l.2.05", {2024, 5, 20}, false},  // a Monday, not the last
      {"****l.5.02", {2024, 2, 29}, true},   // leap February ends on a Thursday
      {"****l.5.02", {2024, 2, 22}, false},
      {"****l.5.02", {2023, 2, 23}, true},
      {"****5.7.03", {2024, 3, 30}, true},   // a fifth Saturday
      {"****4.5.11", {2025, 11, 27}, true},  // Thanksgiving
      {"****4.5.11", {2025, 11, 20}, false},
      {"****x.5.11", {2025, 11, 27}, false},  // malformed rules never fall
      {"pasha.q000", {2024, 5, 5}, false},
      {"31.13.0000", {2024, 12, 31}, false},
  };
  for (const Case& c : cases) {
    const auto on = ResolveDateRule(c.rule, c.day);
    // A rule passes only when it resolves to exactly the given day; an empty result or a different
    // day both count as not falling.
    EXPECT_EQ(on.has_value() && *on == c.day, c.falls) << c.rule << " " << c.day.year << "-" << c.day.month << "-"
                                                         << c.day.day;
  }
}

TEST(Calendar, HintsWithAnniversaryAndRegion) {
  // The list order is the zodiac sign, then the year animal, then any feast of the day.
  EXPECT_EQ(Hints({2025, 1, 27}), (std::vector<std::string>{
                                      "Aquarius", "Year Of The Snake",
                                      "Day of the lifting of the siege of Leningrad (Russian Festival)"}));
  EXPECT_EQ(Hints({2025, 5, 9}),
            (std::vector<std::string>{"Taurus", "Year Of The Snake",
                                      "Victory day in Great Patriotic war (80-th anniversary, Russian Festival)"}));
  EXPECT_EQ(Hints({2025, 6, 22}), (std::vector<std::string>{"Cancer", "Year Of The Snake",
                                                            "Day of remembrance and mourning"}));
  EXPECT_EQ(Hints({2025, 5, 9}, kRussian).back(),
            "День Победы в Великой Отечественной войне (80-я годовщина, Российский праздник)");
  EXPECT_NE(Hints({2025, 5, 9}, kGerman).back().find(" (80. Jahrestag, Russischer Feiertag)"), std::string::npos);
  // An ordinary day: only the date and the year.
  EXPECT_EQ(Hints({2025, 3, 4}).size(), 2u);
}

TEST(Calendar, ProgrammersDayMovesInLeapYears) {
  const std::string hint = "Programmer`s day";
  EXPECT_TRUE(Shows({2025, 9, 13}, hint));
  EXPECT_FALSE(Shows({2025, 9, 12}, hint));
  EXPECT_TRUE(Shows({2024, 9, 12}, hint));
  EXPECT_FALSE(Shows({2024, 9, 13}, hint));
  EXPECT_TRUE(Shows({2000, 9, 12}, hint));  // divisible by 400: a leap year
  EXPECT_TRUE(Shows({2100, 9, 13}, hint));  // divisible by 100 only: not one
}

TEST(Calendar, DateCardZodiacAndYearAnimal) {
  const CalendarDay easter = DescribeDay({2024, 5, 5}, kRussian);
  EXPECT_TRUE(easter.sunday);
  EXPECT_EQ(easter.monthName, "мая");
  ASSERT_GE(easter.cards.size(), 3u);
  EXPECT_EQ(easter.cards[0].picture, "R_02");
  EXPECT_EQ(easter.cards[1].picture, "R_VOSDRAG");
  EXPECT_EQ(easter.cards[2].picture, "R_PASHA00");
  EXPECT_FALSE(DescribeDay({2025, 5, 9}, kEnglish).sunday);
  struct Edge {
    int month, day, sign;
  };
  // Each pair is the last day of one sign and the first day of the next, so an off-by-one boundary
  // in ZodiacSign shows up on one side of the pair.
  const Edge edges[] = {{3, 20, 12}, {3, 21, 1},  {6, 21, 3},  {6, 22, 4},  {8, 23, 5},   {8, 24, 6},
                        {11, 22, 8}, {11, 23, 9}, {12, 21, 9}, {12, 22, 10}, {1, 20, 10}, {1, 21, 11}};
  for (const Edge& e : edges) EXPECT_EQ(ZodiacSign(e.month, e.day), e.sign) << e.month << "-" << e.day;
}

}  // namespace
}  // namespace quarlo
