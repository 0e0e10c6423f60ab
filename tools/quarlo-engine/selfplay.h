// Whole games between the computer in seat 1 and a computer in seat 2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input_source.h"
#include "engine/seat_two_computer.h"

namespace quarlo {

struct SelfPlaySummary {
  long games = 0;
  long deals = 0;
  long voidedDeals = 0;
  long madeBids = 0;  // deals the maker won
  long points[3] = {0, 0, 0};
  long gamesWon[3] = {0, 0, 0};
  double seconds = 0;
  bool stuck = false;  // a game stopped making progress
};

// Seat 1 plays at `one`, seat 2 at `two`; both Normal unless told.
SelfPlaySummary RunSelfPlay(long games, std::optional<std::uint64_t> seed, const PlayerConfig& one = {},
                            const PlayerConfig& two = {});

// How long each seat took for its decisions (bids, discards, cards), in seconds.
struct DecisionTimes {
  std::vector<double> seconds[3];
};
// Plays the game that `game` has just begun to its end, counting into `s`.
// False when it stopped making progress.
bool PlayGame(Game& game, ComputerSeatOne& seat1, SeatTwoComputer& seat2, SelfPlaySummary& s,
              DecisionTimes* times = nullptr);
std::string FormatSummary(const SelfPlaySummary& s);

}  // namespace quarlo
