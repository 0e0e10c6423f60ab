// The service directory: a short text the program downloads at start-up to
// learn where the ranking, statistics and account services live today and
// whether the world top ten or the chat are closed for a while.
//
// The text holds "key=value#" entries (values in the enciphered address form
// of records/address_cipher.h) and the bare flags "WTGamesPause" and
// "CTGamesPause". A value runs from just after its "=" to the next "#".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarlo {

struct ServiceDirectory {
  // Plain addresses; nothing when the key is missing, its value empty or not
  // in the enciphered form.
  std::optional<std::string> ranking;
  std::optional<std::string> statistics;
  std::optional<std::string> account;
  bool rankingPaused = false;
  bool chatPaused = false;
};

ServiceDirectory ParseServiceDirectory(std::string_view text);

// The addresses the program works with for one run.
struct ServiceAddresses {
  std::string account;
  std::string ranking;
  std::string statistics;
  bool rankingPaused = false;
  bool chatPaused = false;
};

// The start-up rule: `known` holds the last known ranking and statistics
// addresses; `defaultAccount` is the built-in account address. A failed
// download (nothing) keeps the ranking and statistics addresses and leaves
// both services open.
ServiceAddresses ResolveServiceAddresses(const ServiceAddresses& known, std::string_view defaultAccount,
                                         const std::optional<std::string>& directoryText);

}  // namespace quarlo
