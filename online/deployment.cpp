/*
 * Builds every address for a server base, and reads and writes the deployment file through one
 * table, kKeys, which ties each file key to a Deployment member. Parsing starts from the local
 * server's addresses and gives up on the whole text at its first bad line; LoadDeployment then
 * falls back to those addresses.
 */
#include "online/deployment.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "records/address_cipher.h"

namespace quarlo {

namespace {

using Member = std::string Deployment::*;

// A member not listed here is neither read from the file nor written to it.
constexpr std::pair<std::string_view, Member> kKeys[] = {
    {"directory", &Deployment::directory}, {"account", &Deployment::account},
    {"ranking", &Deployment::ranking},     {"statistics", &Deployment::statistics},
    {"tournament", &Deployment::tournament}, {"news", &Deployment::news},
    {"avatars", &Deployment::avatars},     {"downloads", &Deployment::downloads},
    {"music", &Deployment::music},         {"get_ip", &Deployment::getIp},
    {"help", &Deployment::help},           {"store", &Deployment::store},
    {"download_page", &Deployment::downloadPage}, {"games_page", &Deployment::gamesPage},
    {"support_page", &Deployment::supportPage},
};

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  // Strips spaces, tabs, CR and LF at both ends; an all-blank text gives an empty view.
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool Fail(std::string* reason, std::string text) {
  if (reason) *reason = std::move(text);
  return false;
}

}  // namespace

Deployment DeploymentForServer(std::string_view base) {
  std::string b(Trim(base));
  while (!b.empty() && b.back() == '/') b.pop_back();
  Deployment d;
  d.directory = b + "/directory.txt";
  d.account = b + "/account";
  d.ranking = b + "/ranking";
  d.statistics = b + "/statistics";
  d.tournament = b + "/tournament";
  d.news = b + "/news.html";
  d.avatars = b + "/avatars/";
  d.downloads = b + "/downloads/progr/cards/";
  d.music = b + "/musik/";
  d.getIp = b + "/get_ip.php";
  // The pages the server serves from its data folder (tools/site-pages.sh).
  d.help = b + "/pages/help/";
  d.gamesPage = b + "/pages/games.html";
  d.downloadPage = b + "/pages/mobile.html";
  return d;
}

std::string HandbookAddress(std::string_view mirror, std::string_view languageCode) {
  std::string address(Trim(mirror));
  // An empty mirror, or one not ending in "/", is returned trimmed as it is; with
  // DeploymentForServer's help folder and "de", the result ends in "/pages/help/de/index.html".
  if (address.empty() || address.back() != '/') return address;
  return address + std::string(languageCode) + "/index.html";
}

std::optional<Deployment> ParseDeployment(std::string_view text, std::string* reason) {
  Deployment d = DeploymentForServer(kLocalServerBase);
  int number = 0;
  std::istringstream lines{std::string(text)};
  for (std::string raw; std::getline(lines, raw);) {
    // Every line is counted, blank and comment lines too, so the line number in the reason matches
    // the file.
    ++number;
    const std::string_view line = Trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    const auto eq = line.find('=');
    const std::string where = "line " + std::to_string(number) + ": ";
    if (eq == std::string_view::npos) {
      Fail(reason, where + "not key=value");
      return std::nullopt;
    }
    const std::string_view key = Trim(line.substr(0, eq));
    const std::string_view value = Trim(line.substr(eq + 1));
    if (key == "server") {
      // A server line resets every address, so overrides above it are lost; its value is taken
      // plain, not enciphered.
      d = DeploymentForServer(value);
      continue;
    }
    Member member = nullptr;
    for (const auto& [name, m] : kKeys)
      if (name == key) member = m;
    if (!member) {
      Fail(reason, where + "unknown key \"" + std::string(key) + "\"");
      return std::nullopt;
    }
    const auto plain = DecipherAddress(value);
    if (!plain) {
      Fail(reason, where + "the value of \"" + std::string(key) + "\" is not an enciphered address");
      return std::nullopt;
    }
    d.*member = *plain;
  }
  return d;
}

std::string WriteDeployment(const Deployment& deployment) {
  std::string text = "; Quarlo's web services (addresses enciphered; see README)\n";
  // Every key is written, empty ones too, and no server line is written; the first line starts
  // with ";" so ParseDeployment skips it.
  for (const auto& [name, member] : kKeys) text += std::string(name) + "=" + EncipherAddress(deployment.*member) + "\n";
  return text;
}

Deployment LoadDeployment(const std::filesystem::path& folder, std::string* reason) {
  std::ifstream in(folder / kDeploymentFileName, std::ios::binary);
  // A missing file leaves reason untouched; a parse failure fills it and also falls back to the
  // local server.
  if (!in) return DeploymentForServer(kLocalServerBase);
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = ParseDeployment(text.str(), reason);
  return parsed ? *parsed : DeploymentForServer(kLocalServerBase);
}

}  // namespace quarlo
