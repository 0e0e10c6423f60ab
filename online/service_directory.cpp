/*
 * Reads the directory text into optional addresses and two pause flags, then merges them over the
 * last known addresses for one run. ParseServiceDirectory only finds and deciphers values;
 * ResolveServiceAddresses decides which of the found values win.
 */
#include "online/service_directory.h"

#include "records/address_cipher.h"

namespace quarlo {

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text that is all blanks gives an empty view, in which no key or flag is found.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The value after "key=" up to the next "#" (or the end of the text).
std::optional<std::string> Address(std::string_view text, std::string_view key) {
  const std::string pattern = std::string(key) + "=";
  // Only the first "key=" in the text counts. A value made only of blanks counts as missing; any
  // other value goes to DecipherAddress untrimmed.
  const auto at = text.find(pattern);
  if (at == std::string_view::npos) return std::nullopt;
  const auto start = at + pattern.size();
  const auto end = text.find('#', start);
  const auto value = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  if (Trim(value).empty()) return std::nullopt;
  auto plain = DecipherAddress(value);
  if (!plain || plain->empty()) return std::nullopt;
  return plain;
}

}  // namespace

ServiceDirectory ParseServiceDirectory(std::string_view text) {
  text = Trim(text);
  ServiceDirectory directory;
  // Flags are plain substrings anywhere in the text and need no "=" or "#".
  directory.rankingPaused = text.find("WTGamesPause") != std::string_view::npos;
  directory.chatPaused = text.find("CTGamesPause") != std::string_view::npos;
  directory.ranking = Address(text, "WTGamesPatt");
  directory.statistics = Address(text, "StatPath");
  directory.account = Address(text, "AccPath");
  return directory;
}

ServiceAddresses ResolveServiceAddresses(const ServiceAddresses& known, std::string_view defaultAccount,
                                         const std::optional<std::string>& directoryText) {
  ServiceAddresses resolved = known;
  // The account address starts from the built-in one on every run, not from `known`, so a
  // directory without AccPath falls back to it.
  resolved.account = std::string(defaultAccount);
  resolved.rankingPaused = false;
  resolved.chatPaused = false;
  if (!directoryText) return resolved;
  const ServiceDirectory directory = ParseServiceDirectory(*directoryText);
  resolved.rankingPaused = directory.rankingPaused;
  resolved.chatPaused = directory.chatPaused;
  // While the top ten is paused, a listed ranking address is ignored and the known one is kept.
  if (!directory.rankingPaused && directory.ranking) resolved.ranking = *directory.ranking;
  if (directory.statistics) resolved.statistics = *directory.statistics;
  if (directory.account) resolved.account = *directory.account;
  return resolved;
}

}  // namespace quarlo
