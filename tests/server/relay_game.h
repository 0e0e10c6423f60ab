// Two honest computer seats playing a whole game through the relay, over
// real sockets; a test may swap one frame for a dishonest one.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "net/tour_computer.h"
#include "server_fixture.h"

namespace quarlo::server::testing {

// The frame a seat is about to send, with the other seat's player (whose
// game has not taken the step yet): nothing to play it as it is, or
// (sender, frame) to send in its place. Play stops once the swapped frame
// has gone.
using Tamper = std::function<std::optional<std::pair<int, std::string>>(int seat, const std::string& frame,
                                                                        const TourComputerSeat& other)>;

struct PlayedGame {
  bool finished = false;  // both seats played the game out
  int seat1_result = 0;   // 10 x (seat 1's points - seat 2's), as the seats counted
  std::optional<std::pair<int, std::string>> swapped;
};

// From the first deal (already received by both sockets) to seat 1's "o",
// which `result_frame` may replace.
inline PlayedGame PlayRelayGame(RelayClient& one, RelayClient& two, const std::string& deal, const Tamper& tamper = {},
                                const std::string& result_frame = "") {
  std::array<RelayClient*, 3> socket{nullptr, &one, &two};
  std::array<TourComputerSeat, 3> seat{TourComputerSeat(1), TourComputerSeat(1), TourComputerSeat(2)};
  std::array<std::string, 3> pending;
  PlayedGame played;
  for (int s = 1; s <= 2; ++s) {
    seat[s].Connect();
    pending[s] = seat[s].Read(deal);
  }
  while (!pending[1].empty() || !pending[2].empty()) {
    const int from = pending[1].empty() ? 2 : 1, to = 3 - from;
    std::string frame = pending[from].substr(0, 20);
    pending[from].erase(0, 20);
    if (tamper)
      if (auto swapped = tamper(from, frame, seat[to])) {
        socket[swapped->first]->Send(swapped->second);
        played.swapped = swapped;
        return played;
      }
    if (frame[0] == 'o') {
      const auto& points = seat[1].CurrentGame()->State().scores;
      played.seat1_result = 10 * (points[2] - points[1]);
      played.finished = seat[1].Finished() && seat[2].Finished();
      socket[1]->Send(result_frame.empty() ? frame : result_frame);
      return played;
    }
    socket[from]->Send(frame);
    if (frame.starts_with("bnext")) {
      for (int s = 1; s <= 2; ++s) {
        const auto next = socket[s]->Receive(73);
        if (!next) {
          ADD_FAILURE() << "no next deal for seat " << s;
          return played;
        }
        pending[s] += seat[s].Read(*next);
      }
      continue;
    }
    const auto passed = socket[to]->Receive(20);
    if (!passed) {
      ADD_FAILURE() << "seat " << to << " did not get " << frame;
      return played;
    }
    EXPECT_EQ(*passed, frame) << "passed on unchanged";
    pending[to] += seat[to].Read(*passed);
  }
  ADD_FAILURE() << "the game stopped with nobody to act";
  return played;
}

}  // namespace quarlo::server::testing
