#include "online/remembered_account.h"

#include <fstream>
#include <sstream>

#include "records/address_cipher.h"

namespace quarlo {

namespace {

// A key of its own, so a password never deciphers under the address key.
constexpr std::uint16_t kPasswordKey = 0x2D6B;

std::string_view TrimLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  return line;
}

}  // namespace

std::string WriteRememberedAccount(const RememberedAccount& account) {
  return std::string(kRememberedAccountHeader) + "\r\n" + account.nick + "\r\n" +
         EncipherAddress(account.pw, kPasswordKey) + "\r\n";
}

std::optional<RememberedAccount> ReadRememberedAccount(std::string_view text) {
  std::string_view lines[3];
  for (auto& line : lines) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos && text.empty()) return std::nullopt;
    line = TrimLineEnd(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  if (lines[0] != kRememberedAccountHeader || lines[1].empty()) return std::nullopt;
  auto pw = DecipherAddress(lines[2], kPasswordKey);
  if (!pw || pw->empty()) return std::nullopt;
  return RememberedAccount{std::string(lines[1]), std::move(*pw)};
}

bool SaveRememberedAccount(const std::filesystem::path& folder, const RememberedAccount& account) {
  std::ofstream out(folder / kRememberedAccountFileName, std::ios::binary | std::ios::trunc);
  out << WriteRememberedAccount(account);
  return static_cast<bool>(out.flush());
}

std::optional<RememberedAccount> LoadRememberedAccount(const std::filesystem::path& folder) {
  std::ifstream in(folder / kRememberedAccountFileName, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return ReadRememberedAccount(text.str());
}

void DeleteRememberedAccount(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::remove(folder / kRememberedAccountFileName, ignored);
}

std::string StartUpPassword(std::string_view pw) {
  std::string out(pw);
  for (char& c : out)
    if (c == ' ' || c == '#' || c == '$') c = '-';
  return out;
}

bool SignInAtStartUp(WebTransport& transport, std::string_view accountAddress, const std::filesystem::path& folder,
                     std::function<void(std::optional<AccountUser>)> done) {
  const auto remembered = LoadRememberedAccount(folder);
  if (!remembered) return false;
  const std::string pw = StartUpPassword(remembered->pw);
  Send(transport, accountAddress, ReadAccountRequest(remembered->nick, pw),
       [done = std::move(done), nick = remembered->nick, pw](WebResult result) {
         done(result.ok ? ReadAccountReply(result.body, nick, pw) : std::nullopt);
       });
  return true;
}

}  // namespace quarlo
