// Who acts for a seat other than the person at the mouse and keys: the
// computer (on the table's ticks), the LAN peer and the tournament relay
// (on their messages). All of them feed the same Game steps.
#pragma once

#include <optional>

#include "engine/game.h"
#include "engine/levels.h"

namespace quarlo {

class InputSource {
 public:
  virtual ~InputSource() = default;
  // A tick of the table while it is idle: give the game what this seat owes
  // it now, if anything. A source driven by messages may do nothing here.
  virtual void PhaseStep(Game& game) = 0;
};

// What the computer in seat 1 does now by the fixed rules of the level
// Normal, from what it can see; nothing while seat 1 owes no step. A replay
// of a rated game holds seat 1's recorded steps against it.
std::optional<Move> ComputerSeatOneMove(const Game& game);

// What `seat` owes the game now (for seat 1 the game's own SeatOneToAct).
SeatOneTurn TurnOf(const Game& game, int seat);
// What `player` decides for `seat` now; nothing while the seat owes no step.
// The hint asks this for the player here.
std::optional<Move> ChooseMove(LevelPlayer& player, const Game& game, int seat);

// The computer in seat 1: it bids, discards and plays when the game asks,
// on the first tick after its turn begins.
// Normal plays by the computer's fixed rules; the other levels through a
// LevelPlayer of their own.
class ComputerSeatOne : public InputSource {
 public:
  explicit ComputerSeatOne(const PlayerConfig& config = {}) : player_(config) {}
  void PhaseStep(Game& game) override;
  // What this computer does now at its level; nothing while seat 1 owes no
  // step.
  std::optional<Move> Choose(const Game& game);
  LevelPlayer& Player() { return player_; }

 private:
  LevelPlayer player_;
};

}  // namespace quarlo
