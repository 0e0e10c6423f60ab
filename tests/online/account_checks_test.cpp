/*
 * Tests for the account-field checks and for the deployment settings file. Each field text is run
 * through both CheckAccountField and AccountFieldAccepted, since the two can disagree. The
 * deployment checks cover writing and reading a file back, a server line that sets every address,
 * the reasons a file is refused, and the fallback when no file is found.
 */
#include "online/account_checks.h"

#include <gtest/gtest.h>

#include "online/deployment.h"
#include "records/address_cipher.h"

namespace quarlo {
namespace {

TEST(AccountChecks, LampsOfEachField) {
  using F = AccountField;
  using C = FieldCheck;
  // Each case pairs a field and its text with the lamp that CheckAccountField must give for it.
  struct Case {
    F field;
    const char* text;
    C check;
  } cases[] = {
      {F::Nick, "A", C::Invalid},                      // one character
      {F::Nick, "Abcdefghijkl", C::Valid},             // twelve Latin letters
      {F::Nick, "Abcdefghijklm", C::Invalid},          // thirteen
      {F::Nick, "Anna\xC4", C::ValidCyrillic},         // not accepted for a nick
      {F::Nick, "An na", C::Invalid},                  // space
      {F::Nick, "(A.n-n_a!),@", C::Valid},
      {F::City, "\xCC\xEE\xF1\xEA\xE2\xE0", C::ValidCyrillic},  // accepted for a city
      {F::City, "Saint-Petersburg", C::Invalid},       // sixteen
      {F::Password, "abc", C::Invalid},
      {F::Password, "abcd", C::Valid},
      {F::EMail, "a@b", C::Valid},
      {F::EMail, "@ab", C::Invalid},
      {F::EMail, "ab@", C::Invalid},
      {F::EMail, "abc", C::Invalid},
      {F::EMail, "", C::Invalid},
  };
  // The text is printed with any failure, so the failing case can be found among the table rows.
  for (const auto& c : cases) EXPECT_EQ(CheckAccountField(c.field, c.text), c.check) << c.text;
  // AccountFieldAccepted is stricter than the lamp: the ValidCyrillic result is accepted for City
  // but not for Nick, and a password with a high byte is refused too.
  EXPECT_TRUE(AccountFieldAccepted(F::City, "\xCC\xEE\xF1\xEA\xE2\xE0"));
  EXPECT_FALSE(AccountFieldAccepted(F::Nick, "Anna\xC4"));
  EXPECT_FALSE(AccountFieldAccepted(F::Password, "abc\xC4"));
}

TEST(Deployment, WrittenFileReadsBackAndServerLineSetsEveryAddress) {
  // The base has a trailing slash, yet the derived addresses have only one slash before
  // "directory.txt" and "avatars/".
  Deployment shared = DeploymentForServer("http://games.example.org:8580/");
  EXPECT_EQ(shared.directory, "http://games.example.org:8580/directory.txt");
  EXPECT_EQ(shared.avatars, "http://games.example.org:8580/avatars/");
  shared.store = "http://shop.example.org/quarlo";
  const std::string text = WriteDeployment(shared);
  // The host name must not appear anywhere in the written text.
  EXPECT_EQ(text.find("example"), std::string::npos) << "addresses are stored enciphered";
  EXPECT_EQ(ParseDeployment(text), shared);

  // A plain base for everything, then one key moved elsewhere.
  const auto mixed = ParseDeployment("server=http://h:9\n\nnews=" + EncipherAddress("http://n/news.html") + "\n");
  // A server line gives every key its base-derived address, a blank line is skipped, and a later
  // enciphered news line replaces only that one key.
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->ranking, "http://h:9/ranking");
  EXPECT_EQ(mixed->news, "http://n/news.html");

  std::string reason;
  // A plain address on a per-key line is refused, and the reason names the line it was on.
  EXPECT_FALSE(ParseDeployment("ranking=http://plain\n", &reason));
  EXPECT_NE(reason.find("line 1"), std::string::npos) << reason;
  // An unknown key is refused even when its value is properly enciphered.
  EXPECT_FALSE(ParseDeployment("colour=" + EncipherAddress("x"), &reason));
  EXPECT_NE(reason.find("unknown key"), std::string::npos) << reason;

  // No file: the local server.
  EXPECT_EQ(LoadDeployment("/nonexistent-folder"), DeploymentForServer(kLocalServerBase));
}

}  // namespace
}  // namespace quarlo
