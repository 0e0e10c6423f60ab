#include "online/account_checks.h"

#include <gtest/gtest.h>


namespace quarlo {
namespace {

TEST(AccountChecks, LampsOfEachField) {
  using F = AccountField;
  using C = FieldCheck;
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
  for (const auto& c : cases) EXPECT_EQ(CheckAccountField(c.field, c.text), c.check) << c.text;
  EXPECT_TRUE(AccountFieldAccepted(F::City, "\xCC\xEE\xF1\xEA\xE2\xE0"));
  EXPECT_FALSE(AccountFieldAccepted(F::Nick, "Anna\xC4"));
  EXPECT_FALSE(AccountFieldAccepted(F::Password, "abc\xC4"));
}

}  // namespace
}  // namespace quarlo
