// Look-alike nicks: an account's nick in another case, in either alphabet,
// is the same account; a nick mixing alphabets gets no account at all.
#include <gtest/gtest.h>

#include "online/reply_reader.h"
#include "server_fixture.h"

namespace quarlo::server::testing {
namespace {

// Windows-1251 bytes.
const std::string kUpperAlisa = "\xC0\xCB\xC8\xD1\xC0";  // АЛИСА
const std::string kLowerAlisa = "\xE0\xEB\xE8\xF1\xE0";  // алиса
const std::string kCyrillicA = "\xE0";                   // а, which looks like a

TEST(NicksTest, CaseAndAlphabetsMakeNoSecondAccount) {
  TestServer server;
  server.Start();
  EXPECT_EQ(server.CreateAccount("alice", "secret1"), "ok");
  EXPECT_EQ(server.CreateAccount(kCyrillicA + "lice", "secret1"), "no") << "Latin and Cyrillic in one nick";
  EXPECT_EQ(server.CreateAccount("ALICE", "secret1"), "is");
  EXPECT_EQ(server.CreateAccount(kUpperAlisa, "secret1"), "ok");
  EXPECT_EQ(server.CreateAccount(kLowerAlisa, "secret1"), "is");
  EXPECT_NE(server.Post("/account", "nick=" + kLowerAlisa + "&pw=secret1&label0=0"), "no")
      << "the account signs in in either case";
  EXPECT_EQ(ReplyNumber(server.Post("/account", "label1=0")), 2);

  // Writing under another case of an account's nick still needs its password.
  for (const std::string& nick : {std::string("ALICE"), kLowerAlisa}) {
    EXPECT_EQ(server.Post("/ranking", "gid=80&nick=" + nick + "&city=Paris&country=1-015&score=10&R7=W&R8=5.7f"
                                      "&R9=#&R10=#*"),
              "no");
    EXPECT_EQ(server.Post("/statistics", "gid=80&stat3=1&stat4=" + nick), "no");
  }
}

}  // namespace
}  // namespace quarlo::server::testing
