// A computer player in seat 2: it gives the Game the inputs a person would
// (buttons, the suit dialog, card clicks), deciding by the same rules the
// computer uses in seat 1 at its level, applied from its own side. Drives self-play and
// whole-game tests, beside a source for seat 1.
#pragma once

#include <array>

#include "engine/input_source.h"
#include "engine/levels.h"

namespace quarlo {

class SeatTwoComputer : public InputSource {
 public:
  // Normal by default; the other levels decide through a LevelPlayer.
  explicit SeatTwoComputer(const PlayerConfig& config = {}) : player_(config) {}
  LevelPlayer& Player() { return player_; }
  // Feeds one input when seat 2 must act or confirm; nothing while seat 1
  // is to act.
  void PhaseStep(Game& game) override;

 private:
  void Observe(const Game& game);

  int dealNumber_ = -1;
  int trickNumber_ = 0;
  int trickLeader_ = 0;
  std::array<bool, 5> opponentVoid_{};  // where seat 1 failed to follow
  LevelPlayer player_;
};

}  // namespace quarlo
