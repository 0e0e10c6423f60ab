// The beginner: it knows the rules and follows suit, but judges a hand by
// its high cards with a good deal of guessing and bids boldly, overlooks
// that ordering up hands the dealer a card, leads its high cards before
// drawing trumps, takes every trick it can and now and then plays any card
// at all.
#include <vector>

#include "engine/levels.h"
#include "engine/rules.h"

namespace quarlo {

namespace {

// Where the beginner starts to bid: bolder than a careful player.
constexpr double kEasyBidPoint = 2.3;
// How often it plays a card without thinking.
constexpr int kCarelessPercent = 5;

double UnitDraw(Rng& rng) { return static_cast<double>(rng.Next() >> 11) * 0x1.0p-53; }

// A misjudgement: roughly normal, a spread of about half a trick.
double Guess(Rng& rng) { return (UnitDraw(rng) + UnitDraw(rng) + UnitDraw(rng) - 1.5) * 0.9; }

std::vector<int> Places(const Hand& hand) {
  std::vector<int> out;
  for (int i = 1; i <= kHandPlaces; ++i)
    if (!hand.cards[i].Empty() && hand.strengths[i] >= 1 && hand.strengths[i] <= 8) out.push_back(i);
  return out;
}

}  // namespace

bool EasyOrderUp(const SeatView& v, Rng& rng) {
  CardSet hand = SetOf(v.hand);
  if (!v.speaksFirst) {
    const CardSet six = hand | (1u << SetBit(v.turned));
    hand = six & ~(1u << ReasonableDiscard(six, v.turned.suit));
  }
  return TrumpStrength(hand, v.turned.suit) + Guess(rng) > kEasyBidPoint;
}

Suit EasyNameTrump(const SeatView& v, Rng& rng) {
  const CardSet hand = SetOf(v.hand);
  Suit best = kNoSuit;
  double bestStrength = kEasyBidPoint;
  for (int s = 1; s <= 4; ++s) {
    const Suit suit = kSuitOrder[static_cast<std::size_t>(s)];
    if (suit == v.turned.suit) continue;
    if (const double st = TrumpStrength(hand, suit) + Guess(rng); st > bestStrength) {
      bestStrength = st;
      best = suit;
    }
  }
  return best;
}

int EasyDiscard(const SeatView& v, Rng& rng) {
  (void)rng;
  // The lowest card not of the trump suit as printed.
  int best = 0;
  for (int i : Places(v.hand)) {
    if (v.hand.cards[i].suit == v.trump) continue;
    if (!best || v.hand.strengths[i] < v.hand.strengths[best]) best = i;
  }
  if (best) return best;
  for (int i : Places(v.hand))
    if (!best || EffectiveCard(v.hand.cards[i], v.hand.strengths[i], v.trump).strength <
                     EffectiveCard(v.hand.cards[best], v.hand.strengths[best], v.trump).strength)
      best = i;
  return best;
}

int EasyPlay(const SeatView& v, Rng& rng) {
  std::vector<int> legal;
  for (int i : Places(v.hand))
    if (v.led.Empty() || !IsIllegalFollow(v.hand, i, v.led, v.trump)) legal.push_back(i);
  if (legal.empty()) return 0;
  if (rng.Uniform(100) <= kCarelessPercent) return legal[static_cast<std::size_t>(rng.Uniform(static_cast<int>(legal.size())) - 1)];
  auto strength = [&](int i) { return EffectiveCard(v.hand.cards[i], v.hand.strengths[i], v.trump); };
  if (v.led.Empty()) {
    // Its highest side card; with only trumps, its highest trump.
    int best = 0;
    for (int pass = 0; pass < 2 && !best; ++pass)
      for (int i : legal) {
        const EffCard e = strength(i);
        if (pass == 0 && e.code.suit == v.trump) continue;
        if (!best || e.strength > strength(best).strength) best = i;
      }
    return best;
  }
  // The cheapest card that wins the trick (a trump only when it cannot
  // follow), else the lowest.
  auto Cheaper = [&](int a, int b) {
    const EffCard x = strength(a), y = strength(b);
    const bool xt = x.code.suit == v.trump, yt = y.code.suit == v.trump;
    return xt != yt ? !xt : x.strength < y.strength;
  };
  const std::uint8_t ledStrength = BaseStrength(v.led.rank);
  int win = 0, low = 0;
  for (int i : legal) {
    const bool wins = TrickWinner(v.led, ledStrength, v.hand.cards[i], v.hand.strengths[i], 2, v.trump) == 1;
    if (wins && (!win || Cheaper(i, win))) win = i;
    if (!low || strength(i).strength < strength(low).strength) low = i;
  }
  return win ? win : low;
}

}  // namespace quarlo
