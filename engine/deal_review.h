// A deal looked at again once it is over: the hands open, the tricks the
// player here could have taken with best play of both sides, and each of
// the player's decisions where the searching computer would have chosen
// otherwise, with the points it expected from either choice. Pure; the
// searches take a while, so a window runs it off the screen thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game.h"

namespace quarlo {

struct DealStep {
  int player = 0;
  Move move{};
};

struct ReviewedDecision {
  int trick = 0;  // the trick a card went to; 0 for a bid or the discard
  Move chosen{};
  Move expert{};
  CardCode chosenCard = kNoCard;  // discard and play: the cards
  CardCode expertCard = kNoCard;
  double chosenPoints = 0;  // the deal's points for the player less the opponent's, as expected
  double expertPoints = 0;
};

struct DealReview {
  std::array<Hand, 3> dealt{};  // [1] the computer's, [2] the player's, as dealt
  std::array<std::string, 3> names;  // the players' names, as the game has them
  CardCode turned = kNoCard;
  Suit trump = kNoSuit;  // kNoSuit when everybody passed
  int bestTricks = -1;   // the player's, from the first lead with best play; -1 when no trick was played
  int tricksTaken = 0;
  std::vector<ReviewedDecision> differing;
  bool complete = false;  // every step replayed
};

// The deal from `dealt` (the game as the deal was dealt, before any step)
// through `steps`, the steps of both players as the game took them.
DealReview ReviewDeal(const Game& dealt, const std::vector<DealStep>& steps, std::uint64_t seed);

}  // namespace quarlo
