// Who acts for a seat other than the person at the mouse and keys: the
// computer (on the table's ticks), the LAN peer and the tournament relay
// (on their messages). All of them feed the same Game steps.
#pragma once

#include "engine/levels.h"

namespace quarlo {

class InputSource {
 public:
  virtual ~InputSource() = default;
  // A tick of the table while it is idle: give the game what this seat owes
  // it now, if anything. A source driven by messages may do nothing here.
  virtual void PhaseStep(Game& game) = 0;
};

// The computer in seat 1: it bids, discards and plays when the game asks,
// on the first tick after its turn begins.
// Normal plays by the computer's fixed rules; the other levels through a
// LevelPlayer of their own.
class ComputerSeatOne : public InputSource {
 public:
  explicit ComputerSeatOne(const PlayerConfig& config = {}) : player_(config) {}
  void PhaseStep(Game& game) override;
  LevelPlayer& Player() { return player_; }

 private:
  LevelPlayer player_;
};

}  // namespace quarlo
