// Games against the computer told again from their seed and steps: honest
// games prove their result, and a step changed anywhere is caught.
#include <gtest/gtest.h>

#include "engine/input_source.h"
#include "net/game_replay.h"

namespace quarlo {
namespace {

// value() throws std::bad_optional_access when ReadSteps refuses the text, so this is used only on
// texts that must parse.
std::vector<ReplayStep> Steps(const std::string& text) { return ReadSteps(text).value(); }

// The inverse of Steps: it joins each step's own text, and Text(Steps(x)) == x checks that the
// read-write round trip loses nothing.
std::string Text(const std::vector<ReplayStep>& steps) {
  std::string text;
  for (const ReplayStep& s : steps) text += StepText(s).value();
  return text;
}

TEST(GameReplay, HonestGamesReplayToTheirResult) {
  // Both parities of the player's game count: they decide who speaks first.
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    // Over seeds 1 to 30 this takes each of 0, 1 and 2 ten times, e.g. seed 4 gives 1 and seed 5
    // gives 2.
    const int played = static_cast<int>(seed % 3);
    SCOPED_TRACE(seed);
    const RecordedGame game = PlayGameAgainstComputer(seed, played);
    const ReplayVerdict verdict = ReplayGameAgainstComputer(seed, played, game.steps);
    ASSERT_TRUE(verdict.proven) << verdict.reason;
    EXPECT_EQ(verdict.result, game.result);
    // For an honest game, verdict.steps must equal the number of recorded steps, so none is
    // skipped or left over.
    EXPECT_EQ(verdict.steps, Steps(game.steps).size());
    EXPECT_EQ(Text(Steps(game.steps)), game.steps);
  }
}

TEST(GameReplay, AnyChangedStepIsRefused) {
  constexpr std::uint64_t seed = 7;
  const RecordedGame game = PlayGameAgainstComputer(seed, 0);
  const std::vector<ReplayStep> steps = Steps(game.steps);
  // The defaults match the recorded game (seed 7, played 0), so each case below changes only one
  // thing.
  auto refused = [&](const std::vector<ReplayStep>& forged, std::uint64_t s = 7, int played = 0) {
    return !ReplayGameAgainstComputer(s, played, Text(forged)).proven;
  };
  EXPECT_TRUE(refused({}));
  EXPECT_TRUE(refused(steps, seed + 1)) << "another seed deals other packs";
  EXPECT_TRUE(refused(steps, seed, 1)) << "the other player speaks first";
  // With the last step dropped, the game is not over, so nothing can be proven.
  EXPECT_TRUE(refused({steps.begin(), steps.end() - 1})) << "the game is not over";
  std::vector<ReplayStep> longer = steps;
  // A Collect added after the game ended must also be refused.
  longer.push_back({2, {MoveKind::Collect}});
  EXPECT_TRUE(refused(longer));

  // Every card swapped for another place: a legal card that is not the
  // computer's own for seat 1, one not held or not following suit for seat 2.
  GameReplay replay = GameReplay::AgainstComputer(seed, 0);
  int seatOneSwaps = 0, seatTwoSwaps = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].move.kind == MoveKind::Play) {
      for (int place = 1; place <= kHandPlaces; ++place) {
        std::vector<ReplayStep> forged = steps;
        forged[i].move.place = place;
        // The place is written into forged before this skip, which is harmless, since a skipped
        // copy is never used.
        if (place == steps[i].move.place) continue;
        // probe is a separate Game, so trying the forged move on it leaves the replay untouched.
        Game probe = replay.CurrentGame();
        const bool legal = TakeStep(probe, steps[i].player, forged[i].move);
        // A legal other card from seat 1 must be refused because the computer would not have
        // chosen it; for seat 2 only illegal cards are asserted, since a legal one just tells a
        // different game.
        if (steps[i].player == 1 && legal) {
          EXPECT_TRUE(refused(forged)) << "step " << i << " place " << place;
          ++seatOneSwaps;
        } else if (steps[i].player == 2 && !legal) {
          EXPECT_TRUE(refused(forged)) << "step " << i << " place " << place;
          ++seatTwoSwaps;
        }
      }
    }
    // ASSERT stops at once, because every later probe depends on the honest state.
    ASSERT_TRUE(replay.Step(steps[i])) << i;
  }
  // These counts show that both branches above really ran for this seed.
  EXPECT_GT(seatOneSwaps, 0) << "the computer had other legal cards somewhere";
  EXPECT_GT(seatTwoSwaps, 0);
}

TEST(GameReplay, ABidTheComputerWouldNotMakeIsRefused) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    const RecordedGame game = PlayGameAgainstComputer(seed, 0);
    std::vector<ReplayStep> steps = Steps(game.steps);
    for (std::size_t i = 0; i < steps.size(); ++i) {
      ReplayStep& step = steps[i];
      // Only seat 1's first-round words are changed: an OrderUp or a Pass.
      if (step.player != 1 || (step.move.kind != MoveKind::OrderUp && step.move.kind != MoveKind::Pass)) continue;
      // The other first-round word: still a legal bid, not the computer's.
      if (step.move.kind == MoveKind::OrderUp)
        step.move = {MoveKind::Pass, 1};
      else if (step.move.place == 1)
        step.move = {MoveKind::OrderUp};
      else
        continue;
      // Only a first-round pass (place 1) becomes an OrderUp; a second-round pass is left alone.
      const ReplayVerdict verdict = ReplayGameAgainstComputer(seed, 0, Text(steps));
      EXPECT_FALSE(verdict.proven);
      // The refusal must come at index i itself, not later when the game diverges.
      EXPECT_EQ(verdict.steps, i) << "refused at the changed bid itself";
      break;
    }
  }
}

TEST(GameReplay, TheStepsTextIsReadStrictly) {
  // Each step is a player digit and then the frame text; for example "1t630" is player 1
  // discarding place 3, and "2b" is a NextDeal.
  EXPECT_EQ(Steps("2t0001t1002t5001t6302t9002h1001h4002xslt2b1t3002t40\xF7"),
            (std::vector<ReplayStep>{{2, {MoveKind::Begin}},
                                     {1, {MoveKind::OrderUp}},
                                     {2, {MoveKind::TakeUp}},
                                     {1, {MoveKind::Discard, 3}},
                                     {2, {MoveKind::StartPlay}},
                                     {2, {MoveKind::Play, 1}},
                                     {1, {MoveKind::Play, 4}},
                                     {2, {MoveKind::Collect}},
                                     {2, {MoveKind::NextDeal}},
                                     {1, {MoveKind::Pass, 2}},
                                     {2, {MoveKind::NameTrump, 0, '\xF7'}}}));
  // An empty text reads as no steps, not as a failure.
  EXPECT_EQ(Steps(""), std::vector<ReplayStep>{});
  // Covered: player 3, a short frame, place 7, a bad suit byte, a lone digit, a space, a chat, a
  // trailing newline and extra bytes.
  for (const char* bad : {"3t100", "2t10", "2t700", "2h700", "2t40x", "2t6700", "2", "2bb", "2 t100", "2sabc",
                          "2t100\n", "2b73bytes", "2abort"})
    EXPECT_FALSE(ReadSteps(bad).has_value()) << bad;
  // Whole five-byte steps fill up to the limit; for a limit of 23, four steps (20 bytes) fit and a
  // fifth would exceed it.
  std::string longest;
  while (longest.size() + 5 <= kLongestStepsText) longest += "2t200";
  EXPECT_TRUE(ReadSteps(longest).has_value());
  EXPECT_FALSE(ReadSteps(longest + "2t200").has_value());
}

}  // namespace
}  // namespace quarlo
