// Where this copy of the game finds its web services: the service directory
// and the fixed addresses (news, photos, downloads, music, the public-address
// page, help mirrors, the store and download pages), plus the built-in
// addresses of the account, ranking, statistics and tournament services that
// the directory may replace at start-up.
//
// They come from one small text file beside the executable, so a copy of the
// game can be pointed at another server without rebuilding it. Each line is
// "key=value"; values are kept in the enciphered address form of
// records/address_cipher.h, as the settings and the directory keep them. One
// plain line "server=http://host:port" stands for every address of a
// quarlo-server at that base; lines after it may still override single keys.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quarlo {

inline constexpr std::string_view kDeploymentFileName = "QuarloOnline.ini";
// The local quarlo-server as `make server` starts it.
inline constexpr std::string_view kLocalServerBase = "http://127.0.0.1:8580";

struct Deployment {
  std::string directory;
  std::string account, ranking, statistics, tournament;
  std::string news, avatars, downloads, music, getIp;
  std::string help, store, downloadPage;  // empty: the program offers no link
  std::string gamesPage, supportPage;     // the maker's other games; how to support the maker
  bool operator==(const Deployment&) const = default;
};

// Every address of a quarlo-server at `base` ("http://host:port", no slash at
// the end needed), its pages (help, "More games", the phone page) included.
Deployment DeploymentForServer(std::string_view base);

// The handbook's contents at a help mirror: a mirror ending in "/" is the
// handbook's folder and gets "<language code>/index.html"; any other
// address is a page of its own.
std::string HandbookAddress(std::string_view mirror, std::string_view languageCode);

// The file's text; nothing (with the reason) when a line is not "key=value",
// names no known key or holds a value that does not decipher.
std::optional<Deployment> ParseDeployment(std::string_view text, std::string* reason = nullptr);
std::string WriteDeployment(const Deployment& deployment);

// The file in `folder`; a missing file gives the local server's addresses, an
// unreadable one too, with the reason in `reason`.
Deployment LoadDeployment(const std::filesystem::path& folder, std::string* reason = nullptr);

}  // namespace quarlo
