// The searching computer's parts: the sampler, the inference and the
// decisions on worked positions, and that it never looks at a card its seat
// cannot see.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <thread>

#include "engine/expert.h"
#include "engine/input_source.h"
#include "engine/levels.h"
#include "engine/seat_two_computer.h"
#include "fixture.h"

namespace quarlo {
namespace {

using test::C;
using test::H;

CardSet Set(const std::string& list) { return SetOf(H(list)); }

SeatView BidView(const std::string& hand, const std::string& turned, bool speaksFirst, int round) {
  SeatView v;
  v.hand = H(hand);
  v.turned = C(turned);
  v.trump = v.turned.suit;
  v.speaksFirst = speaksFirst;
  v.round = round;
  v.opponent.turned = v.turned;
  v.opponent.opponentDeals = speaksFirst;
  const OpponentHistory::Said before = speaksFirst ? OpponentHistory::Nothing : OpponentHistory::Passed;
  v.opponent.firstRound = round == 1 ? before : OpponentHistory::Passed;
  if (round == 2) v.opponent.secondRound = before;
  return v;
}

// Trick play with Hearts trump, made by the seat.
SeatView PlayingView(const std::string& hand, int trick, int leader, CardCode led) {
  SeatView v;
  v.trump = kHearts;
  v.turned = C("9D");
  v.maker = 1;
  v.hand = H(hand);
  v.trickNumber = trick;
  v.leader = leader;
  v.led = led;
  return v;
}

TEST(Inference, StrongHandsBidWeakHandsPass) {
  EXPECT_GT(ChanceToOrderUp(Set("JH JD AH KH AS"), C("9H"), false), 0.95);
  EXPECT_LT(ChanceToOrderUp(Set("9C TC 9S TD QD"), C("9H"), false), 0.05);
  // The dealer judges the hand it keeps with the turned card: the right
  // bower turned makes a middling hand a bid.
  const CardSet middling = Set("AH KH 9C AS TD");
  EXPECT_GT(ChanceToOrderUp(middling, C("JH"), true), ChanceToOrderUp(middling, C("JH"), false));
  for (const std::string hand : {"JS JC AS KS AD", "9C TC 9S TD QD", "AH KH 9C AS TD"}) {
    const auto named = ChancesToName(Set(hand), kHearts);
    double sum = 0;
    for (double p : named) sum += p;
    EXPECT_NEAR(sum, 1.0, 1e-9) << hand;
    EXPECT_EQ(named[static_cast<std::size_t>(SuitIndex(kHearts))], 0.0);
  }
  EXPECT_GT(ChancesToName(Set("JS JC AS KS AD"), kHearts)[static_cast<std::size_t>(SuitIndex(kSpades))], 0.9);
  EXPECT_EQ(ReasonableDiscard(Set("JH AH KH QH 9H 9C"), kHearts), SetBit(C("9C")));
  // A lone low card goes before a lower card that keeps its suit company.
  EXPECT_EQ(ReasonableDiscard(Set("JH AH KH TC 9S AS"), kHearts), SetBit(C("TC")));
}

TEST(Inference, HowItLedAndFollowedTellsOnItsHand) {
  // The seat led the ace of Spades and the opponent followed with the king:
  // holding a lower spade, a reasonable player would have played that.
  OpponentHistory h;  // nothing said in the bidding: only the play counts
  h.turned = C("9D");
  h.trump = kHearts;
  h.trickCount = 1;
  h.tricks[0] = {C("AS"), C("KS"), false};
  EXPECT_LT(HistoryLikelihood(Set("KS 9S AC KC QD"), h), HistoryLikelihood(Set("KS AC KC QD TD"), h) * 0.5);
  // It trumped the ace with the king of trump while holding the nine: a
  // dearer win than needed. Trumping with its only trump is what it should.
  h.tricks[0] = {C("AS"), C("KH"), false};
  EXPECT_LT(HistoryLikelihood(Set("KH 9H AC KC QD"), h), HistoryLikelihood(Set("KH AC KC QD TD"), h) * 0.5);
  // Later tricks are judged on the cards left: after the king went, the
  // nine of Spades played to the next trick is a plain follow.
  h.trickCount = 2;
  h.tricks[0] = {C("AS"), C("KS"), false};
  h.tricks[1] = {C("QS"), C("9S"), false};
  const double both = HistoryLikelihood(Set("KS 9S AC KC QD"), h);
  h.trickCount = 1;
  EXPECT_DOUBLE_EQ(both, HistoryLikelihood(Set("KS 9S AC KC QD"), h));
  // It leads the king of Clubs to the current trick: holding the ace of
  // Clubs it would have led that.
  h.trickCount = 1;
  h.tricks[0] = {kNoCard, C("KC"), true};
  EXPECT_LT(HistoryLikelihood(Set("KC AC 9S TS QD"), h), HistoryLikelihood(Set("KC 9C 9S TS QD"), h) * 0.5);
}

TEST(Sampler, HandsKeepToWhatTheSeatSaw) {
  Rng rng(3);
  Unseen u;
  u.pool = kAllCards & ~Set("JH AH KH 9C 9S") & ~Set("QD");
  u.held = Set("TH");
  u.barred = CardsOfSuit(kClubs, kHearts);
  u.count = 5;
  const auto samples = SampleHands(u, nullptr, 50, rng);
  ASSERT_EQ(samples.size(), 50u);
  for (const Sample& s : samples) {
    EXPECT_EQ(std::popcount(s.hand), 5);
    EXPECT_EQ(s.hand & ~u.pool, 0u);
    EXPECT_EQ(s.hand & u.barred, 0u);
    EXPECT_NE(s.hand & u.held, 0u);
  }
  // Few hands left: every one of them, weights adding up to 1.
  u.pool = Set("TC JC QC KC");
  u.barred = 0;
  u.held = 0;
  u.count = 2;
  const auto all = SampleHands(u, nullptr, 50, rng);
  EXPECT_EQ(all.size(), 6u);
  double sum = 0;
  for (const Sample& s : all) sum += s.weight;
  EXPECT_NEAR(sum, 1.0, 1e-9);
  // A known card the opponent played against: the known card is given up.
  u.pool = Set("TH 9D TD QD");
  u.held = Set("TH");
  u.barred = CardsOfSuit(kHearts, kHearts);
  for (const Sample& s : SampleHands(u, nullptr, 10, rng)) EXPECT_EQ(s.hand & Set("TH"), 0u);
}

TEST(Sampler, BiddingShiftsTheHandsDrawn) {
  // The opponent dealt and passed the right bower: it is unlikely to hold
  // much in Hearts. Naming Spades later says it holds spades.
  Unseen u;
  u.pool = kAllCards & ~Set("9C TC 9D TD QC") & ~Set("JH");
  u.count = 5;
  OpponentHistory passed;
  passed.turned = C("JH");
  passed.opponentDeals = true;
  passed.firstRound = OpponentHistory::Passed;
  OpponentHistory named = passed;
  named.secondRound = OpponentHistory::Took;
  named.named = kSpades;
  auto mean = [&](const OpponentHistory* h, Suit suit) {
    Rng rng(5);
    double sum = 0;
    for (const Sample& s : SampleHands(u, h, 400, rng)) sum += s.weight * TrumpStrength(s.hand, suit);
    return sum;
  };
  EXPECT_LT(mean(&passed, kHearts), mean(nullptr, kHearts) - 0.3);
  EXPECT_GT(mean(&named, kSpades), mean(nullptr, kSpades) + 0.5);
}

TEST(Search, WorkedBids) {
  Rng rng(11);
  const SearchSettings s;
  // Five top trumps take every trick: order up.
  EXPECT_EQ(SearchBid(BidView("JH JD AH KH QH", "9H", true, 1), s, rng), kHearts);
  // Nothing in Hearts and nothing else either: pass.
  EXPECT_EQ(SearchBid(BidView("9C TC 9S TS QD", "JH", true, 1), s, rng), kNoSuit);
  // The dealer with the turned card as its fourth trump and a side ace takes it up.
  EXPECT_EQ(SearchBid(BidView("JD AH KH AS 9C", "9H", false, 1), s, rng), kHearts);
  // Second round: both black bowers and the spades' top; it names Spades,
  // never the turned suit.
  EXPECT_EQ(SearchBid(BidView("JS JC AS KS AD", "9H", true, 2), s, rng), kSpades);
  EXPECT_EQ(SearchBid(BidView("9C TC 9S TS QD", "9H", false, 2), s, rng), kNoSuit);
}

TEST(Search, WorkedDiscardAndPlay) {
  Rng rng(12);
  SeatView v = BidView("JH AH KH QH 9H 9C", "9H", false, 1);
  v.round = 0;
  v.maker = 1;
  v.pickedUp = true;
  v.opponent.firstRound = OpponentHistory::Passed;
  EXPECT_EQ(v.hand.cards[SearchDiscard(v, SearchSettings{}, rng)], C("9C"));

  // Two tricks left, Hearts trump, the seat made it. The opponent leads
  // the ace of Spades: the seat must follow with its nine, not trump.
  SeatView follow = PlayingView("9S JH", 4, 2, C("AS"));
  EXPECT_EQ(follow.hand.cards[SearchPlay(follow, SearchSettings{}, rng)], C("9S"));

  // The seat leads with the right bower and the ace of Clubs; the opponent's
  // two cards are unseen. Cashing the bower first is never worse, and the
  // club may be trumped: the bower goes first.
  SeatView two = PlayingView("AC JH", 4, 1, kNoCard);
  two.speaksFirst = true;
  two.tricks = {0, 2, 1};
  two.played = {kNoCard, C("AS"), C("9S"), C("KS"), C("TS"), C("QS"), C("JS"), kNoCard, kNoCard, kNoCard, kNoCard};
  EXPECT_EQ(two.hand.cards[SearchPlay(two, SearchSettings{}, rng)], C("JH"));
}

// Runs games with Expert in seat 1; at each of its decisions, the decision
// is made again on a copy of the deal where the cards seat 1 cannot see
// (the opponent's hand and the undealt pack) are exchanged among
// themselves. The seeded choice must not change.
TEST(Search, NeverLooksAtUnseenCards) {
  PlayerConfig expert;
  expert.level = Level::Expert;
  GameSetup setup;
  setup.recordEffects = false;
  setup.seed = 31;
  Game game(setup);
  ComputerSeatOne seat1(expert);
  SeatTwoComputer seat2;
  Rng shuffle(8);
  int checked = 0;
  for (int steps = 0; steps < 20000 && checked < 100; ++steps) {
    if (!game.Running()) game.NewGame();
    const SeatOneTurn turn = game.SeatOneToAct();
    if (turn == SeatOneTurn::None) {
      seat2.PhaseStep(game);
      continue;
    }
    // The unseen cards: the opponent's hand (but the turned card it took up)
    // and the pack below the turned card.
    DealState other = game.Deal();
    const CardCode turned = other.pack.cards[24];
    auto unseen = [&](int i) { return !other.hands[2].cards[i].Empty() && other.hands[2].cards[i] != turned; };
    std::vector<CardCode> hidden;
    for (int i = 1; i <= kHandPlaces; ++i)
      if (unseen(i)) hidden.push_back(other.hands[2].cards[i]);
    for (int k = 11; k <= 23; ++k) hidden.push_back(other.pack.cards[k]);
    for (std::size_t i = hidden.size(); i > 1; --i)
      std::swap(hidden[i - 1], hidden[static_cast<std::size_t>(shuffle.Uniform(static_cast<int>(i)) - 1)]);
    std::size_t next = 0;
    for (int i = 1; i <= kHandPlaces; ++i)
      if (unseen(i)) {
        other.hands[2].cards[i] = hidden[next++];
        other.hands[2].strengths[i] = BaseStrength(other.hands[2].cards[i].rank);
      }
    for (int k = 11; k <= 23; ++k) other.pack.cards[k] = hidden[next++];

    const SeatView real = ViewOf(game.Deal(), game.State(), 1);
    const SeatView swapped = ViewOf(other, game.State(), 1);
    auto decide = [&](const SeatView& v) {
      Rng rng(99);
      const SearchSettings s;
      switch (turn) {
        case SeatOneTurn::FirstRound:
        case SeatOneTurn::SecondRound: return static_cast<int>(static_cast<unsigned char>(SearchBid(v, s, rng)));
        case SeatOneTurn::Discard: return SearchDiscard(v, s, rng);
        default: return SearchPlay(v, s, rng);
      }
    };
    ASSERT_EQ(decide(real), decide(swapped)) << "step " << steps;
    ++checked;
    seat1.PhaseStep(game);
  }
  EXPECT_GE(checked, 100);
}

// The search keeps nothing between calls but the caller's random source:
// decisions on other threads, side by side, come out as they do one by one.
TEST(Search, DecidesOnAnyThread) {
  const SeatView bid = BidView("JD AH KH AS 9C", "9H", false, 1);
  SeatView play = PlayingView("AC JH KS 9D", 2, 1, kNoCard);
  play.speaksFirst = true;
  play.tricks = {0, 1, 0};
  play.played = {kNoCard, C("AD"), C("TD"), kNoCard, kNoCard, kNoCard, kNoCard, kNoCard, kNoCard, kNoCard, kNoCard};
  auto decide = [&](std::uint64_t seed) {
    Rng rng(seed);
    return std::pair{SearchBid(bid, SearchSettings{}, rng), SearchPlay(play, SearchSettings{}, rng)};
  };
  std::vector<std::pair<Suit, int>> alone, together(4);
  for (std::uint64_t seed = 1; seed <= 4; ++seed) alone.push_back(decide(seed));
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < 4; ++i) threads.emplace_back([&, i] { together[i] = decide(i + 1); });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(alone, together);
}

TEST(Levels, NamesAndWholeGames) {
  EXPECT_EQ(ParseLevel("Expert"), Level::Expert);
  EXPECT_EQ(ParseLevel("easy"), Level::Easy);
  EXPECT_EQ(ParseLevel("hard"), std::nullopt);
  EXPECT_STREQ(LevelName(Level::Normal), "normal");
  // Every level in either seat plays whole games to the end: no step it
  // takes is refused.
  for (Level one : {Level::Easy, Level::Expert})
    for (int seat : {1, 2}) {
      PlayerConfig c;
      c.level = one;
      c.search.bidSamples = c.search.playSamples = 10;
      GameSetup setup;
      setup.recordEffects = false;
      setup.seed = 5;
      Game game(setup);
      ComputerSeatOne seat1(seat == 1 ? c : PlayerConfig{});
      SeatTwoComputer seat2(seat == 2 ? c : PlayerConfig{});
      for (int g = 0; g < 3; ++g) {
        game.NewGame();
        long steps = 0;
        for (; game.Running() && steps < 20000; ++steps) {
          if (game.SeatOneToAct() != SeatOneTurn::None)
            seat1.PhaseStep(game);
          else
            seat2.PhaseStep(game);
        }
        EXPECT_FALSE(game.Running()) << LevelName(one) << " in seat " << seat;
      }
    }
}

}  // namespace
}  // namespace quarlo
