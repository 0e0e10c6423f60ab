/*
 * Turns a remembered nick and password into the three-line file text and back, and keeps that text
 * in a file in a given folder. Writing enciphers the password under its own key and reading
 * deciphers it, so the file never holds it plain. SaveRememberedAccount writes through a temporary
 * ".new" file that is renamed over the old one. SignInAtStartUp chains LoadRememberedAccount,
 * StartUpPassword and the account read request, and hands the parsed reply to its callback.
 */
#include "online/remembered_account.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "records/address_cipher.h"

namespace quarlo {

namespace {

// A key of its own, so a password never deciphers under the address key.
constexpr std::uint16_t kPasswordKey = 0x2D6B;

// Strips any run of trailing CR and LF, so a file saved with CRLF or bare LF line ends reads the
// same.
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
  // Exactly three lines are taken and text past the third is ignored. A missing line ends the
  // read: with only a header and a nick, each ending in "\r\n", the third pass finds no text left
  // and nothing is returned.
  std::string_view lines[3];
  for (auto& line : lines) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos && text.empty()) return std::nullopt;
    line = TrimLineEnd(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  // The nick must not be empty; the password line is judged only after it is deciphered.
  if (lines[0] != kRememberedAccountHeader || lines[1].empty()) return std::nullopt;
  auto pw = DecipherAddress(lines[2], kPasswordKey);
  if (!pw || pw->empty()) return std::nullopt;
  return RememberedAccount{std::string(lines[1]), std::move(*pw)};
}

// The file holds a password: it is written for its owner alone (0600), into
// a new file that replaces the old one, so a file that was readable by
// others before is not reused.
bool SaveRememberedAccount(const std::filesystem::path& folder, const RememberedAccount& account) {
  const std::filesystem::path path = folder / kRememberedAccountFileName;
  const std::filesystem::path partial = folder / (std::string(kRememberedAccountFileName) + ".new");
  const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::string text = WriteRememberedAccount(account);
  // open's mode only applies when it creates ".new", so a leftover ".new" file gets 0600 here.
  bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // close runs even when the write failed, so the descriptor is never left open, and a failing
  // close also fails the save.
  ok = ::close(fd) == 0 && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(partial, path, ec);
  // Any failure removes the ".new" file and leaves the old file, if there is one, as it was.
  if (!ok || ec) std::filesystem::remove(partial, ec);
  return ok && !ec;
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
  // Only the altered password is sent, and ReadAccountReply copies it into the account that `done`
  // receives.
  const std::string pw = StartUpPassword(remembered->pw);
  Send(transport, accountAddress, ReadAccountRequest(remembered->nick, pw),
       [done = std::move(done), nick = remembered->nick, pw](WebResult result) {
         done(result.ok ? ReadAccountReply(result.body, nick, pw) : std::nullopt);
       });
  return true;
}

}  // namespace quarlo
