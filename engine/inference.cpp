#include "engine/inference.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/deal.h"

namespace quarlo {

namespace {

// Worth as a trump by strength as the rules see it (1 nine .. 8 right bower).
constexpr std::array<double, 9> kTrumpWorth = {0, 0.35, 0.40, 0, 0.50, 0.60, 0.75, 0.90, 1.00};
// Worth as a side card by base strength.
constexpr std::array<double, 7> kSideWorth = {0, 0, 0, 0, 0.05, 0.25, 0.60};

// Where a reasonable player's bids turn from rare to usual, and how soft
// the turn is.
constexpr double kBidPoint = 1.8;
constexpr double kSoftness = 0.3;
// The share of the turned card's worth a non-dealer gives the dealer by
// ordering it up.
constexpr double kGiftShare = 1.0;
// No hand is impossible: a player may misjudge.
constexpr double kLeast = 1e-4;

double Chance(double strength) { return 1.0 / (1.0 + std::exp(-(strength - kBidPoint) / kSoftness)); }

EffCard Effective(int bit, Suit trump) {
  const CardCode c = SetCard(bit);
  return EffectiveCard(c, BaseStrength(c.rank), trump);
}

// How much less likely a hand is for each card played against the
// reasonable way of following.
constexpr double kDearerWin = 0.2;   // won with a card when a cheaper one won too
constexpr double kHigherLoss = 0.1;   // lost with a card when a lower one of the suit was there
constexpr double kUnusedTrump = 0.5;  // threw a card away when a trump would have won
constexpr double kHigherThrow = 0.6;  // threw a card away when a lower side card was there
constexpr double kUnderLead = 0.3;    // led a side card below its best of that suit

double FollowLikelihood(CardSet five, const OpponentHistory& h) {
  double l = 1;
  CardSet hand = five;
  for (int t = 0; t < h.trickCount; ++t) {
    const TrickSeen& k = h.tricks[static_cast<std::size_t>(t)];
    const int played = SetBit(k.theirs);
    if (played < 0) break;
    if (k.theyLed) {
      // A side suit is led from the top.
      const EffCard led = EffectiveCard(k.theirs, BaseStrength(k.theirs.rank), h.trump);
      if (led.code.suit != h.trump)
        for (CardSet m = hand & ~(1u << played); m; m &= m - 1) {
          const EffCard c = Effective(std::countr_zero(m), h.trump);
          if (c.code.suit == led.code.suit && c.strength > led.strength) {
            l *= kUnderLead;
            break;
          }
        }
    } else {
      const EffCard led = EffectiveCard(k.own, BaseStrength(k.own.rank), h.trump);
      const EffCard mine = EffectiveCard(k.theirs, BaseStrength(k.theirs.rank), h.trump);
      auto wins = [&](const EffCard& c) {
        return c.code.suit == led.code.suit ? c.strength > led.strength : c.code.suit == h.trump;
      };
      const bool followed = mine.code.suit == led.code.suit;
      bool cheaperWin = false, lower = false, trumpWins = false, lowerSide = false;
      for (CardSet m = hand & ~(1u << played); m; m &= m - 1) {
        const EffCard c = Effective(std::countr_zero(m), h.trump);
        const bool sameSuit = c.code.suit == mine.code.suit;
        if (wins(mine) && wins(c) && sameSuit && c.strength < mine.strength) cheaperWin = true;
        if (!wins(mine) && followed && sameSuit && c.strength < mine.strength) lower = true;
        if (!followed && !wins(mine) && c.code.suit == h.trump) trumpWins = true;
        if (!followed && !wins(mine) && c.code.suit != h.trump && c.strength < mine.strength) lowerSide = true;
      }
      if (cheaperWin) l *= kDearerWin;
      if (lower) l *= kHigherLoss;
      if (trumpWins) l *= kUnusedTrump;
      if (lowerSide) l *= kHigherThrow;
    }
    hand &= ~(1u << played);
  }
  return l;
}

}  // namespace

int SetBit(CardCode card) {
  if (!IsValidCard(card)) return -1;
  return (BaseStrength(card.rank) - 1) * 4 + SuitIndex(card.suit) - 1;
}

CardCode SetCard(int bit) { return CardByNumber(bit + 1); }

CardSet SetOf(const Hand& hand) {
  CardSet s = 0;
  for (int i = 1; i <= kHandPlaces; ++i)
    if (const int b = SetBit(hand.cards[i]); b >= 0) s |= 1u << b;
  return s;
}

CardSet CardsOfSuit(Suit suit, Suit trump) {
  CardSet s = 0;
  for (int b = 0; b < 24; ++b)
    if (Effective(b, trump).code.suit == suit) s |= 1u << b;
  return s;
}

double TrumpStrength(CardSet hand, Suit trump) {
  double v = 0;
  int trumps = 0;
  std::array<int, 5> bySuit{};
  for (CardSet m = hand; m; m &= m - 1) {
    const EffCard e = Effective(std::countr_zero(m), trump);
    if (e.code.suit == trump) {
      v += kTrumpWorth[e.strength];
      ++trumps;
    } else {
      v += kSideWorth[e.strength];
      ++bySuit[static_cast<std::size_t>(SuitIndex(e.code.suit))];
    }
  }
  if (trumps >= 3) v += 0.25 * (trumps - 2);
  if (trumps >= 2)
    for (int s = 1; s <= 4; ++s)
      if (kSuitOrder[static_cast<std::size_t>(s)] != trump && bySuit[static_cast<std::size_t>(s)] == 0) v += 0.15;
  return v;
}

int ReasonableDiscard(CardSet six, Suit trump) {
  std::array<int, 5> bySuit{};
  for (CardSet m = six; m; m &= m - 1) ++bySuit[static_cast<std::size_t>(SuitIndex(Effective(std::countr_zero(m), trump).code.suit))];
  int best = -1, bestScore = 1000;
  for (CardSet m = six; m; m &= m - 1) {
    const int b = std::countr_zero(m);
    const EffCard e = Effective(b, trump);
    const bool isTrump = e.code.suit == trump;
    // Side cards before trumps; among them the lowest, and a lone card
    // (not an ace) first, for the void it leaves.
    int score = e.strength + (isTrump ? 100 : 0);
    if (!isTrump && bySuit[static_cast<std::size_t>(SuitIndex(e.code.suit))] == 1 && e.strength < 6) score -= 10;
    if (score < bestScore) {
      bestScore = score;
      best = b;
    }
  }
  return best;
}

double ChanceToOrderUp(CardSet five, CardCode turned, bool dealer) {
  const Suit trump = turned.suit;
  const int t = SetBit(turned);
  if (dealer) {
    const CardSet six = five | (1u << t);
    return Chance(TrumpStrength(six & ~(1u << ReasonableDiscard(six, trump)), trump));
  }
  return Chance(TrumpStrength(five, trump) - kGiftShare * kTrumpWorth[Effective(t, trump).strength]);
}

std::array<double, 5> ChancesToName(CardSet five, Suit turnedSuit) {
  std::array<double, 5> strength{}, share{};
  double most = 0, total = 0;
  for (int s = 1; s <= 4; ++s) {
    const Suit suit = kSuitOrder[static_cast<std::size_t>(s)];
    if (suit == turnedSuit) continue;
    strength[static_cast<std::size_t>(s)] = TrumpStrength(five, suit);
    most = std::max(most, Chance(strength[static_cast<std::size_t>(s)]));
  }
  // Which suit it names: mostly its strongest.
  for (int s = 1; s <= 4; ++s) {
    if (kSuitOrder[static_cast<std::size_t>(s)] == turnedSuit) continue;
    share[static_cast<std::size_t>(s)] = std::exp(strength[static_cast<std::size_t>(s)] / 0.25);
    total += share[static_cast<std::size_t>(s)];
  }
  std::array<double, 5> out{};
  out[0] = 1 - most;
  for (int s = 1; s <= 4; ++s) out[static_cast<std::size_t>(s)] = most * share[static_cast<std::size_t>(s)] / total;
  return out;
}

double HistoryLikelihood(CardSet five, const OpponentHistory& h) {
  double l = 1;
  if (h.firstRound == OpponentHistory::Passed) l *= 1 - ChanceToOrderUp(five, h.turned, h.opponentDeals);
  if (h.firstRound == OpponentHistory::Took) {
    // A dealer that took the card up is judged on the hand it kept.
    l *= h.opponentDeals ? Chance(TrumpStrength(five, h.turned.suit)) : ChanceToOrderUp(five, h.turned, false);
  }
  if (h.secondRound != OpponentHistory::Nothing) {
    const auto named = ChancesToName(five, h.turned.suit);
    l *= h.secondRound == OpponentHistory::Passed ? named[0] : named[static_cast<std::size_t>(SuitIndex(h.named))];
  }
  l *= FollowLikelihood(five, h);
  return std::max(l, kLeast);
}

}  // namespace quarlo
