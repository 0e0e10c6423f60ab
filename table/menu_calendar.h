// The holiday calendar's pictures: today's cards drawn from the calendar
// pack, 60 x 100 each. Card 1 shows the day, the month and the zodiac sign,
// card 2 the year of the animal cycle, cards 3.. today's holidays.
#pragma once

#include <QImage>
#include <QString>

#include <filesystem>
#include <vector>

#include "extras/calendar.h"
#include "resources/languages.h"

namespace quarlo {

inline constexpr char kCalendarPackFile[] = "QovCalendar01.dll";
inline constexpr int kCalendarCardWidth = 60;
inline constexpr int kCalendarCardHeight = 100;

struct CalendarCards {
  bool loaded = false;  // the calendar pack could be read; nothing to show otherwise
  CivilDate date;
  std::vector<QImage> images;  // card 1.. in order
  std::vector<QString> hints;
};

// Reads the calendar pack by the search order (beside the program, then
// one folder up), draws the cards for `today` and lets the pack go again.
// A picture the pack lacks leaves only that picture out of its card.
CalendarCards BuildCalendar(const std::filesystem::path& programDir, const CivilDate& today, LanguageIndex language);

}  // namespace quarlo
