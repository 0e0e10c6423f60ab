// The computer at a tournament seat without a socket: it takes what the
// relay sends and answers with the frames of its own steps, playing seat 2
// of its own Game with the computer's rules, as the desktop table and the
// command-line player do. For tests and the benchmark, which drive a real
// relay with honest players.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/seat_two_computer.h"
#include "net/tour_link.h"

namespace quarlo {

class TourComputerSeat {
 public:
  explicit TourComputerSeat(int seat);

  std::string Connect() { return link_.ConnectionUp().value_or(""); }
  // Bytes from the relay: the frames to send in answer (none while the other
  // seat is to act), with seat 1's result frame once the last deal is scored.
  std::string Read(std::string_view bytes);
  // The game is over here: played out, or ended by the relay.
  bool Over() const { return link_.State() == TourLinkState::Ended; }
  // Played out: own and opponent's points.
  bool Finished() const { return link_.Finished(); }
  const Game* CurrentGame() const { return game_.get(); }

 private:
  std::string Answer();

  TourLink link_;
  std::unique_ptr<Game> game_;
  SeatTwoComputer computer_;
};

}  // namespace quarlo
