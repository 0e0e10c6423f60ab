// Which seat buttons of the tournament window a player may press, and what
// they say. The first player at a table always takes seat 1 and may leave it
// while waiting; taking seat 2 fills the table and starts the game.
#pragma once

#include <string>

#include "online/tour_requests.h"

namespace quarlo {

// The seat this copy holds; 0 for none.
struct HeldSeat {
  int table = 0;
  int seat = 0;
};

enum class SeatCaption { LogOff, Holder, TakeThePlaceOf, Free, ServerOff };

struct SeatButton {
  SeatCaption caption = SeatCaption::ServerOff;
  bool enabled = false;
  std::string holder;  // Holder: nick + " : " + score
  bool operator==(const SeatButton&) const = default;
};

// The button of seat `seat` at table `table`; `serverUp` when both reads
// succeeded and the server is on.
SeatButton SeatButtonFor(const TourTable& t, int table, int seat, HeldSeat held, bool serverUp);

// Taking seat 2 beside a player from the same public address is refused,
// unless the tournament server itself runs on this machine.
bool SameAddressRefused(const std::string& seatOneIp, const std::string& ownIp, const std::string& serverAddress);

}  // namespace quarlo
