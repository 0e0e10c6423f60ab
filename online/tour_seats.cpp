/*
 * Decides each seat button's caption and whether it can be pressed, from the table, the seat this
 * copy holds and whether the server is up.
 */
#include "online/tour_seats.h"

namespace quarlo {

SeatButton SeatButtonFor(const TourTable& t, int table, int seat, HeldSeat held, bool serverUp) {
  if (!serverUp) return {SeatCaption::ServerOff, false, {}};
  const bool holdsNone = held.table == 0;
  const TourPlayer& p = t.seats[static_cast<std::size_t>(seat)];
  if (t.Taken(seat)) {
    // Only the holder of seat 1 may leave; a seat-2 holder sees its own name, disabled.
    if (seat == 1 && held.table == table && held.seat == 1) return {SeatCaption::LogOff, true, {}};
    return {SeatCaption::Holder, false, p.nick + " : " + std::to_string(p.score)};
  }
  if (seat == 1) return {SeatCaption::TakeThePlaceOf, holdsNone, {}};
  if (!t.Taken(1)) return {SeatCaption::Free, false, {}};
  return {SeatCaption::TakeThePlaceOf, holdsNone, {}};
}

bool SameAddressRefused(const std::string& seatOneIp, const std::string& ownIp, const std::string& serverAddress) {
  return !ownIp.empty() && seatOneIp == ownIp && serverAddress != "127.0.0.1";
}

}  // namespace quarlo
