// A finished deal looked at again: the open hands, the best the player could
// have taken, and the decisions the search would have taken otherwise.
#include <gtest/gtest.h>

#include "engine/deal_review.h"
#include "engine/input_source.h"
#include "tests/engine/fixture.h"

namespace quarlo {
namespace {

// Seat 1 holds nothing; the player deals with four hearts and the jack
// turned: ordered up, it takes every trick whatever seat 1 does.
struct MarchDeal {
  Game game{[] {
    GameSetup s;
    s.packSource = [](Rng&) { return test::MakePack("9C TC 9S TS QD", "AH KH 9H AS KS", "JH"); };
    return s;
  }()};
  std::optional<Game> dealt;
  std::vector<DealStep> steps;

  MarchDeal() {
    game.NewGame();
    game.TakeEffects();
    dealt = game;
  }
  void Step(int player, Move move) {
    ASSERT_TRUE(TakeStep(game, player, move)) << player << " " << static_cast<int>(move.kind);
    steps.push_back({player, move});
  }
  // Seat 1 by Normal's rules until the player owes a step or the deal ends.
  void SeatOne() {
    while (const std::optional<Move> m = ComputerSeatOneMove(game)) Step(1, *m);
  }
};

TEST(DealReview, PassingAMarchIsTheDecisionToLookAt) {
  MarchDeal d;
  d.Step(2, {MoveKind::Begin});
  d.SeatOne();
  ASSERT_EQ(d.game.CurrentPhase(), Phase::Bid1Player2);
  d.Step(2, {MoveKind::Pass, 1});
  d.SeatOne();
  if (d.game.CurrentPhase() == Phase::Bid2Player2) d.Step(2, {MoveKind::Pass, 2});

  const DealReview r = ReviewDeal(*d.dealt, d.steps, 3);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(test::Text(r.dealt[2]), test::Text(d.dealt->Deal().hands[2]));
  EXPECT_EQ(r.turned, test::C("JH"));
  ASSERT_FALSE(r.differing.empty());
  const ReviewedDecision& first = r.differing.front();
  EXPECT_EQ(first.trick, 0);
  EXPECT_EQ(first.chosen.kind, MoveKind::Pass);
  EXPECT_EQ(first.expert.kind, MoveKind::OrderUp);
  // A march scores two; passing gives it away.
  EXPECT_GT(first.expertPoints, 1.5);
  EXPECT_GT(first.expertPoints, first.chosenPoints + 1.0);
}

TEST(DealReview, TheMarchPlayedOutHasNothingToLookAtAndItsBestIsFive) {
  MarchDeal d;
  d.Step(2, {MoveKind::Begin});
  d.SeatOne();
  d.Step(2, {MoveKind::OrderUp});
  d.Step(2, {MoveKind::TakeUp});
  ASSERT_EQ(d.game.CurrentPhase(), Phase::Discard);
  for (int place = 1; place <= kHandPlaces; ++place)
    if (d.game.Deal().hands[2].cards[place] == test::C("KS")) d.Step(2, {MoveKind::Discard, place});
  d.Step(2, {MoveKind::StartPlay});
  LevelPlayer expert(AtLevel(Level::Expert, 5));
  while (d.game.CurrentPhase() != Phase::DealOver && d.game.CurrentPhase() != Phase::GameOver) {
    d.SeatOne();
    if (const std::optional<Move> m = ChooseMove(expert, d.game, 2)) d.Step(2, *m);
    else if (d.game.CurrentPhase() == Phase::TrickDone) d.Step(2, {MoveKind::Collect});
  }
  const DealReview r = ReviewDeal(*d.dealt, d.steps, 3);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.trump, kHearts);
  EXPECT_EQ(r.bestTricks, 5);
  EXPECT_EQ(r.tricksTaken, 5);
  EXPECT_TRUE(r.differing.empty());

  // A step that does not fit the deal stops the replay where it is.
  std::vector<DealStep> wrong = d.steps;
  wrong.insert(wrong.begin() + 1, {1, {MoveKind::Play, 1}});
  EXPECT_FALSE(ReviewDeal(*d.dealt, wrong, 3).complete);
}

}  // namespace
}  // namespace quarlo

namespace quarlo {
namespace {

// Whatever the deal, each decision named is the card or bid the player took
// and differs from Expert's.
TEST(DealReview, TheDecisionsNamedAreThePlayersOwn) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    GameSetup s;
    s.seed = seed;
    Game game(s);
    game.NewGame();
    game.TakeEffects();
    const Game dealt = game;
    std::vector<DealStep> steps;
    std::vector<CardCode> played;  // by step
    auto step = [&](int player, Move m) {
      CardCode card = kNoCard;
      if (player == 2 && (m.kind == MoveKind::Play || m.kind == MoveKind::Discard)) card = game.Deal().hands[2].cards[m.place];
      ASSERT_TRUE(TakeStep(game, player, m));
      steps.push_back({player, m});
      played.push_back(card);
    };
    LevelPlayer easy(AtLevel(Level::Easy, seed));
    for (int guard = 0; guard < 100 && game.CurrentPhase() != Phase::DealOver && game.CurrentPhase() != Phase::GameOver; ++guard) {
      if (const auto m = ComputerSeatOneMove(game)) step(1, *m);
      else if (const auto m2 = ChooseMove(easy, game, 2)) step(2, *m2);
      else if (!game.State().dealBegun) step(2, {MoveKind::Begin});
      else if (game.CurrentPhase() == Phase::PickUp) step(2, {MoveKind::TakeUp});
      else if (game.CurrentPhase() == Phase::TrumpFixed) step(2, {MoveKind::StartPlay});
      else if (game.CurrentPhase() == Phase::TrickDone) step(2, {MoveKind::Collect});
    }
    const DealReview r = ReviewDeal(dealt, steps, seed);
    EXPECT_TRUE(r.complete);
    for (const ReviewedDecision& d : r.differing) {
      EXPECT_FALSE(d.chosen == d.expert) << seed;
      if (d.chosen.kind == MoveKind::Play || d.chosen.kind == MoveKind::Discard) {
        EXPECT_NE(d.chosenCard, d.expertCard) << seed << " " << CardText(d.chosenCard);
        bool found = false;
        for (CardCode c : played) found = found || c == d.chosenCard;
        EXPECT_TRUE(found) << seed << " " << CardText(d.chosenCard);
      }
      EXPECT_GT(d.expertPoints, d.chosenPoints);
    }
  }
}

}  // namespace
}  // namespace quarlo
