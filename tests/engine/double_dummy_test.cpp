#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "engine/double_dummy.h"
#include "fixture.h"

namespace quarlo {
namespace {

using test::C;
using test::H;

OpenDeal Open(const std::string& side0, const std::string& side1, Suit trump, int leader) {
  OpenDeal d;
  d.hands = {SolverMask(H(side0), trump), SolverMask(H(side1), trump)};
  d.trump = trump;
  d.leader = leader;
  return d;
}

// Plain minimax over every legal card, no pruning and no shortcuts: what
// the solver must agree with.
int BruteForce(CardMask h0, CardMask h1, int leader, int trumpIndex) {
  if (!h0) return 0;
  const CardMask lead = leader == 0 ? h0 : h1;
  const CardMask other = leader == 0 ? h1 : h0;
  int best = leader == 0 ? -1 : 99;
  for (CardMask m = lead; m; m &= m - 1) {
    const int c = std::countr_zero(m);
    CardMask legal = other & (0xFFu << (c & ~7));
    if (!legal) legal = other;
    int reply = leader == 0 ? 99 : -1;
    for (CardMask n = legal; n; n &= n - 1) {
      const int d = std::countr_zero(n);
      const int w = TrickWinnerBits(c, d, leader, trumpIndex);
      const CardMask n0 = h0 & ~(1u << (leader == 0 ? c : d));
      const CardMask n1 = h1 & ~(1u << (leader == 0 ? d : c));
      const int v = (w == 0) + BruteForce(n0, n1, w, trumpIndex);
      reply = leader == 0 ? std::min(reply, v) : std::max(reply, v);
    }
    best = leader == 0 ? std::max(best, reply) : std::min(best, reply);
  }
  return best;
}

TEST(SolverBits, BowersSitAtTheTopOfTheTrumpSuit) {
  EXPECT_EQ(SolverBit(C("JH"), kHearts), 7);
  EXPECT_EQ(SolverBit(C("JD"), kHearts), 6);
  EXPECT_EQ(SolverBit(C("AH"), kHearts), 5);
  EXPECT_EQ(SolverBit(C("JD"), kClubs), 8 + 2);  // a plain jack of Diamonds
  EXPECT_EQ(SolverBit(C("9S"), kClubs), 24);
  for (Suit trump : {kHearts, kDiamonds, kClubs, kSpades})
    for (int n = 1; n <= 24; ++n) EXPECT_EQ(SolverCard(SolverBit(CardByNumber(n), trump), trump), CardByNumber(n));
}

TEST(Solver, LastTrick) {
  // Side 1 leads the ace of Spades; side 0 has no spade and trumps with the nine.
  EXPECT_EQ(SolveTricks(Open("9H", "AS", kHearts, 1)), 1);
  // Holding a spade it must follow and loses.
  EXPECT_EQ(SolveTricks(Open("9S", "AS", kHearts, 1)), 0);
  // A card that neither follows nor trumps never wins.
  EXPECT_EQ(SolveTricks(Open("AC", "9S", kHearts, 1)), 0);
  // The left bower led is a trump: the ace of its printed suit does not follow it.
  OpenDeal led = Open("AD", "", kHearts, 1);
  led.led = SolverBit(C("JD"), kHearts);
  EXPECT_EQ(SolveTricks(led), 0);
}

TEST(Solver, WorkedDealCheckedByHand) {
  // Hearts trump. Side 0: JH JD AH AS KS; side 1: KH QH AC KC QC; side 0 leads.
  // Side 0 draws the two trumps with the bowers, then cashes the ace of
  // Hearts and both spades: all five tricks.
  EXPECT_EQ(SolveTricks(Open("JH JD AH AS KS", "KH QH AC KC QC", kHearts, 0)), 5);
  // Side 1 leading the clubs: side 0 trumps every club and takes all five too.
  EXPECT_EQ(SolveTricks(Open("JH JD AH AS KS", "KH QH AC KC QC", kHearts, 1)), 5);
  // Side 1 holds the two top trumps left and a suit side 0 lacks: side 0
  // takes nothing, whatever it leads.
  for (const MoveValue& m : SolveMoves(Open("9H AS KS QS JS", "AH KH 9C TC QC", kHearts, 0))) EXPECT_EQ(m.tricks, 0);
  // Drawing trump first: side 1 has no club. The right bower takes side 1's
  // only trump and both clubs win (3); a club first is trumped, and side 0
  // gets its bower and one club (2).
  for (const MoveValue& m : SolveMoves(Open("JH AC KC", "AH 9S TS", kHearts, 0)))
    EXPECT_EQ(m.tricks, m.bit == SolverBit(C("JH"), kHearts) ? 3 : 2) << CardText(SolverCard(m.bit, kHearts));
}

TEST(Solver, MovesAreValuedOneByOne) {
  // Side 0 follows a club lead of side 1: the king wins the trick, the nine
  // loses it and lets the ace of Clubs take the king later.
  OpenDeal d = Open("KC 9C AH", "TH AC", kHearts, 1);
  d.led = SolverBit(C("JC"), kHearts);
  std::vector<MoveValue> moves = SolveMoves(d);
  ASSERT_EQ(moves.size(), 2u);  // only the clubs may follow
  for (const MoveValue& m : moves) EXPECT_EQ(m.tricks, m.bit == SolverBit(C("KC"), kHearts) ? 2 : 1);
}

TEST(Solver, AgreesWithPlainMinimaxOnRandomDeals) {
  Rng rng(77);
  SolverStats stats;
  for (int round = 0; round < 400; ++round) {
    const Pack p = Shuffle(rng);
    const Suit trump = kSuitOrder[static_cast<std::size_t>(rng.Uniform(4))];
    const int cards = 1 + round % 5;
    OpenDeal d;
    d.trump = trump;
    d.leader = round % 2;
    for (int i = 1; i <= cards; ++i) {
      d.hands[0] |= 1u << SolverBit(p.cards[i], trump);
      d.hands[1] |= 1u << SolverBit(p.cards[i + 5], trump);
    }
    ASSERT_EQ(SolveTricks(d, &stats), BruteForce(d.hands[0], d.hands[1], d.leader, SuitIndex(trump) - 1)) << round;
  }
  EXPECT_GT(stats.nodes, 0);
}

}  // namespace
}  // namespace quarlo
