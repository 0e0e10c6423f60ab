// The relay's own copy of a tournament game, kept from the deals it makes
// and the frames it passes, so that the result is the relay's to know and a
// step that breaks the rules never reaches the other seat. Pure C++.
//
// The game is a GameReplay as the table's seat 2 sees it (player 1 is seat
// 1): seat 1's frames take the route by which seat 2's program applies them,
// seat 2's the route of a step of the person here.
#pragma once

#include <string_view>

#include "net/game_replay.h"

namespace quarlo {

class TourReferee {
 public:
  TourReferee();

  // The relay's deal: the game's first, or the next once a deal is over.
  // False at any other moment.
  bool Deal(const Pack& pack);
  // Seat 1 may ask for the next deal ("bnext") now.
  bool MayDealNext() const;

  enum class Verdict {
    Taken,     // a legal step, now part of the game: pass it on
    Illegal,   // a step frame its sender may not send now, or a malformed one
    NotAStep,  // no step of the game (chat, the relay's own frames, the rest)
  };
  // One 20-byte frame from a table seat (1 or 2).
  Verdict Step(int seat, std::string_view frame);

  // The last deal has been scored.
  bool Over() const;
  // The points of seat 1 and seat 2 ([1], [2]).
  const std::array<int, 3>& Points() const { return game_.Points(); }
  // Seat 1's result: 10 x (its points - seat 2's points).
  int Seat1Result() const;
  // The game as seat 2 sees it (player 1 is seat 1).
  const Game& CurrentGame() const { return game_.CurrentGame(); }

 private:
  GameReplay game_;
};

}  // namespace quarlo
