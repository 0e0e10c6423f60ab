// The game record takes the steps of a rated game only: a pre-charge of one
// game, then the settlement of that game with the result its steps replay
// to. Anything else is refused even with the right password.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "net/game_replay.h"
#include "online/rated_record.h"
#include "online/reply_reader.h"
#include "online/web_request.h"
#include "server_fixture.h"

namespace quarlo::server::testing {
namespace {

// Each test gets a started server with the accounts Ann and Bob, both with the password secret1;
// Read and Write act as Ann unless another nick is passed.
class GameRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Start();
    server.CreateAccount("Ann", "secret1");
    server.CreateAccount("Bob", "secret1");
  }
  // value() throws when the reply cannot be read as a game record, which fails the test rather
  // than going on with a default record.
  GameRecord Read(const std::string& nick = "Ann") {
    return ReadGameRecordReply(server.PostList("/account", ReadGameRecordRequest(nick, "secret1").fields)).value();
  }
  // Returns the raw reply: "ok" or "no", or for a pre-charge the text that PrechargeSeed reads the
  // game's seed from.
  std::string Write(const GameRecord& r, const std::string& nick = "Ann") {
    return server.Post("/account", FormBody(WriteGameRecordRequest(nick, "secret1", r).fields));
  }
  TestServer server;
};

TEST_F(GameRecordTest, AnInventedRatingIsRefused) {
  GameRecord forged = Read();
  // A counted game with an enormous rating, sent with no pre-charge before it.
  forged.kon = 1;
  forged.rating = 1000000;
  EXPECT_EQ(Write(forged), "no");
  // A real rated game by Bob, so the list queried next has a row that the forged record would have
  // had to compete with.
  ASSERT_TRUE(server.PlayRatedGame("Bob", "secret1", 10));
  // Field 2 of each row is the nick; only Bob's row may be there.
  const auto best = ReplyRecordList(server.PostList("/account", {{"crdqv2kon", "0"}}));
  ASSERT_EQ(best.size(), 1u) << "Ann never played a counted game";
  EXPECT_EQ(best[0][2], "Bob");
  EXPECT_EQ(Read().kon, 0);
}

TEST_F(GameRecordTest, OnlyThePrechargeAndItsSettlementAreTaken) {
  const GameRecord start = Read();
  // Each candidate steps past a single pre-charge: one raises the game count by two, the other
  // also changes konL.
  GameRecord twoGames = PrechargeRecord(start);
  twoGames.kon += 1;
  GameRecord keptCycle = PrechargeRecord(start);
  keptCycle.konL = 5;
  EXPECT_EQ(Write(twoGames), "no");
  EXPECT_EQ(Write(keptCycle), "no");
  EXPECT_EQ(server.Settle("Ann", "secret1", start, 30, 1, "2t000"), "no") << "nothing to settle yet";

  // The first pre-charge that is taken answers with the seed of the game it charges.
  const std::optional<std::uint64_t> seed = PrechargeSeed(Write(PrechargeRecord(start)));
  ASSERT_TRUE(seed);
  // The same pre-charge sent again gets the same seed and charges nothing more, so kon stays at 1
  // below.
  EXPECT_EQ(PrechargeSeed(Write(PrechargeRecord(start))), seed) << "a repeated write whose answer was lost";
  const GameRecord charged = Read();
  EXPECT_EQ(charged.kon, 1);
  const RecordedGame game = GameNear(*seed, start.konL, 30);
  // Each claimed result is refused; the test relies on none of them being the result that the
  // game's steps replay to.
  for (int g : {90, 15, -90, 1000})
    EXPECT_EQ(server.Settle("Ann", "secret1", start, g, *seed, game.steps), "no") << g;
  // A settlement that is right in every field but best.
  GameRecord raisedBest = SettlementRecord(charged, start, game.result);
  raisedBest.best = 500;
  EXPECT_EQ(server.Post("/account",
                        FormBody(SettleGameRecordRequest("Ann", "secret1", raisedBest, *seed, game.steps).fields)),
            "no");
  ASSERT_EQ(server.Settle("Ann", "secret1", start, game.result, *seed, game.steps), "ok");
  // The expected rating is the mean of the counted games plus kon/20: one game with result r gives
  // r + 0.05.
  EXPECT_NEAR(Read().rating, game.result + 0.05, 1e-6);
  // The settlement just taken cannot be sent a second time.
  EXPECT_EQ(server.Settle("Ann", "secret1", start, game.result, *seed, game.steps), "no") << "one settlement per game";
}

// Settlements a dishonest client could send instead of the game it played:
// each is refused and the pre-charge, a loss by 70, stays.
TEST_F(GameRecordTest, ASettlementIsTakenOnlyWhenItsStepsReplayToItsResult) {
  GameRecord start;
  // Fills start with the record as it was before the charge and returns the seed of the charged
  // game.
  const std::optional<std::uint64_t> seed = server.Precharge("Ann", "secret1", &start);
  ASSERT_TRUE(seed);
  const RecordedGame honest = PlayGameAgainstComputer(*seed, start.konL);
  // value() fails the test if the honest step text cannot be parsed.
  std::vector<ReplayStep> steps = ReadSteps(honest.steps).value();
  // Turns a list of steps back into text, in the form the server reads.
  auto text = [](const std::vector<ReplayStep>& list) {
    std::string out;
    for (const ReplayStep& s : list) out += StepText(s).value();
    return out;
  };
  // Seat 1's first card swapped for another card it may play: legal, but
  // not the computer's choice.
  std::vector<ReplayStep> otherCard = steps;
  {
    // Replays the honest game and, at the first Play step by seat 1, tries the other hand places
    // on a copy of the current position; the first one TakeStep accepts replaces the played place.
    GameReplay replay = GameReplay::AgainstComputer(*seed, start.konL);
    bool swapped = false;
    for (std::size_t i = 0; i < steps.size() && !swapped; ++i) {
      if (steps[i].player == 1 && steps[i].move.kind == MoveKind::Play)
        for (int place = 1; place <= kHandPlaces && !swapped; ++place) {
          Game probe = replay.CurrentGame();
          if (place != steps[i].move.place && TakeStep(probe, 1, {MoveKind::Play, place})) {
            otherCard[i].move.place = place;
            swapped = true;
          }
        }
      // Each honest step is applied after the probe, so that the replay always stands at the
      // position of step i.
      ASSERT_TRUE(replay.Step(steps[i]));
    }
    // The honest game must contain a seat-1 play that has another legal card.
    ASSERT_TRUE(swapped);
  }
  std::vector<ReplayStep> seatTwoCheats = steps;  // a card seat 2 does not hold
  for (ReplayStep& s : seatTwoCheats)
    if (s.player == 2 && s.move.kind == MoveKind::Play) {
      s.move.place = 6;
      break;
    }
  // A result that is not the honest one: honest 30 gives 40, and honest 80 gives 70.
  const int other = honest.result == 80 ? 70 : honest.result + 10;
  const struct {
    const char* what;
    int g;
    std::uint64_t seed;
    std::string steps;
    bool withSteps;
  } forged[] = {
      {"no steps", honest.result, *seed, "", false},
      {"empty steps", honest.result, *seed, "", true},
      {"a result that differs from the replay", other, *seed, honest.steps, true},
      {"an 8:0 claimed for a game that was not", 80, *seed, honest.steps, true},
      {"steps that stop before the end", honest.result, *seed, text({steps.begin(), steps.end() - 3}), true},
      {"seat 1 steps the computer would not take", honest.result, *seed, text(otherCard), true},
      {"a card seat 2 does not hold", honest.result, *seed, text(seatTwoCheats), true},
      {"another game's seed", honest.result, *seed + 1, honest.steps, true},
      {"unreadable steps", honest.result, *seed, honest.steps + "9x", true},
      {"steps beyond any game", honest.result, *seed, std::string(kLongestStepsText + 5, '2'), true},
  };
  for (const auto& f : forged) {
    // Skips a claim that equals the honest settlement, such as the 8:0 entry when the honest game
    // really ended 80; otherwise the settlement would be spent here.
    if (f.g == honest.result && f.withSteps && f.steps == honest.steps && f.seed == *seed) continue;
    const GameRecord now = Read();
    // Built from the current record, so that only the claimed result and the steps differ from an
    // honest settlement.
    const GameRecord claimed = SettlementRecord(now, start, f.g);
    const std::string reply =
        f.withSteps ? server.Post("/account", FormBody(SettleGameRecordRequest("Ann", "secret1", claimed, f.seed, f.steps).fields))
                    : Write(claimed);
    EXPECT_EQ(reply, "no") << f.what;
    // The pre-charge stands alone: -70 + 1/20 = -69.95.
    EXPECT_NEAR(Read().rating, -69.95, 1e-9) << f.what;
  }
  // After every refusal, the honest settlement is still open and is taken.
  EXPECT_EQ(server.Settle("Ann", "secret1", start, honest.result, *seed, honest.steps), "ok");
  EXPECT_NEAR(Read().rating, honest.result + 0.05, 1e-6);
}

TEST_F(GameRecordTest, AnAbandonedGameStaysALossAndTheTwentiethClosesTheCycle) {
  GameRecord start;
  ASSERT_TRUE(server.Precharge("Ann", "secret1", &start));  // the program stopped here
  GameRecord abandoned;
  const std::optional<std::uint64_t> seed = server.Precharge("Ann", "secret1", &abandoned);
  ASSERT_TRUE(seed);
  // The cycle is counted from the settled game only; the abandoned -70 counts toward the rating
  // but never toward cycle.
  const RecordedGame first = GameNear(*seed, abandoned.konL, 30);
  ASSERT_EQ(server.Settle("Ann", "secret1", abandoned, first.result, *seed, first.steps), "ok");
  GameRecord r = Read();
  EXPECT_EQ(r.kon, 2);
  EXPECT_NEAR(r.rating, (-70 + first.result) / 2.0 + 2 / 20.0, 1e-6);
  EXPECT_EQ(r.konL, 1);

  int cycle = first.result;
  // Nineteen more games make twenty settled games in the cycle, while kon also counts the
  // abandoned one, which gives 21.
  for (int game = 2; game <= 20; ++game) {
    const std::optional<int> g = server.PlayRatedGame("Ann", "secret1");
    ASSERT_TRUE(g) << game;
    cycle += *g;
  }
  r = Read();
  EXPECT_EQ(r.kon, 21);
  EXPECT_EQ(r.sessions, 1);
  // Closing the cycle resets konL and score, and best takes the cycle's sum, floored at 0.
  EXPECT_EQ(r.konL, 0);
  EXPECT_EQ(r.score, 0);
  EXPECT_EQ(r.best, std::max(0, cycle));
}

// The account table takes an account's cycle score only as the sum of the
// games it settled in the cycle it closed, and only once.
TEST_F(GameRecordTest, ACycleScoreIsTakenOnlyAsTheSumOfTheSettledGames) {
  // Submits a row to the account table, gid 380, with the claimed cycle score.
  auto submit = [&](int score, const std::string& nick = "Ann", const std::string& pw = "secret1") {
    return server.Post("/ranking", "gid=380&nick=" + nick + "&city=Paris&country=France&score=" +
                                       std::to_string(score) + "&R7=M&R8=5.7f&R9=#&R10=#*&pw=" + pw);
  };
  EXPECT_EQ(submit(1600), "no") << "no cycle played";
  int cycle = 0;
  for (int game = 1; game <= 20; ++game) {
    const std::optional<int> g = server.PlayRatedGame("Ann", "secret1", 40);
    ASSERT_TRUE(g) << game;
    cycle += *g;
    // After 19 games, the sum so far is refused, because the cycle is still open.
    if (game == 19) EXPECT_EQ(submit(cycle - *g), "no") << "the cycle is not closed yet";
  }
  EXPECT_EQ(submit(1600), "no");
  // A sum that is off by 10 from the settled games is refused.
  EXPECT_EQ(submit(cycle + 10), "no");
  EXPECT_EQ(submit(cycle, "Bob"), "no") << "Bob closed no cycle";
  EXPECT_EQ(submit(cycle, "Ann", "wrong1"), "no");
  EXPECT_EQ(ReplyNumber(submit(cycle)), 1);
  EXPECT_EQ(ReplyNumber(submit(cycle)), 1) << "a repeat whose answer was lost";
  EXPECT_EQ(ReplyRecordList(server.PostList("/ranking", {{"gid", "380"}})).size(), 1u) << "one row per cycle";
}

}  // namespace
}  // namespace quarlo::server::testing
