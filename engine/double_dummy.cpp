#include "engine/double_dummy.h"

#include <algorithm>
#include <bit>

namespace quarlo {

namespace {

constexpr CardMask SuitMaskOfBit(int bit) { return 0xFFu << (bit & ~7); }
// Cards of the bit's suit above it.
constexpr CardMask Above(int bit) { return SuitMaskOfBit(bit) & ~((2u << bit) - 1); }

// Of each run of cards that no other remaining card separates, one is
// enough: playing the nine or the ten of a suit when nobody else holds a
// card between them comes to the same. Keeps the highest of each run.
CardMask DropEquivalents(CardMask moves, CardMask own, CardMask remaining) {
  CardMask kept = moves;
  for (CardMask m = moves; m; m &= m - 1) {
    const int b = std::countr_zero(m);
    const CardMask higher = remaining & Above(b);
    if (!higher) continue;
    const CardMask next = higher & (~higher + 1);
    if (next & own & moves) kept &= ~(1u << b);
  }
  return kept;
}

// Takes a move's value into the best of the side to play (side 0 maximises)
// and narrows the window; true when the rest cannot matter.
bool Take(bool max, int v, int& best, int& alpha, int& beta) {
  if (max) {
    best = std::max(best, v);
    alpha = std::max(alpha, best);
  } else {
    best = std::min(best, v);
    beta = std::min(beta, best);
  }
  return alpha >= beta;
}

class Search {
 public:
  Search(int trumpIndex, SolverStats* stats) : trump_(trumpIndex), stats_(stats) {}

  // Side 0's tricks from a trick's start, within the window (alpha, beta).
  int Lead(CardMask h0, CardMask h1, int leader, int alpha, int beta) {
    ++nodes_;
    const int left = std::popcount(h0);
    if (left == 0) return 0;
    if (left == 1) {
      const int a = std::countr_zero(leader == 0 ? h0 : h1);
      const int b = std::countr_zero(leader == 0 ? h1 : h0);
      return TrickWinnerBits(a, b, leader, trump_) == 0 ? 1 : 0;
    }
    const CardMask own = leader == 0 ? h0 : h1;
    const CardMask moves = DropEquivalents(own, own, h0 | h1);
    const bool max = leader == 0;
    int best = max ? -1 : left + 1;
    // Highest cards first: they settle tricks and cut the search sooner.
    for (CardMask m = moves; m;) {
      const int c = 31 - std::countl_zero(m);
      m &= ~(1u << c);
      if (Take(max, Follow(h0, h1, leader, c, alpha, beta), best, alpha, beta)) break;
    }
    return best;
  }

  // Side 0's tricks once the leader has played bit c.
  int Follow(CardMask h0, CardMask h1, int leader, int c, int alpha, int beta) {
    ++nodes_;
    const int follower = 1 - leader;
    const CardMask own = follower == 0 ? h0 : h1;
    CardMask legal = own & SuitMaskOfBit(c);
    if (!legal) legal = own;
    const CardMask moves = DropEquivalents(legal, own, (h0 | h1));
    const bool max = follower == 0;
    int best = max ? -1 : std::popcount(h0) + 1;
    for (CardMask m = moves; m;) {
      const int d = 31 - std::countl_zero(m);
      m &= ~(1u << d);
      const int winner = TrickWinnerBits(c, d, leader, trump_);
      const CardMask n0 = h0 & ~(1u << (leader == 0 ? c : d));
      const CardMask n1 = h1 & ~(1u << (leader == 0 ? d : c));
      const int won = winner == 0 ? 1 : 0;
      if (Take(max, won + Lead(n0, n1, winner, alpha - won, beta - won), best, alpha, beta)) break;
    }
    return best;
  }

  ~Search() {
    if (stats_) stats_->nodes += nodes_;
  }

 private:
  int trump_;
  SolverStats* stats_;
  std::int64_t nodes_ = 0;
};

int TrumpIndexOf(Suit trump) { return SuitIndex(trump) - 1; }

}  // namespace

int SolverBit(CardCode card, Suit trump) {
  if (!IsValidCard(card)) return -1;
  const EffCard e = EffectiveCard(card, BaseStrength(card.rank), trump);
  return (SuitIndex(e.code.suit) - 1) * 8 + e.strength - 1;
}

CardCode SolverCard(int bit, Suit trump) {
  const Suit suit = kSuitOrder[static_cast<std::size_t>(bit / 8 + 1)];
  const int strength = bit % 8 + 1;
  if (suit == trump && strength == 8) return RightBower(trump);
  if (suit == trump && strength == 7) return LeftBower(trump);
  return {kRankByStrength[static_cast<std::size_t>(strength)], suit};
}

CardMask SolverMask(const Hand& hand, Suit trump) {
  CardMask m = 0;
  for (int i = 1; i <= kHandPlaces; ++i)
    if (const int b = SolverBit(hand.cards[i], trump); b >= 0) m |= 1u << b;
  return m;
}

int TrickWinnerBits(int led, int second, int leader, int trumpIndex) {
  const int s1 = led >> 3, s2 = second >> 3;
  if (s1 == s2) return second > led ? 1 - leader : leader;
  return s2 == trumpIndex ? 1 - leader : leader;
}

CardMask LegalCards(const OpenDeal& deal) {
  if (deal.led < 0) return deal.hands[static_cast<std::size_t>(deal.leader)];
  const CardMask own = deal.hands[static_cast<std::size_t>(1 - deal.leader)];
  const CardMask follow = own & SuitMaskOfBit(deal.led);
  return follow ? follow : own;
}

int SolveTricks(const OpenDeal& deal, SolverStats* stats) {
  Search s(TrumpIndexOf(deal.trump), stats);
  const int left = std::popcount(deal.hands[0] | deal.hands[1]) + (deal.led >= 0 ? 1 : 0);
  const int tricks = left / 2;
  if (deal.led < 0) return s.Lead(deal.hands[0], deal.hands[1], deal.leader, -1, tricks + 1);
  // The led card has left the leader's hand; put it back for the counts.
  CardMask h0 = deal.hands[0], h1 = deal.hands[1];
  (deal.leader == 0 ? h0 : h1) |= 1u << deal.led;
  return s.Follow(h0, h1, deal.leader, deal.led, -1, tricks + 1);
}

std::vector<MoveValue> SolveMoves(const OpenDeal& deal, SolverStats* stats) {
  std::vector<MoveValue> out;
  const CardMask legal = LegalCards(deal);
  for (CardMask m = legal; m; m &= m - 1) {
    const int b = std::countr_zero(m);
    OpenDeal next = deal;
    if (deal.led < 0) {
      next.hands[static_cast<std::size_t>(deal.leader)] &= ~(1u << b);
      next.led = b;
      out.push_back({b, SolveTricks(next, stats)});
    } else {
      const int follower = 1 - deal.leader;
      next.hands[static_cast<std::size_t>(follower)] &= ~(1u << b);
      const int winner = TrickWinnerBits(deal.led, b, deal.leader, TrumpIndexOf(deal.trump));
      next.leader = winner;
      next.led = -1;
      out.push_back({b, (winner == 0 ? 1 : 0) + (next.hands[0] | next.hands[1] ? SolveTricks(next, stats) : 0)});
    }
  }
  return out;
}

}  // namespace quarlo
