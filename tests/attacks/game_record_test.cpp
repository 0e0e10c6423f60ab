// The game record takes the steps of a rated game only: a pre-charge of one
// game, then the settlement of that game with a possible result. Anything
// else is refused even with the right password.
#include <gtest/gtest.h>

#include "online/rated_record.h"
#include "online/reply_reader.h"
#include "online/web_request.h"
#include "server_fixture.h"

namespace quarlo::server::testing {
namespace {

class GameRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Start();
    server.CreateAccount("Ann", "secret1");
    server.CreateAccount("Bob", "secret1");
  }
  GameRecord Read(const std::string& nick = "Ann") {
    return ReadGameRecordReply(server.PostList("/account", ReadGameRecordRequest(nick, "secret1").fields)).value();
  }
  std::string Write(const GameRecord& r, const std::string& nick = "Ann") {
    return server.Post("/account", FormBody(WriteGameRecordRequest(nick, "secret1", r).fields));
  }
  TestServer server;
};

TEST_F(GameRecordTest, AnInventedRatingIsRefused) {
  GameRecord forged = Read();
  forged.kon = 1;
  forged.rating = 1000000;
  EXPECT_EQ(Write(forged), "no");
  ASSERT_TRUE(server.PlayRatedGame("Bob", "secret1", 10));
  const auto best = ReplyRecordList(server.PostList("/account", {{"crdqv2kon", "0"}}));
  ASSERT_EQ(best.size(), 1u) << "Ann never played a counted game";
  EXPECT_EQ(best[0][2], "Bob");
  EXPECT_EQ(Read().kon, 0);
}

TEST_F(GameRecordTest, OnlyThePrechargeAndItsSettlementAreTaken) {
  const GameRecord start = Read();
  GameRecord twoGames = PrechargeRecord(start);
  twoGames.kon += 1;
  GameRecord keptCycle = PrechargeRecord(start);
  keptCycle.konL = 5;
  EXPECT_EQ(Write(twoGames), "no");
  EXPECT_EQ(Write(keptCycle), "no");
  EXPECT_EQ(Write(SettlementRecord(start, start, 70)), "no") << "nothing to settle yet";

  ASSERT_EQ(Write(PrechargeRecord(start)), "ok");
  EXPECT_EQ(Write(PrechargeRecord(start)), "ok") << "a repeated write whose answer was lost";
  const GameRecord charged = Read();
  EXPECT_EQ(charged.kon, 1);
  for (int g : {90, 15, -90, 1000}) EXPECT_EQ(Write(SettlementRecord(charged, start, g)), "no") << g;
  GameRecord raisedBest = SettlementRecord(charged, start, 70);
  raisedBest.best = 500;
  EXPECT_EQ(Write(raisedBest), "no");
  ASSERT_EQ(Write(SettlementRecord(charged, start, 80)), "ok") << "8:0 is the largest game";
  EXPECT_NEAR(Read().rating, 80.05, 1e-6);
  EXPECT_EQ(Write(SettlementRecord(Read(), start, 80)), "no") << "one settlement per game";
}

TEST_F(GameRecordTest, AnAbandonedGameStaysALossAndTheTwentiethClosesTheCycle) {
  const GameRecord start = Read();
  ASSERT_EQ(Write(PrechargeRecord(start)), "ok");
  const GameRecord abandoned = Read();  // the program stopped here
  ASSERT_EQ(Write(PrechargeRecord(abandoned)), "ok");
  ASSERT_EQ(Write(SettlementRecord(Read(), abandoned, 30)), "ok");
  GameRecord r = Read();
  EXPECT_EQ(r.kon, 2);
  EXPECT_NEAR(r.rating, (-70 + 30) / 2.0 + 2 / 20.0, 1e-6);
  EXPECT_EQ(r.konL, 1);

  for (int game = 2; game <= 20; ++game) ASSERT_TRUE(server.PlayRatedGame("Ann", "secret1", 10)) << game;
  r = Read();
  EXPECT_EQ(r.kon, 21);
  EXPECT_EQ(r.sessions, 1);
  EXPECT_EQ(r.konL, 0);
  EXPECT_EQ(r.score, 0);
  EXPECT_EQ(r.best, 30 + 19 * 10);
}

}  // namespace
}  // namespace quarlo::server::testing
