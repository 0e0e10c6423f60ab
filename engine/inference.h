// What the opponent's bids and passes say about its hand. The model is a
// reasonable player, not any one computer's rules: it bids more often the
// stronger its hand is for the suit, with no sharp threshold, so a hand a
// little under the usual strength still bids now and then and a strong
// hand nearly always does.
#pragma once

#include <array>
#include <cstdint>

#include "engine/cards.h"

namespace quarlo {

// A set of cards: bit n-1 for card number n (CardByNumber), trump-free.
using CardSet = std::uint32_t;
inline constexpr CardSet kAllCards = (1u << 24) - 1;

int SetBit(CardCode card);  // -1 for an empty place
CardCode SetCard(int bit);
CardSet SetOf(const Hand& hand);
// The cards of a set whose suit, as the rules see it under `trump`, is `suit`.
CardSet CardsOfSuit(Suit suit, Suit trump);

// Roughly the tricks a hand is worth with `trump` (five or fewer cards).
double TrumpStrength(CardSet hand, Suit trump);
// The card a dealer with six cards throws away: the weakest side card,
// preferring one that leaves it void in a suit; a trump only when it holds
// nothing else.
int ReasonableDiscard(CardSet six, Suit trump);

// The chance that a player with these five cards orders the turned card
// up in the first round, as the dealer (who would take it) or not.
double ChanceToOrderUp(CardSet five, CardCode turned, bool dealer);
// The chances of naming each suit in the second round ([0] to pass).
std::array<double, 5> ChancesToName(CardSet five, Suit turnedSuit);

// A trick as one seat saw it: a finished one, or the opponent's lead to
// the current one.
struct TrickSeen {
  CardCode own = kNoCard;     // the seat's card, none yet on a lead
  CardCode theirs = kNoCard;  // the opponent's
  bool theyLed = false;
};

// What the opponent bid and how it followed, as one seat saw it.
struct OpponentHistory {
  CardCode turned = kNoCard;
  bool opponentDeals = false;
  enum Said { Nothing, Passed, Took };
  Said firstRound = Nothing;
  Said secondRound = Nothing;
  Suit named = kNoSuit;  // when it took trump in the second round
  Suit trump = kNoSuit;  // once fixed
  std::array<TrickSeen, 5> tricks{};  // in the order played
  int trickCount = 0;
};
// How likely the opponent's bidding, leads and following were with these five
// cards (the cards it kept, when it dealt and took the turned card up). A
// reasonable player follows low to a trick it loses and wins a trick as
// cheaply as it can; a card played against that makes the hand less likely,
// never impossible.
double HistoryLikelihood(CardSet five, const OpponentHistory& history);

}  // namespace quarlo
