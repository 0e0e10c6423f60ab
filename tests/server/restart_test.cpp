// Everything the services keep survives a restart on the same database.
#include <gtest/gtest.h>

#include "online/reply_reader.h"
#include "relay_game.h"
#include "tournament_fixture.h"

namespace quarlo::server::testing {
namespace {

// Saves accounts, rated games, a card, ranking and statistics posts, and a finished relay game,
// then checks that each can be read back after Restart on the same database.
TEST(RestartTest, DataIsFoundAgainAfterARestart) {
  TestServer server;
  server.Start();
  server.CreateAccount("Ann", "secret1");
  server.CreateAccount("Bob", "secret1");
  // Sums the three game results so the totals read after the restart can be checked against it.
  int rated = 0;
  for (int game = 0; game < 3; ++game) {
    const std::optional<int> g = server.PlayRatedGame("Ann", "secret1");
    ASSERT_TRUE(g);
    rated += *g;
  }
  server.Post("/account", "nick=Ann&pw=secret1&labelinfosave=0&namei=Anna&about=Hello there");
  server.Post("/ranking", "gid=80&nick=Ann&city=Paris&country=1-015&score=300&R7=W&R8=5.7f&R9=#&R10=#*&pw=secret1");
  server.Post("/ranking",
              "gid=100&nick=Ann&city=Paris&country=1-015&score=1&R7=W&R8=5.7f&R9=t&R10=Hello*&pw=secret1");
  server.Post("/statistics", "gid=80&stat1=1&stat2=1");
  SetSeat(server, 1, 1, 1, "Ann");
  SetSeat(server, 1, 2, 1, "Bob");
  int ann_result = 0;
  {
    // The block closes both relay sockets before the restart.
    RelayClient one(server.table_port(1)), two(server.table_port(1));
    one.Send(Frame("connect1", 1));
    two.Send(Frame("connect2", 2));
    // Each seat must receive a 73-byte frame before the game is played.
    const auto deal = one.Receive(73);
    ASSERT_TRUE(deal && two.Receive(73));
    const PlayedGame played = PlayRelayGame(one, two, *deal);
    ASSERT_TRUE(played.finished);
    ann_result = played.seat1_result;
    // The server closes the connection once the game has finished.
    ASSERT_TRUE(one.ClosedByServer());
  }

  server.Restart();

  // "is" means the nick already exists, so the account survived the restart.
  EXPECT_TRUE(ReplyHasToken(server.CreateAccount("Ann", "other"), "is"));
  EXPECT_FALSE(ReplyHasToken(server.PostList("/account", {{"nick", "Ann"}, {"pw", "secret1"}, {"label0", "0"}}), "no"));
  const auto record = ReplyRecord(server.PostList("/account", {{"nick", "Ann"}, {"pw", "secret1"}, {"crdqv2best", "0"}}));
  ASSERT_TRUE(record);
  // For three games of 10 each, rated is 30: field 1 is "3", field 3 is about 10 + 0.15 = 10.15
  // and field 6 is "30".
  EXPECT_EQ((*record)[1], "3");
  EXPECT_NEAR(ReplyDecimal((*record)[3]), rated / 3.0 + 3.0 / 20, 1e-6);
  EXPECT_EQ((*record)[6], std::to_string(rated));
  const auto card = ReplyRecord(server.PostList("/account", {{"nick", "Ann"}, {"labelinforead", "0"}}), '~');
  ASSERT_TRUE(card);
  EXPECT_EQ((*card)[1], "Anna");
  EXPECT_EQ((*card)[3], "Hello there");
  const auto table = ReplyRecordList(server.PostList("/ranking", {{"gid", "80"}}));
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0][3], "300");
  // The stored message comes back as "Hello", without the trailing "*" that was posted.
  EXPECT_EQ(ReplyRecordList(server.PostList("/ranking", {{"gid", "100"}})).at(0)[10], "Hello");
  EXPECT_EQ(ReplyRecordList(server.PostList("/statistics", {{"gid", "80"}})).at(0)[1], "1");
  const auto standing = ReplyRecord(ReadStanding(server, "Bob"));
  ASSERT_TRUE(standing);
  // Bob's standing is the negative of Ann's relay result, with one game counted.
  EXPECT_EQ((*standing)[1], std::to_string(-ann_result));
  EXPECT_EQ((*standing)[2], "1");
  // Seats are live state of the relay: a restart frees every table.
  EXPECT_EQ(ReplyRecord(ReadSeat(server, 1, 1)).value()[1], "X");
}

TEST(RestartTest, NewerDatabaseIsRefused) {
  TestServer server;
  server.Start();
  server.Stop();
  {
    auto store = Store::Open(server.options.db_path, 1);
    ASSERT_TRUE(store);
    auto db = (*store)->Acquire();
    db->Run("UPDATE schema_version SET version = 99");
  }
  auto started = QuarloServer::Start(server.options, nullptr);
  ASSERT_FALSE(started);
  EXPECT_NE(started.error().find("newer"), std::string::npos) << started.error();
}

}  // namespace
}  // namespace quarlo::server::testing
