// Every duration of the game's pacing, in milliseconds at pace factor 1: the
// pauses the rules ask for and the card flight's pause per step at each card
// speed. A waiting cue holds the table for its recording's length, which is
// listed with the cues (engine/cues.h). The table scales all of them by one
// factor (table/pacing.h), 0 in tests, so a game runs at once.
#pragma once

#include <algorithm>

namespace quarlo {

inline constexpr int kPickUpPauseMs = 500;
inline constexpr int kCollectPauseMs = 400;
inline constexpr int kNextRoundPauseMs = 1000;
// At a linked table a finished trick stays this long before anything else
// happens to it: the leading copy enables its "Ok" after it, and the other
// copy shows the trick that long even when the leader's "Ok" comes at once.
inline constexpr int kTrickShownMs = 800;

// The LAN link's own times, which no pace factor touches: with nothing else
// to send, each side says it is still there this often; this long without a
// byte from the peer counts as a dropped connection; this long the game waits
// for a dropped peer to come back; and this often a guest dials again.
inline constexpr int kLinkKeepAliveMs = 3000;
inline constexpr int kLinkSilenceMs = 10000;
inline constexpr int kLinkGraceMs = 60000;
inline constexpr int kLinkRedialMs = 1000;

// A flying card at one card speed: the pause after every `everyNth` step,
// and what drawing a step costs even where the speed adds no pause (the two
// fastest speeds are paced by that alone).
struct FlightPace {
  double pauseMs = 0;
  int everyNth = 1;
  double drawingMs = 0;
};

// By card speed, 1 slowest .. 6 fastest; a speed outside reads as the
// nearest end.
inline constexpr FlightPace kFlightPace[] = {
    {}, {2.0, 1, 0.0}, {1.0, 1, 0.0}, {1.0, 2, 0.0}, {1.0, 3, 0.0}, {0.0, 1, 0.12}, {0.0, 1, 0.08},
};

constexpr const FlightPace& FlightPaceAt(int cardSpeed) { return kFlightPace[std::clamp(cardSpeed, 1, 6)]; }

}  // namespace quarlo
