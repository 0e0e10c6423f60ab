// The computer as a LAN player: it hosts or joins a game of the desktop
// program (or of another quarlo-engine) through the same link code and plays
// seat 2 with the computer's rules. As host it gives the confirmations itself.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include "engine/levels.h"
#include <string>

#include "net/lan_connection.h"

namespace quarlo {

struct LanPlayerOptions {
  Level level = Level::Normal;  // how the computer plays
  LinkRole role = LinkRole::Host;
  std::string address = "127.0.0.1";  // guest: where the host listens
  std::uint16_t port = 25666;         // host: 0 picks a free port
  std::string name = "Computer";
  int paceMs = 300;  // between the computer's own steps, so a person can follow
  std::optional<std::uint64_t> seed;
  LinkTimes times;  // how long a dropped peer is waited for, and when it counts as dropped
  bool keepsGames = true;  // false: plays as a copy that ends the game when the connection drops
};

// Plays one game; needs a QCoreApplication. Prints the listening port, each
// deal's result and the final score to `out`, problems to `err`. A dropped
// connection is waited for (the guest dials again by itself) and reported on
// `err`. Returns 0 after a finished game, 1 when the peer was lost or never
// found.
int RunLanPlayer(const LanPlayerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quarlo
