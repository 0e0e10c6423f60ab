// World score tables, the chat board and the statistics counters.
#include <gtest/gtest.h>

#include "online/reply_reader.h"
#include "server_fixture.h"

namespace quarlo::server::testing {
namespace {

// Each test starts its own server, so every table starts empty.
class RankingTest : public ::testing::Test {
 protected:
  void SetUp() override { server.Start(); }

  // The body ends with "*" right after R10; the check on field 10 below shows that the "*" is
  // stripped from the value.
  std::string Submit(int gid, const std::string& nick, int score, const std::string& r9 = "#",
                     const std::string& r10 = "#", const std::string& city = "Moscow") {
    return server.Post("/ranking", "gid=" + std::to_string(gid) + "&nick=" + nick + "&city=" + city +
                                       "&country=1-001&score=" + std::to_string(score) +
                                       "&R7=M&R8=5.7f&R9=" + r9 + "&R10=" + r10 + "*");
  }
  // Posting only gid returns the table as records; in the checks below field 1 is the place, 3 the
  // score, 4 the nick, 5 the country, 6 the city and 7 to 10 R7 to R10.
  std::vector<ReplyFields> Table(int gid) {
    return ReplyRecordList(server.PostList("/ranking", {{"gid", std::to_string(gid)}}));
  }

  TestServer server;
};

TEST_F(RankingTest, ScoresReadBackInOrderWithThePlaceReached) {
  // The reply number is the place the entry reached.
  EXPECT_EQ(ReplyNumber(Submit(80, "Ann", 120)), 1);
  EXPECT_EQ(ReplyNumber(Submit(80, "Bob", 300)), 1);
  // Bob's 300 is first and Cid ties Ann's 120, so Cid is placed after Ann, third.
  EXPECT_EQ(ReplyNumber(Submit(80, "Cid", 120)), 3) << "a tie goes after the earlier row";
  EXPECT_EQ(ReplyNumber(Submit(80, "Dan", -40)), 4);
  // The account table takes the cycle an account closed, with its password.
  server.CreateAccount("Eve", "secret1");
  int cycle = 0;
  // Eve's score is the sum of twenty rated games played with her account; the post for table 380
  // carries her password.
  for (int game = 0; game < 20; ++game) {
    const std::optional<int> g = server.PlayRatedGame("Eve", "secret1");
    ASSERT_TRUE(g);
    cycle += *g;
  }
  EXPECT_EQ(ReplyNumber(server.Post("/ranking", "gid=380&nick=Eve&city=Moscow&country=France&score=" +
                                                 std::to_string(cycle) + "&R7=W&R8=5.7f&R9=#&R10=#*&pw=secret1")),
            1)
      << "tables are separate";

  const auto rows = Table(80);
  ASSERT_EQ(rows.size(), 4u);
  const char* order[] = {"Bob", "Ann", "Cid", "Dan"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i][1], std::to_string(i + 1));
    EXPECT_EQ(rows[i][4], order[i]);
  }
  EXPECT_EQ(rows[0][3], "300");
  EXPECT_EQ(rows[0][5], "1-001");
  EXPECT_EQ(rows[0][6], "Moscow");
  EXPECT_EQ(rows[0][7], "M");
  EXPECT_EQ(rows[0][8], "5.7f");
  EXPECT_EQ(rows[0][9], "#");
  EXPECT_EQ(rows[0][10], "#") << "the closing * of the body is not part of R10";

  // rgid asks for the number of rows: 4 in table 80 and 0 in the untouched table 180.
  EXPECT_EQ(ReplyNumber(server.PostList("/ranking", {{"rgid", "80"}})), 4);
  EXPECT_EQ(ReplyNumber(server.PostList("/ranking", {{"rgid", "180"}})), 0);
  EXPECT_TRUE(Table(180).empty());
}

TEST_F(RankingTest, TopTenAndNeighbourhood) {
  // P1 to P14 score 10 to 140, so the top ten are P14 down to P5.
  for (int i = 1; i <= 14; ++i) Submit(80, "P" + std::to_string(i), i * 10);
  EXPECT_EQ(Table(80).size(), 10u);
  // P5 has 50 points: place 10 of 14.
  const auto near = ReplyRecordList(server.Post("/ranking", "gid=80&nick=P5&city=Moscow"));
  ASSERT_EQ(near.size(), 5u);
  EXPECT_EQ(near[0][1], "8");
  EXPECT_EQ(near[2][4], "P5");
  EXPECT_EQ(near[2][1], "10");
  EXPECT_EQ(near[4][1], "12");
  // A nick with no row gives an empty list.
  EXPECT_TRUE(ReplyRecordList(server.Post("/ranking", "gid=80&nick=Nobody&city=Moscow")).empty());
}

TEST_F(RankingTest, BadSubmissionsAreRefused) {
  EXPECT_FALSE(ReplyNumber(Submit(81, "Ann", 10))) << "unknown table";
  EXPECT_FALSE(ReplyNumber(Submit(80, "A", 10))) << "nick too short";
  EXPECT_FALSE(ReplyNumber(Submit(80, "Ann", 5000))) << "more than a cycle can score";
  EXPECT_FALSE(ReplyNumber(Submit(80, "Ann", 10, "#", "#", "New York"))) << "space in the city";
  // None of the refused entries was stored.
  EXPECT_EQ(ReplyNumber(server.PostList("/ranking", {{"rgid", "80"}})), 0);
}

TEST_F(RankingTest, ChatMessagesAreNumberedRowsOfTable100) {
  const std::string stamp = "12:30:00_01.02.2024_Quarlo";
  // In table 100 the score is the message number, R9 the stamp and R10 the text.
  EXPECT_TRUE(ReplyNumber(Submit(100, "Ann", 1, stamp, "Hi_all_:)")));
  // The program sends the newest number + 1; two writers that read the same
  // board still get distinct numbers.
  EXPECT_TRUE(ReplyNumber(Submit(100, "Bob", 2, stamp, "first")));
  // Cid also sent 2 but is stored as 3, and rows come back newest first.
  EXPECT_TRUE(ReplyNumber(Submit(100, "Cid", 2, stamp, "second")));
  const auto rows = Table(100);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][3], "3");
  EXPECT_EQ(rows[0][4], "Cid");
  EXPECT_EQ(rows[0][10], "second");
  EXPECT_EQ(rows[1][3], "2");
  EXPECT_EQ(rows[2][3], "1");
  EXPECT_EQ(rows[2][9], stamp);
  EXPECT_EQ(rows[2][10], "Hi_all_:)");
  std::string long_text(81, 'a');
  // An 81-character text is refused.
  EXPECT_FALSE(ReplyNumber(Submit(100, "Ann", 4, stamp, long_text)));
}

TEST_F(RankingTest, StatisticsCounters) {
  // read returns the first statistics record of table 80, or an empty record when there is none.
  auto read = [&] {
    const auto rows = ReplyRecordList(server.PostList("/statistics", {{"gid", "80"}}));
    return rows.empty() ? ReplyFields{} : rows[0];
  };
  auto fresh = read();
  // A fresh record has 20 fields, with counters at "0" and the name field at "#".
  ASSERT_EQ(fresh.size(), 20u);
  EXPECT_EQ(fresh[1], "0");
  EXPECT_EQ(fresh[4], "#");

  EXPECT_TRUE(ReplyHasToken(server.Post("/statistics", "gid=80&stat1=1&stat2=1"), "ok"));
  EXPECT_TRUE(ReplyHasToken(server.Post("/statistics", "gid=80&stat1=1&stat2=0"), "ok"));
  EXPECT_TRUE(ReplyHasToken(server.Post("/statistics", "gid=80&stat3=1&stat4=Ann"), "ok"));
  EXPECT_TRUE(ReplyHasToken(
      server.Post("/statistics", "gid=80&R1=1&R2=0&R3=30&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"), "ok"));
  // An 8:0 game (a two-point deal taken at 6:0) is the largest result.
  EXPECT_TRUE(ReplyHasToken(
      server.Post("/statistics", "gid=80&R1=1&R2=1&R3=0&R4=80&R5=0&R6=1&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"), "ok"));
  // R4 = 81 is one more than the 80 allowed, so the answer is "no".
  EXPECT_TRUE(ReplyHasToken(server.Post("/statistics", "gid=80&R1=1&R4=81"), "no"));
  EXPECT_TRUE(ReplyHasToken(server.Post("/statistics", "gid=80&stat1=5&stat2=0"), "no"));
  EXPECT_TRUE(ReplyHasToken(server.Post("/statistics", "gid=80&R1=-1"), "no"));
  // Table 180 counts on its own and leaves table 80's numbers unchanged.
  EXPECT_TRUE(ReplyHasToken(server.Post("/statistics", "gid=180&stat1=1&stat2=1"), "ok"));

  const auto s = read();
  ASSERT_EQ(s.size(), 20u);
  // The sums of the accepted posts only: stat1 is counted twice, stat2 gives 1 + 0, stat3 gives 1
  // and stat4 "Ann", then R1 gives 2, R2 gives 1, R3 gives 30, R4 gives 80, R5 gives 0 and R6
  // gives 1. Index 0 is unused.
  const char* expected[] = {"", "2", "1", "1", "Ann", "2", "1", "30", "80", "0", "1"};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(s[i], expected[i]) << "field " << i;
}

}  // namespace
}  // namespace quarlo::server::testing
