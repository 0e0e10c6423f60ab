// Password guessing against one nick, from any number of addresses: beyond
// ten wrong passwords within a minute the nick's checks are refused without
// being made, for a minute at most.
#include <gtest/gtest.h>

#include "online/reply_reader.h"
#include "server/password_guard.h"
#include "server_fixture.h"

namespace quarlo::server::testing {
namespace {

std::string SignIn(TestServer& server, const std::string& from, const std::string& nick, const std::string& pw) {
  // Sends a sign-in for nick and pw as though it came from the address from.
  return server.PostFrom(from, "/account", "nick=" + nick + "&pw=" + pw + "&label0=0");
}

TEST(PasswordGuessTest, TenWrongPasswordsLockTheNickWhateverTheAddress) {
  TestServer server;
  server.Start();
  server.CreateAccount("Ann", "secret1");
  server.CreateAccount("Bob", "secret1");
  for (int i = 0; i < 10; ++i) {
    const std::string from = "127.0.0." + std::to_string(2 + i);
    EXPECT_EQ(SignIn(server, from, "Ann", "guess" + std::to_string(i)), "no");
  }
  EXPECT_EQ(SignIn(server, "127.0.0.20", "Ann", "secret1"), "no") << "locked, even for the right password";
  EXPECT_EQ(server.Post("/account", "nick=Ann&pw=secret1&labelinfosave=0&namei=Eve"), "no")
      << "every password check of the nick";
  EXPECT_NE(SignIn(server, "127.0.0.20", "Bob", "secret1"), "no") << "other nicks are not touched";
}

TEST(PasswordGuessTest, TheLockLastsAMinuteAtMost) {
  PasswordGuard guard;
  const auto t0 = PasswordGuard::Clock::now();
  // The failures come one second apart, from t0 on, and each check before them is allowed.
  for (int i = 0; i < PasswordGuard::kMaxFailures; ++i) {
    EXPECT_TRUE(guard.MayCheck("Ann", t0 + std::chrono::seconds(i)));
    guard.Failed("Ann", t0 + std::chrono::seconds(i));
  }
  EXPECT_FALSE(guard.MayCheck("ANN", t0 + std::chrono::seconds(30))) << "nicks compare without case";
  EXPECT_TRUE(guard.MayCheck("Bob", t0 + std::chrono::seconds(30)));
  // At 60 s, the failure made at t0 is a minute old, so one fewer failure is counted and a check
  // is allowed.
  EXPECT_TRUE(guard.MayCheck("Ann", t0 + std::chrono::seconds(60))) << "the oldest failure has aged out";
  guard.Failed("Ann", t0 + std::chrono::seconds(60));
  // The new failure at 60 s brings the count back to the limit, so a check half a second later is
  // refused.
  EXPECT_FALSE(guard.MayCheck("Ann", t0 + std::chrono::milliseconds(60500)));
  // At 121 s, every failure, the one at 60 s included, is more than a minute old.
  EXPECT_TRUE(guard.MayCheck("Ann", t0 + std::chrono::seconds(121)));
}

}  // namespace
}  // namespace quarlo::server::testing
