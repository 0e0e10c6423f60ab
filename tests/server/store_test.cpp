// The store under the services: texts in the program's encoding, nicks
// compared without Latin case, and (on PostgreSQL) two server processes on
// one database acting as one service.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "online/reply_reader.h"
#include "server_fixture.h"

namespace quarlo::server::testing {
namespace {

TEST(StoreTest, TextsKeepTheirBytesAndNicksIgnoreLatinCase) {
  TestServer server;
  server.Start();
  const std::string cyrillic = "\xC0\xED\xFF\xA8\xB8";  // Windows-1251 letters
  EXPECT_TRUE(ReplyHasToken(server.CreateAccount(cyrillic, "secret1", "\xCC\xEE\xF1\xEA\xE2\xE0"), "ok"));
  EXPECT_TRUE(ReplyHasToken(server.CreateAccount("Ann", "secret1"), "ok"));
  EXPECT_TRUE(ReplyHasToken(server.CreateAccount("aNN", "secret1"), "is"));
  const auto signed_in = ReplyRecord(server.PostList("/account", {{"nick", cyrillic}, {"pw", "secret1"}, {"label0", "0"}}));
  ASSERT_TRUE(signed_in);
  EXPECT_EQ((*signed_in)[1], "\xCC\xEE\xF1\xEA\xE2\xE0");
  EXPECT_FALSE(ReplyHasToken(server.PostList("/account", {{"nick", "ANN"}, {"pw", "secret1"}, {"label0", "0"}}), "no"));

  server.Post("/account", "nick=" + cyrillic + "&pw=secret1&labelinfosave=0&namei=\xCF\xE5\xF2\xF0&about=caf\xE9 \x98");
  const auto card = ReplyRecord(server.PostList("/account", {{"nick", cyrillic}, {"labelinforead", "0"}}), '~');
  ASSERT_TRUE(card);
  EXPECT_EQ((*card)[1], "\xCF\xE5\xF2\xF0");
  // 0x98 is the one byte without a letter; PostgreSQL keeps a "?" there.
  EXPECT_TRUE((*card)[3] == "caf\xE9 \x98" || (*card)[3] == "caf\xE9 ?") << (*card)[3];
}

class SharedDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ScratchPostgres::Configured()) GTEST_SKIP() << "several processes share only a PostgreSQL database";
    one.Start();
    two.options.db_path = one.options.db_path;
    two.options.tables = false;  // the tables belong to one process
    two.Start();
  }
  TestServer one, two;
};

TEST_F(SharedDatabaseTest, AnAccountMadeThroughOneSignsInThroughTheOther) {
  EXPECT_TRUE(ReplyHasToken(one.CreateAccount("Ann", "secret1"), "ok"));
  EXPECT_TRUE(ReplyHasToken(two.CreateAccount("ANN", "other1"), "is"));
  EXPECT_FALSE(ReplyHasToken(two.PostList("/account", {{"nick", "Ann"}, {"pw", "secret1"}, {"label0", "0"}}), "no"));
  EXPECT_TRUE(ReplyHasToken(two.PostList("/account", {{"nick", "Ann"}, {"pw", "wrong1"}, {"label0", "0"}}), "no"));
  int status = 0;
  two.PostList("/tournament", {{"readtable10", "80"}, {"gid", "80"}}, &status);
  EXPECT_EQ(status, 503) << "seats are taken where the relay runs";
}

TEST_F(SharedDatabaseTest, ChatNumbersStayUniqueAndCachedTablesFollowTheOtherProcess) {
  // Both processes cache the board; each must see the other's messages.
  EXPECT_EQ(ReplyRecordList(one.PostList("/ranking", {{"gid", "100"}})).size(), 0u);
  EXPECT_EQ(ReplyRecordList(two.PostList("/ranking", {{"gid", "100"}})).size(), 0u);

  constexpr int kWriters = 4, kMessages = 15;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      TestServer& server = w % 2 ? two : one;
      for (int m = 0; m < kMessages; ++m) {
        server.Post("/ranking", "gid=100&nick=W" + std::to_string(w) + "&city=Paris&country=1-015&score=1"
                                "&R7=W&R8=5.7f&R9=t&R10=m" + std::to_string(m) + "*");
      }
    });
  }
  for (auto& t : writers) t.join();

  EXPECT_EQ(ReplyNumber(one.PostList("/ranking", {{"rgid", "100"}})), kWriters * kMessages);
  auto store = Store::Open(one.options.db_path, 1);
  ASSERT_TRUE(store) << store.error();
  auto db = (*store)->Acquire();
  const auto numbers = db->Query("SELECT score FROM scores WHERE gid = 100");
  std::set<std::int64_t> distinct;
  for (const auto& row : numbers) distinct.insert(AsInt(row[0]));
  EXPECT_EQ(distinct.size(), numbers.size()) << "a message number was handed out twice";
  EXPECT_EQ(*distinct.rbegin(), kWriters * kMessages);

  // The other process's cached board gives way to the new messages (the
  // change is announced on commit and arrives within moments).
  std::string top;
  for (int i = 0; i < 100; ++i) {
    const auto rows = ReplyRecordList(two.PostList("/ranking", {{"gid", "100"}}));
    top = rows.empty() ? "" : rows[0][3];
    if (top == std::to_string(kWriters * kMessages)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(top, std::to_string(kWriters * kMessages));
}

}  // namespace
}  // namespace quarlo::server::testing
