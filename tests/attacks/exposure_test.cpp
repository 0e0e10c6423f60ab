// What the server hands out to anybody: the service directory cannot be
// pointed elsewhere by a request, and the table list names no player's
// address.
#include <gtest/gtest.h>

#include "online/reply_reader.h"
#include "records/address_cipher.h"
#include "tournament_fixture.h"

namespace quarlo::server::testing {
namespace {

std::string DirectoryAccount(const std::string& text) {
  const auto at = text.find("AccPath=");
  const auto end = text.find('#', at);
  return DecipherAddress(text.substr(at + 8, end - at - 8)).value_or("");
}

TEST(ExposureTest, TheDirectoryIgnoresTheHostHeader) {
  TestServer server;
  server.Start();
  auto client = server.Client();
  const auto res = client.Get("/directory.txt", {{"Host", "evil.example.org:80"}});
  ASSERT_TRUE(res);
  EXPECT_EQ(DirectoryAccount(res->body), "http://127.0.0.1:" + std::to_string(server.port()) + "/account");
}

TEST(ExposureTest, TheTableListNamesNoPlayersAddress) {
  TestServer server;
  server.Start();
  server.CreateAccount("Ann", "secret1");
  ASSERT_EQ(SetSeat(server, 2, 1, 1, "Ann"), "ok");
  const auto tables = ReplyRecordList(server.PostList("/tournament", {{"readtable10", "80"}, {"gid", "80"}}));
  ASSERT_EQ(tables.size(), 10u);
  EXPECT_EQ(tables[1][7], "Ann");
  EXPECT_EQ(tables[1][14], "X");
  EXPECT_EQ(tables[1][22], "X");
}

}  // namespace
}  // namespace quarlo::server::testing
