// Writes in the name of a nick that an account holds: seats, the world top
// ten, chat posts and likes need the account's password; a passport nick
// that no account holds still writes as before.
#include <gtest/gtest.h>

#include "online/reply_reader.h"
#include "tournament_fixture.h"

namespace quarlo::server::testing {
namespace {

class WritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Start();
    server.CreateAccount("Ann", "secret1");
  }
  std::string Submit(int gid, const std::string& nick, int score, const std::string& tail) {
    return server.Post("/ranking", "gid=" + std::to_string(gid) + "&nick=" + nick +
                                       "&city=Paris&country=1-015&score=" + std::to_string(score) +
                                       "&R7=W&R8=5.7f&R9=#&R10=Hi*" + tail);
  }
  std::size_t Rows(int gid) { return ReplyRecordList(server.PostList("/ranking", {{"gid", std::to_string(gid)}})).size(); }
  std::string Seat(int table, int seat) { return ReplyRecord(ReadSeat(server, table, seat)).value()[1]; }

  TestServer server;
};

TEST_F(WritesTest, SeatsTakeLeaveAndClearOnlyWithTheHoldersPassword) {
  for (const char* pw : {"", "wrong1"}) {
    EXPECT_EQ(SetSeat(server, 1, 1, 1, "Ann", pw), "no") << "take without the password: '" << pw << "'";
  }
  EXPECT_EQ(Seat(1, 1), "X");
  // Without the field at all, as before.
  EXPECT_EQ(server.Post("/tournament", "clienton1=0&gid=80&num=1&can=1&nick1=Ann&score1=0&kon1=0&rating1=0"
                                       "&country1=France&city1=Paris&sex1=M&ip1=X"),
            "no");

  server.CreateAccount("Bob", "other22");
  ASSERT_EQ(SetSeat(server, 1, 1, 1, "Ann"), "ok");
  // A seated nick is held by its owner alone: Bob's password frees nothing,
  // neither by leaving nor by the clean-up of a seat that never connected.
  for (int can : {2, 0}) {
    EXPECT_EQ(SetSeat(server, 1, 1, can, "X", "other22"), "no") << "can " << can;
    EXPECT_EQ(server.PostFrom("127.0.0.2", "/tournament", SeatBody(1, 1, can, "X", "other22")), "no") << can;
    EXPECT_EQ(server.PostFrom("127.0.0.2", "/tournament", SeatBody(1, 1, can, "X", "")), "no") << can;
  }
  EXPECT_EQ(Seat(1, 1), "Ann");
  EXPECT_EQ(SetSeat(server, 1, 1, 0, "X"), "ok") << "the owner clears her own seat";
  EXPECT_EQ(Seat(1, 1), "X");
}

TEST_F(WritesTest, InventedSeatRequestsHoldNoTable) {
  // Twenty players whose nicks the table list and the top ten publish.
  for (int n = 0; n < 20; ++n) server.CreateAccount("P" + std::to_string(n), "secret1");
  for (int table = 1; table <= 10; ++table) {
    for (int seat = 1; seat <= 2; ++seat) {
      const std::string nick = "P" + std::to_string(2 * (table - 1) + seat - 1);
      EXPECT_EQ(SetSeat(server, table, seat, 1, nick, "guess1"), "no");
    }
  }
  EXPECT_EQ(SetSeat(server, 10, 1, 1, "Ann"), "ok") << "every table stays open to its owners";
}

TEST_F(WritesTest, TopTenChatAndLikeUnderAnAccountsNickNeedItsPassword) {
  for (int gid : {80, 180, 380, 100}) {
    EXPECT_EQ(Submit(gid, "Ann", 1400, ""), "no") << gid;
    EXPECT_EQ(Submit(gid, "Ann", 1400, "&pw=wrong1"), "no") << gid;
    EXPECT_EQ(Rows(gid), 0u) << gid;
    // The account table takes only a cycle the account closed (the game
    // record's attack tests).
    if (gid != 380) EXPECT_EQ(ReplyNumber(Submit(gid, "Ann", 100, "&pw=secret1")), 1) << gid;
  }
  // A passport nick that no account holds writes as the program always did,
  // except on the table of rated account games.
  EXPECT_EQ(ReplyNumber(Submit(80, "Zed", 50, "")), 2);
  EXPECT_TRUE(ReplyNumber(Submit(100, "Zed", 1, "")));
  EXPECT_EQ(Submit(380, "Zed", 50, ""), "no");

  EXPECT_EQ(server.Post("/statistics", "gid=80&stat3=1&stat4=Ann"), "no");
  EXPECT_EQ(server.Post("/statistics", "gid=80&stat3=1&stat4=Ann&pw=wrong1"), "no");
  EXPECT_EQ(ReplyRecordList(server.PostList("/statistics", {{"gid", "80"}})).at(0)[3], "0");
  EXPECT_EQ(server.Post("/statistics", "gid=80&stat3=1&stat4=Ann&pw=secret1"), "ok");
  EXPECT_EQ(server.Post("/statistics", "gid=80&stat3=1&stat4=Zed"), "ok");
  EXPECT_EQ(ReplyRecordList(server.PostList("/statistics", {{"gid", "80"}})).at(0)[3], "2");
}

}  // namespace
}  // namespace quarlo::server::testing
