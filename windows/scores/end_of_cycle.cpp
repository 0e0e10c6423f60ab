/*
 * Chooses, from a cycle's place and mode, everything the end-of-cycle window shows. The place
 * picks one of three branches: place 1 gives the best result, places 2 to 10 a good one, and
 * anything else (0 or a ranking beyond 10) the regrets. The mode picks the emblem, whether the
 * account picture appears and, for first place, the title line. Colours are in 0x00BBGGRR form,
 * and each branch fills all four lines.
 */
#include "windows/scores/end_of_cycle.h"

#include <cstdio>

namespace quarlo {
namespace {

constexpr std::uint32_t kPurple = 0x800080;
constexpr std::uint32_t kGreen = 0x008000;
constexpr std::uint32_t kMaroon = 0x000080;
constexpr std::uint32_t kNavy = 0x800000;

std::string W(WordId id, LanguageIndex language) { return std::string(Word(id, language)); }

}  // namespace

EndOfCycleContent EndOfCycle(int place, int cycleScore, CycleMode mode, LanguageIndex lang) {
  EndOfCycleContent c;
  // Rated mode takes the "B" emblem, LAN mode the "G" one, and every other mode the "F" one.
  c.emblem = mode == CycleMode::kRated ? "GClubB" : mode == CycleMode::kLan ? "GClubG" : "GClubF";
  c.accountPicture = mode == CycleMode::kRated;
  const std::string result = W(WordId::ResultLabel, lang) + std::to_string(cycleScore);

  if (place == 1) {
    c.cue = "WFiBest";
    c.animation = "GEndBest";
    c.lastFrame = 25;
    const WordId title = mode == CycleMode::kLan     ? WordId::BachelorOfOrder
                         : mode == CycleMode::kRated ? WordId::VicePresident
                                                     : WordId::MasterOfOrder;
    c.lines = {{{W(WordId::Congratulations, lang), kPurple, 32},
                {W(WordId::ResultTheBest, lang), kPurple, 28},
                {result, kGreen, 28},
                {W(title, lang), kPurple, 22}}};
  } else if (place >= 2 && place <= 10) {
    c.cue = "WFiGood";
    c.animation = "GEndGood";
    c.lastFrame = 24;
    c.lines = {{{W(WordId::Congratulations, lang), kMaroon, 32},
                {W(WordId::GoodResult, lang), kMaroon, 28},
                {result, kGreen, 28},
                {W(WordId::InTopTen, lang), kMaroon, 22}}};
  } else {
    c.cue = "WFiBads";
    c.animation = "GEndBads";
    // Only this branch loops; its lastFrame is the still frame used when animations are off.
    c.loops = true;
    c.lastFrame = 3;
    // A ranking beyond the top ten is appended to the result: place 37 shows the result, " ; ",
    // the place label and "37". Place 0 shows only the result.
    const std::string shown =
        place > 10 ? result + " ; " + W(WordId::PlaceLabel, lang) + std::to_string(place) : result;
    c.lines = {{{W(WordId::OurRegrets, lang), kNavy, 32},
                {W(WordId::ResultWishBest, lang), kNavy, 20},
                {shown, kGreen, 28},
                {W(WordId::NotInTopTen, lang), kNavy, 20}}};
  }
  // The medal is shown only for places 1 to 10.
  if (place >= 1 && place <= 10) {
    char name[16];
    // %02d keeps two digits, so place 7 names "GPlace07" and place 10 "GPlace10"; this fits well
    // within the 16-byte buffer.
    std::snprintf(name, sizeof name, "GPlace%02d", place);
    c.placePicture = name;
  }
  return c;
}

}  // namespace quarlo
