// A computer player in seat 2: it gives the Game the inputs a person would
// (buttons, the suit dialog, card clicks), deciding by the same rules the
// computer uses in seat 1, applied from its own side. Drives self-play and
// whole-game tests, beside a source for seat 1.
#pragma once

#include <array>

#include "engine/input_source.h"

namespace quarlo {

class SeatTwoComputer : public InputSource {
 public:
  // Feeds one input when seat 2 must act or confirm; nothing while seat 1
  // is to act.
  void PhaseStep(Game& game) override;

 private:
  void Observe(const Game& game);

  int dealNumber_ = -1;
  int trickNumber_ = 0;
  int trickLeader_ = 0;
  std::array<bool, 5> opponentVoid_{};  // where seat 1 failed to follow
};

}  // namespace quarlo
