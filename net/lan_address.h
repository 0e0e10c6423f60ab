// The connection dialog's address and port rules, without the widgets.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quarlo {

// What the address field lets through as it is typed: digits and dots, and
// the hex digits and colons of an IPv6 address.
bool AddressFieldAccepts(std::string_view text);
// The port field: digits only.
bool PortFieldAccepts(std::string_view text);
// The check of "Ok": an IPv4 address as typed (exactly three dots, none at
// the end, every group 1 to 3 characters), or an IPv6 address.
bool LanAddressAccepted(std::string_view text);
// A port to listen on or connect to: 1..65535.
std::optional<std::uint16_t> LanPort(std::string_view text);

}  // namespace quarlo
