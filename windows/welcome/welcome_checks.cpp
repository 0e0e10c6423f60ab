/*
 * Implements the welcome dialog's rules as plain functions over byte strings: the name field's
 * first text, the checks behind "Ok" and the LAN connection fields. Names and passwords are first
 * cut to their maximum lengths and later padded with blanks to fixed widths. A club member's typed
 * password is compared against the one decoded from their club line. Each check stops at the first
 * fault and names the field to focus.
 */
#include "windows/welcome/welcome_checks.h"

#include <optional>

#include "net/lan_address.h"
#include "records/club_file.h"

namespace quarlo {
namespace {

// Only spaces are trimmed; other whitespace is kept.
std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return TrimRight(s);
}

// Cuts to the width and then fills with blanks. For example, "abc" at width 5 becomes "abc  ", and
// "abcdefg" becomes "abcde".
std::string Padded(std::string_view s, std::size_t width) {
  std::string out(s.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// The member's password as stored in the line, turned back into 5 characters.
std::optional<std::string> StoredPassword(std::string_view memberLine) {
  // A line shorter than a full member line gives no password, so the member's password check
  // fails.
  if (memberLine.size() < kMemberLineLength) return std::nullopt;
  return DecodePassword(memberLine.substr(44, 15));
}

}  // namespace

std::string InitialWelcomeName(const WelcomeInput& input, std::string_view playerName) {
  // A member's name is taken as the first 20 characters of the line, without trimming.
  if (IsMemberSeat(input.seat)) return std::string(input.memberLine.substr(0, kMaxNameLength));
  if (input.renaming) return std::string(TrimRight(input.playerNick));
  // A remembered name longer than 20 characters falls back to "Mr.X"; either name is trimmed at
  // both ends.
  return std::string(Trim(playerName.size() <= kMaxNameLength ? playerName : std::string_view("Mr.X")));
}

WelcomeOutcome CheckWelcome(const WelcomeInput& input, std::string_view name, std::string_view password,
                            std::string_view confirmation) {
  WelcomeOutcome out;
  // Overlong input is cut rather than rejected, so a 25-character name is checked as its first 20.
  name = name.substr(0, kMaxNameLength);
  password = password.substr(0, kPasswordLength);
  confirmation = confirmation.substr(0, kPasswordLength);

  // A name of blanks alone would leave an invisible player in the records.
  if (Trim(name).empty()) {
    out.fault = WelcomeFault::kIncorrectName;
    out.focus = WelcomeField::kName;
    return out;
  }
  out.nameAccepted = true;
  out.playerName = std::string(name);

  const bool member = IsMemberSeat(input.seat);
  // Only a non-member must type the confirmation; members skip this comparison.
  if (!member && password != confirmation) {
    out.fault = WelcomeFault::kPasswordsDiffer;
    out.focus = WelcomeField::kPassword;
    return out;
  }
  if (member) {
    const std::optional<std::string> stored = StoredPassword(input.memberLine);
    // The typed password is padded before the comparison, so "ab" is compared as "ab   ".
    if (!stored || Padded(password, kPasswordLength) != *stored) {
      out.fault = WelcomeFault::kIncorrectPassword;
      out.focus = WelcomeField::kPassword;
      return out;
    }
  }

  out.result.seat = input.seat;
  // A member keeps the name of the club line, exactly as it stands there.
  out.result.nick = Padded(member ? std::string_view(input.memberLine).substr(0, kNameLength) : name, kNameLength);
  out.result.password = Padded(password, kPasswordLength);
  return out;
}

ConnectionCheck CheckConnection(bool host, std::string_view address, std::string_view port) {
  ConnectionCheck out;
  // A host skips the address check and hands back an empty address, so only a guest's address is
  // kept.
  if (!host && !LanAddressAccepted(address)) {
    out.fault = WelcomeFault::kIncorrectIp;
    out.focus = WelcomeField::kAddress;
    return out;
  }
  // A port outside 1..65535 could never be opened: it is as wrong as none.
  const std::optional<std::uint16_t> p = LanPort(port);
  if (!p) {
    out.fault = WelcomeFault::kIncorrectPort;
    out.focus = WelcomeField::kPort;
    return out;
  }
  out.choice = {host, host ? std::string() : std::string(address), *p};
  return out;
}

}  // namespace quarlo
