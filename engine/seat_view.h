// What one seat may know of a deal: its own cards, the turned card, what
// was bid and passed, the cards played. The computer levels that think
// about the opponent's hand decide from this view alone, so they cannot
// look at a card their seat does not see.
#pragma once

#include "engine/inference.h"
#include "engine/sampler.h"
#include "engine/state.h"

namespace quarlo {

// In a view, 1 is the seat itself and 2 its opponent.
struct SeatView {
  Hand hand;                 // own cards, places as the game numbers them
  Suit trump = kNoSuit;      // the turned suit until trump is fixed
  CardCode turned = kNoCard;
  bool speaksFirst = false;  // this seat bids first and leads the first trick
  int round = 0;             // the bidding round being decided (1 or 2), 0 when trump is fixed
  OpponentHistory opponent;       // what the opponent said
  int maker = 0;             // 0 nobody yet
  bool pickedUp = false;     // the dealer took the turned card
  CardCode ownDiscard = kNoCard;  // this seat's discard, when it dealt and took the card
  std::array<CardCode, 11> played{};  // finished tricks: trick k fills 2k-1 (led) and 2k
  int trickNumber = 1;
  int leader = 1;            // who leads the current trick
  CardCode led = kNoCard;    // the opponent's card led to the current trick
  std::array<int, 3> tricks{};
  std::array<int, 3> scores{};
  int target = 7;
};

// The view of `seat` (1 or 2) of the game. `ownDiscard` is the card the seat
// threw away when it dealt and took the turned card, if it remembers it.
SeatView ViewOf(const DealState& deal, const GameState& game, int seat, CardCode ownDiscard = kNoCard);

// Who led each finished trick (1 or 2, [t] for trick t) and the cards the
// opponent has played, the one led to the current trick included.
struct PlayedFacts {
  std::array<int, 6> leaders{};
  CardSet opponentPlayed = 0;
  CardSet allPlayed = 0;       // both sides, the current trick included
  CardSet opponentVoid = 0;    // cards of the suits it failed to follow
};
PlayedFacts FactsOf(const SeatView& view);

// The cards the opponent may hold now, for the sampler.
Unseen UnseenOf(const SeatView& view);

}  // namespace quarlo
