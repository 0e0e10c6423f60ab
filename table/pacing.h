// How the table paces what it shows: every duration comes from
// engine/durations.h (pauses and card flights) or from the cue list
// (waiting cues), scaled here by one factor (0 in tests, so a game runs at
// once).
#pragma once

#include <string>

namespace quarlo {

struct Pacing {
  double factor = 1.0;
  int cardSpeed = 4;  // 1 slowest .. 6 fastest
  bool flyCards = true;
  bool soundOn = true;  // with sound off no cue sounds, so none holds the table

  // How long a waiting cue holds the table, in milliseconds.
  int CueMs(const std::string& name) const;
  int PauseMs(int ms) const;

  // The factor from QUARLO_PACE (a number, e.g. 0 or 0.5) or 1.
  static Pacing FromEnvironment();
};

}  // namespace quarlo
