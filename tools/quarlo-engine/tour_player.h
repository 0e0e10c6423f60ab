// The computer at a tournament table: it checks the account, takes a seat at
// the given table through the tournament web service (seat 1 when it is free,
// otherwise seat 2), connects to the table's relay port and plays seat 2 of
// its own Game with the computer's rules. At the end it prints the score
// difference the service reports and leaves the seat.
#pragma once

#include <optional>
#include <ostream>

#include "engine/levels.h"
#include <string>

namespace quarlo {

struct TourPlayerOptions {
  Level level = Level::Normal;  // how the computer plays
  std::string server;  // the quarlo-server's base address, "http://host:port"
  int table = 1;
  std::string nick, pw;
  int paceMs = 300;      // between the computer's own steps
  int waitSeconds = 600;  // for an opponent, before the seat is given up
};

// Plays one game; needs a QCoreApplication. Prints the seat taken, each
// deal and the final result to `out`, problems to `err`. Returns 0 after a
// finished game (whoever won), 1 otherwise.
int RunTourPlayer(const TourPlayerOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quarlo
