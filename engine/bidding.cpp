/*
 * Applies each bidding step to the deal and game state: taking the turned suit, passing in either
 * round, naming trump, the dealer's pick-up and discard, and the start of play. Each step records
 * what was chosen and sets the next phase.
 */
#include "engine/hand_search.h"
#include "engine/rules.h"

namespace quarlo {

void AcceptTurnedSuit(DealState& deal, GameState& game, int player) {
  deal.maker = player;
  game.phase = Phase::PickUp;
}

void PassFirstRound(DealState& deal, GameState& game, int player) {
  // A pass by the first bidder hands the first round to the other seat. The second pass opens the
  // second round with the first bidder.
  if (player == deal.firstBidder)
    game.phase = FirstRoundPhase(Other(player));
  else
    game.phase = SecondRoundPhase(deal.firstBidder);
}

void PassSecondRound(DealState& deal, GameState& game, int player) {
  if (player == deal.firstBidder)
    game.phase = SecondRoundPhase(deal.dealer);
  else
    game.phase = Phase::DealOver;
}

void NameTrump(DealState& deal, GameState& game, int player, Suit suit) {
  deal.trump = suit;
  deal.maker = player;
  deal.trumpFromSecondRound = true;
  OrderHand(deal.hands[1], suit);
  OrderHand(deal.hands[2], suit);
  game.phase = Phase::TrumpFixed;
}

int PickUpTurnedCard(DealState& deal, int dealer) {
  Hand& hand = deal.hands[dealer];
  // Pack index 24 holds the turned card. It goes into place 6 before the hand is ordered, so the
  // place returned is where it settled, or 0 if it is not found.
  const CardCode turned = deal.pack.cards[24];
  hand.cards[6] = turned;
  hand.strengths[6] = deal.pack.strengths[24];
  deal.pickedUp = true;
  OrderHand(hand, deal.trump);
  for (int i = 1; i <= kHandPlaces; ++i)
    if (hand.cards[i] == turned) return i;
  return 0;
}

void Discard(DealState& deal, GameState& game, int player, int place) {
  Hand& hand = deal.hands[player];
  RemoveFromOrderedHand(hand, place);
  game.phase = Phase::TrumpFixed;
}

void BeginPlay(DealState& deal, GameState& game) {
  deal.handsAtPlayStart = deal.hands;
  game.phase = PlayPhase(deal.firstBidder);
}

}  // namespace quarlo
