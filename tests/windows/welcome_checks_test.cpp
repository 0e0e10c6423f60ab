/*
 * Tests the welcome-form checks as plain functions without any window. CheckWelcome takes a
 * WelcomeInput, which is empty for a new player or carries a seat and a formatted club line for a
 * member, plus the typed name, password and confirmation. It returns the first fault, the field to
 * focus, whether the name passed, and a result padded for the club file. The tests also cover
 * InitialWelcomeName's choice of starting name and CheckConnection's address and port checks.
 */
#include "windows/welcome/welcome_checks.h"

#include <gtest/gtest.h>

#include "records/club_file.h"

namespace quarlo {
namespace {

std::string MemberLine(const std::string& name, const std::string& password) {
  // The numeric fields are fixed; only the name and password vary between lines.
  return FormatMemberLine(ClubMember{name, 1.5, 12, 40, password});
}

WelcomeInput Member(const std::string& password) {
  WelcomeInput in;
  in.seat = 2;
  in.memberLine = MemberLine("Anna", password);
  return in;
}

WelcomeInput NewPlayer() { return WelcomeInput{}; }

struct Case {
  const char* what;
  WelcomeInput input;
  std::string name, password, confirmation;
  WelcomeFault fault;
  WelcomeField focus;
};

TEST(WelcomeChecks, ChecksRunInOrderAndNameTheField) {
  std::string corrupt = MemberLine("Anna", "ab");
  // Overwrites three characters of the formatted line, which the last case expects to make the
  // stored password unreadable so that even the right password fails.
  corrupt.replace(44, 3, "9x9");
  WelcomeInput corrupted = Member("ab");
  corrupted.memberLine = corrupt;
  // Order matters: the name is checked first, then the confirmation for new players only, then the
  // stored password for members, where the confirmation is ignored and case counts.
  const Case cases[] = {
      {"empty name before any password check", NewPlayer(), "", "a", "b", WelcomeFault::kIncorrectName,
       WelcomeField::kName},
      {"blank name", NewPlayer(), "   ", "", "", WelcomeFault::kIncorrectName, WelcomeField::kName},
      {"confirmation differs", NewPlayer(), "Bob", "abc", "abd", WelcomeFault::kPasswordsDiffer,
       WelcomeField::kPassword},
      {"new player, same passwords", NewPlayer(), "Bob", "abc", "abc", WelcomeFault::kNone, WelcomeField::kName},
      {"new player, no password", NewPlayer(), "Bob", "", "", WelcomeFault::kNone, WelcomeField::kName},
      {"member, short password typed exactly", Member("ab"), "Anna", "ab", "", WelcomeFault::kNone,
       WelcomeField::kName},
      {"member, confirmation is not asked", Member("ab"), "Anna", "ab", "zz", WelcomeFault::kNone, WelcomeField::kName},
      {"member, longer password", Member("ab"), "Anna", "abc", "", WelcomeFault::kIncorrectPassword,
       WelcomeField::kPassword},
      {"member, empty password against a real one", Member("ab"), "Anna", "", "", WelcomeFault::kIncorrectPassword,
       WelcomeField::kPassword},
      {"member, case matters", Member("ab"), "Anna", "AB", "", WelcomeFault::kIncorrectPassword,
       WelcomeField::kPassword},
      {"member with blank password, empty typed", Member(""), "Anna", "", "", WelcomeFault::kNone, WelcomeField::kName},
      {"member with blank password, something typed", Member(""), "Anna", "x", "", WelcomeFault::kIncorrectPassword,
       WelcomeField::kPassword},
      {"unreadable stored password", corrupted, "Anna", "ab", "", WelcomeFault::kIncorrectPassword,
       WelcomeField::kPassword},
  };
  for (const Case& c : cases) {
    const WelcomeOutcome out = CheckWelcome(c.input, c.name, c.password, c.confirmation);
    EXPECT_EQ(out.fault, c.fault) << c.what;
    // The focus field is checked only when a fault is reported.
    if (c.fault != WelcomeFault::kNone) {
      EXPECT_EQ(out.focus, c.focus) << c.what;
    }
    // The name is kept as soon as it passed, whatever follows.
    EXPECT_EQ(out.nameAccepted, c.fault != WelcomeFault::kIncorrectName) << c.what;
  }
}

TEST(WelcomeChecks, ResultIsPaddedForTheClubFile) {
  const WelcomeOutcome fresh = CheckWelcome(NewPlayer(), "Bob", "ab", "ab");
  ASSERT_EQ(fresh.fault, WelcomeFault::kNone);
  // A new player is given seat 6, while a member keeps the seat from the input.
  EXPECT_EQ(fresh.result.seat, 6);
  // The nick is padded with spaces to 20 characters and the password to 5, so an empty password
  // becomes five spaces.
  EXPECT_EQ(fresh.result.nick, "Bob" + std::string(17, ' '));
  EXPECT_EQ(fresh.result.password, "ab   ");
  EXPECT_EQ(fresh.playerName, "Bob");
  EXPECT_EQ(CheckWelcome(NewPlayer(), "Bob", "", "").result.password, "     ");

  const WelcomeOutcome member = CheckWelcome(Member("ab"), "Anna", "ab", "");
  ASSERT_EQ(member.fault, WelcomeFault::kNone);
  EXPECT_EQ(member.result.seat, 2);
  EXPECT_EQ(member.result.nick, "Anna" + std::string(16, ' '));
  EXPECT_EQ(member.result.password, "ab   ");
}

TEST(WelcomeChecks, InitialName) {
  WelcomeInput in;
  // Surrounding spaces are trimmed; 21 characters are replaced by "Mr.X" while exactly 20 are
  // kept.
  EXPECT_EQ(InitialWelcomeName(in, "  Bob "), "Bob");
  EXPECT_EQ(InitialWelcomeName(in, std::string(21, 'x')), "Mr.X");
  EXPECT_EQ(InitialWelcomeName(in, std::string(20, 'x')), std::string(20, 'x'));
  in.renaming = true;
  in.playerNick = " Eve" + std::string(16, ' ');
  // When renaming, the stored nick wins and only its trailing padding is dropped, keeping the
  // leading space.
  EXPECT_EQ(InitialWelcomeName(in, "Bob"), " Eve");

  // A member's name comes back still padded to 20 characters, taken from the club line rather than
  // the suggestion.
  EXPECT_EQ(InitialWelcomeName(Member("ab"), "Bob"), "Anna" + std::string(16, ' '));
}

// The connection fields: a guest's address, then the port.
TEST(WelcomeChecks, ConnectionFields) {
  // A guest needs an IPv4 address of four numbers with three dots, or an IPv6 address; the host
  // needs none. The port must be from 1 to 65535, and the address is checked before the port.
  const struct {
    bool host;
    const char* address;
    const char* port;
    WelcomeFault fault;
  } cases[] = {
      {false, "192.168.1.20", "25666", WelcomeFault::kNone},
      {false, "1.2.3.4", "1", WelcomeFault::kNone},
      {false, "::1", "25666", WelcomeFault::kNone},         // IPv6 as well
      {false, "fe80::1:2", "25666", WelcomeFault::kNone},
      {false, "192.168.1", "25666", WelcomeFault::kIncorrectIp},   // three dots
      {false, "192.168.1.", "25666", WelcomeFault::kIncorrectIp},  // no dot at the end
      {false, "1921.168.1.2", "25666", WelcomeFault::kIncorrectIp},
      {false, "1..2.3", "25666", WelcomeFault::kIncorrectIp},
      {false, ":::", "25666", WelcomeFault::kIncorrectIp},
      {false, "", "25666", WelcomeFault::kIncorrectIp},
      {true, "", "25666", WelcomeFault::kNone},  // the host needs no address
      {true, "", "", WelcomeFault::kIncorrectPort},
      {true, "", "0", WelcomeFault::kIncorrectPort},
      {true, "", "65536", WelcomeFault::kIncorrectPort},
      {false, "bad", "", WelcomeFault::kIncorrectIp},  // the address is checked first
  };
  for (const auto& c : cases) {
    const ConnectionCheck out = CheckConnection(c.host, c.address, c.port);
    EXPECT_EQ(out.fault, c.fault) << c.address << " " << c.port;
    if (c.fault == WelcomeFault::kNone) {
      // On success the port comes back as the number typed.
      EXPECT_EQ(out.choice.port, std::stoi(c.port));
    }
  }
}

}  // namespace
}  // namespace quarlo
