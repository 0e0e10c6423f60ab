/*
 * Checks whether seat 2's card follows suit, and plays a card onto the table. Once both seats have
 * played, the trick is resolved: the winner is found, the cards are filed in the played array and
 * the winner leads next. CollectTrick clears the table afterwards and scores the deal after the
 * fifth trick. Suits are always compared as effective suits, so the left bower counts as trump.
 */
#include "engine/hand_search.h"
#include "engine/rules.h"

namespace quarlo {

bool IsIllegalFollow(const Hand& hand, int place, CardCode led, Suit trump) {
  // The left bower counts as a trump; everything else keeps its suit.
  const CardCode left = LeftBower(trump);
  // Only the left bower changes suit; the right bower already carries the trump suit.
  auto suitOf = [&](CardCode c) { return c == left ? trump : c.suit; };
  const Suit ledSuit = suitOf(led);
  if (suitOf(hand.cards[place]) == ledSuit) return false;
  for (int i = 1; i <= kHandPlaces; ++i)
    if (hand.strengths[i] >= 1 && hand.strengths[i] <= 8 && suitOf(hand.cards[i]) == ledSuit) return true;
  return false;
}

bool IsIllegal(const DealState& deal, int place) {
  // Seat 2 is never bound when it leads or when nothing has been led yet.
  if (deal.trickLeader == 2 || deal.tableCards[1].Empty()) return false;
  return IsIllegalFollow(deal.hands[2], place, deal.tableCards[1], deal.trump);
}

int PlayCard(DealState& deal, GameState& game, int player, int place) {
  Hand& hand = deal.hands[player];
  const int k = deal.trickPosition;
  deal.tableCards[k] = hand.cards[place];
  deal.tableStrengths[k] = hand.strengths[place];
  RemoveFromOrderedHand(hand, place);

  // The led suit is recomputed on every play; on the first play it is the suit of the card just
  // laid.
  const Suit led = EffectiveCard(deal.tableCards[1], deal.tableStrengths[1], deal.trump).code.suit;
  deal.ledSuit = led;
  if (k == 2 && deal.trickLeader == 1) {
    const Suit followed = EffectiveCard(deal.tableCards[2], deal.tableStrengths[2], deal.trump).code.suit;
    // The void is recorded only for seat 2 answering seat 1's lead.
    if (followed != led) deal.opponentVoid[SuitIndex(led)] = true;
  }

  deal.trickPosition += 1;
  game.phase = game.phase == Phase::Play1 ? Phase::Play2 : Phase::Play1;
  // The second card ends the trick: the phase becomes TrickDone and the winner is settled at once.
  if (deal.trickPosition == 3) {
    game.phase = Phase::TrickDone;
    ResolveTrick(deal);
  }
  return k;
}

int TrickWinner(CardCode led, std::uint8_t ledStrength, CardCode second, std::uint8_t secondStrength, int leader,
                Suit trump) {
  const EffCard c1 = EffectiveCard(led, ledStrength, trump);
  const EffCard c2 = EffectiveCard(second, secondStrength, trump);
  // Example: with spades trump, a heart led and a spade answered, the suits differ and the answer
  // trumps, so the second player wins.
  if (c1.code.suit == c2.code.suit) return c1.strength > c2.strength ? leader : Other(leader);
  if (c2.code.suit == trump) return Other(leader);
  return leader;  // a card that neither follows nor trumps never wins
}

int ResolveTrick(DealState& deal) {
  const int t = deal.trickNumber;
  // The cards are filed under the current trick number before it is advanced; otherwise they would
  // land in the next trick's slots.
  deal.played[2 * t - 1] = deal.tableCards[1];
  deal.played[2 * t] = deal.tableCards[2];
  const int winner = TrickWinner(deal.tableCards[1], deal.tableStrengths[1], deal.tableCards[2],
                                 deal.tableStrengths[2], deal.trickLeader, deal.trump);
  deal.tricks[winner] += 1;
  deal.trickLeader = winner;
  deal.trickNumber += 1;
  deal.trickPosition = 1;
  return winner;
}

bool CollectTrick(DealState& deal, GameState& game, bool showCardsAtEnd) {
  deal.tableCards[1] = deal.tableCards[2] = kNoCard;
  deal.tableStrengths[1] = deal.tableStrengths[2] = 0;
  // The winner of the trick leads next; after trick 5 the number is 6 and ScoreDeal sets the phase
  // instead.
  game.phase = PlayPhase(deal.trickLeader);
  if (deal.trickNumber != 6) return false;
  ScoreDeal(deal, game, showCardsAtEnd);
  return true;
}

}  // namespace quarlo
