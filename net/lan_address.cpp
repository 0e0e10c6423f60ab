/*
 * Checks the text of the connection dialog's address and port fields. The field functions only
 * filter characters as they are typed. LanAddressAccepted hands any text with a colon to inet_pton
 * as IPv6 and checks IPv4 by counting dots and group sizes. LanPort converts the text only after a
 * length and digit check.
 */
#include "net/lan_address.h"

#include <arpa/inet.h>

#include <string>

namespace quarlo {

bool AddressFieldAccepts(std::string_view text) {
  for (char c : text) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex && c != '.' && c != ':') return false;
  }
  return true;
}

bool PortFieldAccepts(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool LanAddressAccepted(std::string_view text) {
  if (text.find(':') != std::string_view::npos) {
    in6_addr out{};
    return inet_pton(AF_INET6, std::string(text).c_str(), &out) == 1;
  }
  int dots = 0;
  std::size_t group = 0;
  for (char c : text) {
    if (c == '.') {
      if (group < 1 || group > 3) return false;
      ++dots;
      group = 0;
    } else {
      if (c < '0' || c > '9') return false;
      ++group;
    }
  }
  return dots == 3 && group >= 1 && group <= 3;
}

std::optional<std::uint16_t> LanPort(std::string_view text) {
  // At most five digits are allowed, so stoi never overflows; the range check then rejects 0 and
  // 65536–99999.
  if (text.empty() || text.size() > 5 || !PortFieldAccepts(text)) return std::nullopt;
  const int port = std::stoi(std::string(text));
  if (port < 1 || port > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(port);
}

}  // namespace quarlo
