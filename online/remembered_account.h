// The remembered account: "QovUser.qov" in the folder above the program's
// folder, shared with the maker's other games. Three lines: the header
// "Qov User File", the nick, and the password in enciphered text form. A file
// whose first line is anything else is not ours and is ignored.
//
// At start-up the remembered account is signed in (never for the rated
// game): the password, deciphered, has every space, "#" and "$" turned into
// "-", because those would break the reply grammar of the account service.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "online/service_requests.h"
#include "online/web_request.h"

namespace quarlo {

inline constexpr std::string_view kRememberedAccountFileName = "QovUser.qov";
inline constexpr std::string_view kRememberedAccountHeader = "Qov User File";

struct RememberedAccount {
  std::string nick;
  std::string pw;  // plain
};

std::string WriteRememberedAccount(const RememberedAccount& account);
// Nothing when the header is wrong, a line is missing or the password does
// not decipher.
std::optional<RememberedAccount> ReadRememberedAccount(std::string_view text);

// The file in `folder` (the program folder's parent).
bool SaveRememberedAccount(const std::filesystem::path& folder, const RememberedAccount& account);
std::optional<RememberedAccount> LoadRememberedAccount(const std::filesystem::path& folder);
// No error when there is no file.
void DeleteRememberedAccount(const std::filesystem::path& folder);

// The password as the start-up sign-in sends it.
std::string StartUpPassword(std::string_view pw);

// Signs the remembered account in: false (and `done` never runs) when there is
// no valid file; otherwise `done` gets the account, or nothing when the
// service refused or the request failed.
bool SignInAtStartUp(WebTransport& transport, std::string_view accountAddress, const std::filesystem::path& folder,
                     std::function<void(std::optional<AccountUser>)> done);

}  // namespace quarlo
