// quarlo-engine: the game engine from the command line.
//   quarlo-engine --query                      line interface on stdin/stdout
//   quarlo-engine selfplay --games N [--seed S] [--level1 L] [--level2 L]   computer against computer
//   quarlo-engine lan host [--port P] [--name N] [--level L]  the computer hosts a LAN game
//   quarlo-engine lan join ADDRESS[:PORT] [--name N] [--level L]  ... or joins one
//     (either also takes --keepalive MS --silence MS --grace MS: the link's times, shorter for tests,
//      and --resume no: play as a copy that ends the game when the connection drops)
//   quarlo-engine tour --server URL --table N --nick NICK --pw PW [--level L]   a seat at a tournament table
// L is easy, normal (the default) or expert.
#include <QCoreApplication>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "lan_player.h"
#include "query.h"
#include "selfplay.h"
#include "tour_player.h"

namespace {

// Bad arguments return 2, apart from the 0 and 1 that the commands return.
int Usage() {
  std::cerr << "usage: quarlo-engine --query\n"
               "       quarlo-engine selfplay --games N [--seed S] [--level1 L] [--level2 L]\n"
               "       quarlo-engine lan host [--port P] [--name N] [--pace MS] [--seed S] [--level L]\n"
               "       quarlo-engine lan join ADDRESS[:PORT] [--name N] [--pace MS] [--level L]\n"
               "         (lan: also --keepalive MS --silence MS --grace MS --resume yes|no)\n"
               "       quarlo-engine tour --server URL --table N --nick NICK --pw PW [--pace MS] [--wait S] [--level L]\n"
               "levels: easy, normal, expert\n";
  return 2;
}

// Only a whole base-10 number passes: "12" gives 12, while "12x", "" and "-1" fail, as does a
// value too large for unsigned long long (errno set). A leading '-' is refused because strtoull
// would wrap it into a large positive value.
bool ParseNumber(const char* text, unsigned long long& out) {
  if (!text || !*text) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(text, &end, 10);
  return errno == 0 && *end == '\0' && text[0] != '-';
}

int Query() {
  std::string line;
  while (std::getline(std::cin, line)) {
    // Removing a trailing carriage return lets CRLF input work. Blank or whitespace-only lines get
    // no answer.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    std::cout << quarlo::AnswerQuery(line) << std::endl;
  }
  return 0;
}

// "10.0.0.2", "10.0.0.2:3000", "[::1]:3000" or "::1".
bool ParseEndpoint(const std::string& text, quarlo::LanPlayerOptions& o) {
  std::string host = text, port;
  if (!text.empty() && text[0] == '[') {
    const auto close = text.find(']');
    if (close == std::string::npos) return false;
    host = text.substr(1, close - 1);
    if (close + 1 < text.size()) {
      // After the closing bracket, only the end of the text or ':' is accepted.
      if (text[close + 1] != ':') return false;
      port = text.substr(close + 2);
    }
  } else if (const auto colon = text.find(':'); colon != std::string::npos && text.find(':', colon + 1) == std::string::npos) {
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
  }
  if (host.empty()) return false;
  o.address = host;
  if (!port.empty()) {
    unsigned long long p = 0;
    // A port given in the address must lie in 1..65535.
    if (!ParseNumber(port.c_str(), p) || p == 0 || p > 65535) return false;
    o.port = static_cast<std::uint16_t>(p);
  }
  return true;
}

int Lan(int argc, char** argv) {
  quarlo::LanPlayerOptions o;
  // Flag pairs start at argv[3] for host and at argv[4] for join, which spends argv[3] on the
  // address.
  int i = 3;
  const std::string mode = argv[2];
  if (mode == "host") {
    o.role = quarlo::LinkRole::Host;
  } else if (mode == "join" && argc >= 4 && ParseEndpoint(argv[3], o)) {
    o.role = quarlo::LinkRole::Guest;
    i = 4;
  } else {
    return Usage();
  }
  // Each flag takes the next argument as its value. A missing value, an unknown flag or a value
  // out of range gives the usage text. A repeated flag keeps its last value.
  for (; i < argc; i += 2) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    unsigned long long v = 0;
    if (arg == "--name") {
      o.name = argv[i + 1];
    } else if (arg == "--level" && quarlo::ParseLevel(argv[i + 1])) {
      o.level = *quarlo::ParseLevel(argv[i + 1]);
    } else if (arg == "--port" && o.role == quarlo::LinkRole::Host && ParseNumber(argv[i + 1], v) && v <= 65535) {
      o.port = static_cast<std::uint16_t>(v);
    } else if (arg == "--pace" && ParseNumber(argv[i + 1], v) && v <= 10000) {
      o.paceMs = static_cast<int>(v);
    } else if (arg == "--seed" && ParseNumber(argv[i + 1], v)) {
      o.seed = v;
    } else if (arg == "--keepalive" && ParseNumber(argv[i + 1], v) && v >= 1 && v <= 600000) {
      o.times.keepAliveMs = static_cast<int>(v);
    } else if (arg == "--silence" && ParseNumber(argv[i + 1], v) && v >= 1 && v <= 600000) {
      o.times.silenceMs = static_cast<int>(v);
    } else if (arg == "--grace" && ParseNumber(argv[i + 1], v) && v <= 600000) {
      o.times.graceMs = static_cast<int>(v);
    } else if (arg == "--resume" && (std::string(argv[i + 1]) == "yes" || std::string(argv[i + 1]) == "no")) {
      o.keepsGames = std::string(argv[i + 1]) == "yes";
    } else {
      return Usage();
    }
  }
  // The QCoreApplication is created only after parsing succeeds, because RunLanPlayer needs one.
  QCoreApplication app(argc, argv);
  return quarlo::RunLanPlayer(o, std::cout, std::cerr);
}

int Tour(int argc, char** argv) {
  quarlo::TourPlayerOptions o;
  // Tour flags start right after "tour". Table must be 1..10, and server, nick and pw must all be
  // given.
  for (int i = 2; i < argc; i += 2) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    unsigned long long v = 0;
    if (arg == "--server") {
      o.server = argv[i + 1];
    } else if (arg == "--table" && ParseNumber(argv[i + 1], v) && v >= 1 && v <= 10) {
      o.table = static_cast<int>(v);
    } else if (arg == "--level" && quarlo::ParseLevel(argv[i + 1])) {
      o.level = *quarlo::ParseLevel(argv[i + 1]);
    } else if (arg == "--nick") {
      o.nick = argv[i + 1];
    } else if (arg == "--pw") {
      o.pw = argv[i + 1];
    } else if (arg == "--pace" && ParseNumber(argv[i + 1], v) && v <= 10000) {
      o.paceMs = static_cast<int>(v);
    } else if (arg == "--wait" && ParseNumber(argv[i + 1], v) && v >= 1 && v <= 86400) {
      o.waitSeconds = static_cast<int>(v);
    } else {
      return Usage();
    }
  }
  if (o.server.empty() || o.nick.empty() || o.pw.empty()) return Usage();
  QCoreApplication app(argc, argv);
  return quarlo::RunTourPlayer(o, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // "lan" needs a mode word, so it requires at least three arguments.
  if (argc >= 3 && std::string(argv[1]) == "lan") return Lan(argc, argv);
  if (argc >= 2 && std::string(argv[1]) == "tour") return Tour(argc, argv);
  // --query must be the only argument.
  if (argc == 2 && std::string(argv[1]) == "--query") return Query();
  if (argc >= 2 && std::string(argv[1]) == "selfplay") {
    unsigned long long games = 0;
    std::optional<std::uint64_t> seed;
    bool haveGames = false;
    std::array<quarlo::PlayerConfig, 3> levels{};
    // The ++i in the body together with the loop's own ++i steps over flag-value pairs.
    for (int i = 2; i < argc; ++i) {
      const std::string arg = argv[i];
      if (i + 1 >= argc) return Usage();
      unsigned long long v = 0;
      if (arg == "--level1" || arg == "--level2") {
        const auto level = quarlo::ParseLevel(argv[i + 1]);
        if (!level) return Usage();
        // levels is indexed by seat number, so entry 0 is never used.
        levels[arg == "--level1" ? 1 : 2].level = *level;
      } else if (!ParseNumber(argv[i + 1], v)) {
        return Usage();
      } else if (arg == "--games") {
        games = v;
        haveGames = true;
      } else if (arg == "--seed") {
        seed = v;
      } else {
        return Usage();
      }
      ++i;
    }
    // --games is required and must be above zero.
    if (!haveGames || games == 0) return Usage();
    // The players' own random sources follow the seed, so a seeded run repeats.
    levels[1].seed = seed ? *seed * 2 + 1 : quarlo::Rng::FromClock().Next();
    levels[2].seed = seed ? *seed * 2 + 2 : quarlo::Rng::FromClock().Next();
    const quarlo::SelfPlaySummary s = quarlo::RunSelfPlay(static_cast<long>(games), seed, levels[1], levels[2]);
    std::cout << quarlo::FormatSummary(s);
    // Exit code 1 reports a game that stopped making progress.
    return s.stuck ? 1 : 0;
  }
  return Usage();
}
