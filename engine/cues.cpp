#include "engine/cues.h"

#include <array>

namespace quarlo {

namespace {

// Lengths of the waiting cues are what the table holds after each; the
// others play over the game and their lengths only say how long they sound.
// The recordings are made to these lengths (tools/quarlo-sounds), and a
// test reads them back, so table and sound agree.
constexpr std::array<CueInfo, 17> kCues{{
    {"WTasoKo", true, 700},   // the shuffle, after a new deal is drawn
    {"WDing_1", true, 450},   // a player takes trump
    {"WDiPass", true, 450},   // a player passes
    {"WHodsDo", true, 180},   // a card lands
    {"WKoGutX", true, 700},   // the deal goes to the player here
    {"WKoBadX", true, 700},   // the deal goes to the opponent
    {"WKoGood", false, 900},  // a game won
    {"WKoBads", false, 900},  // a game lost
    {"WFiBest", false, 1200},
    {"WFiGood", false, 1200},
    {"WFiBads", false, 1200},
    {"WOpenFo", false, 250},  // a window opens
    {"WToMenK", false, 300},  // something arrived
    {"WWrongs", false, 300},  // refused or failed
    {"STimerA", false, 100},
    {"STimerB", false, 100},
    {"STimerC", false, 300},  // five seconds left on the player's own clock
}};

}  // namespace

std::span<const CueInfo> AllCues() { return kCues; }

const CueInfo* FindCue(std::string_view name) {
  for (const CueInfo& cue : kCues)
    if (cue.name == name) return &cue;
  return nullptr;
}

}  // namespace quarlo
