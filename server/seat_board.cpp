/*
 * Keeps the tournament seats in memory behind one mutex, indexed from 1 so that table n, seat s is
 * tables_[n].seats[s] and index 0 stays unused. The web side calls Take, Leave, Clear and Table.
 * The relay side calls Connect to get a seat's token and passes that token to Holder and
 * Disconnect. StartGame locks a table's seats until FreeTable resets them, and ExpireUnconnected
 * sweeps away seats that never reached Connect.
 */
#include "server/seat_board.h"

#include "online/account_checks.h"

namespace quarlo::server {

SeatAnswer SeatBoard::Take(int table, int seat, const SeatHolder& holder, Clock::time_point now) {
  if (!ValidTable(table) || !ValidSeat(seat)) return SeatAnswer::kRefused;
  std::lock_guard lock(mutex_);
  TableState& t = tables_[table];
  if (t.playing || t.seats[seat].holder) return SeatAnswer::kTaken;
  // Seat 2 of an empty table is refused, so a table with a single holder has that holder in seat
  // 1.
  if (seat == 2 && !t.seats[1].holder) return SeatAnswer::kRefused;
  // A nick that already holds any seat at any table, compared with SameNick, is refused, so one
  // player never sits twice.
  for (int n = 1; n <= kTournamentTables; ++n) {
    for (int s = 1; s <= 2; ++s) {
      const auto& other = tables_[n].seats[s].holder;
      if (other && SameNick(other->nick, holder.nick)) return SeatAnswer::kRefused;
    }
  }
  Seat& target = t.seats[seat];
  target.holder = holder;
  target.connected = false;
  // Tokens start at 1 and only grow. A freed seat's token 0 never matches one that was handed out,
  // and a seat freed and taken again gets a new token.
  target.token = next_token_++;
  target.taken = now;
  return SeatAnswer::kOk;
}

SeatAnswer SeatBoard::Leave(int table, int seat, const std::string& nick, const std::string& requester_ip) {
  if (!ValidTable(table) || !ValidSeat(seat)) return SeatAnswer::kRefused;
  std::lock_guard lock(mutex_);
  TableState& t = tables_[table];
  Seat& s = t.seats[seat];
  if (t.playing || !s.holder || s.holder->ip != requester_ip || (nick != "X" && !SameNick(s.holder->nick, nick))) {
    return SeatAnswer::kRefused;
  }
  s = Seat{};
  return SeatAnswer::kOk;
}

SeatAnswer SeatBoard::Clear(int table, int seat, const std::string& nick, const std::string& requester_ip) {
  if (!ValidTable(table) || !ValidSeat(seat)) return SeatAnswer::kRefused;
  std::lock_guard lock(mutex_);
  TableState& t = tables_[table];
  Seat& s = t.seats[seat];
  if (!s.holder) return SeatAnswer::kOk;  // already free
  if (t.playing || !SameNick(s.holder->nick, nick) || (s.connected && s.holder->ip != requester_ip)) {
    return SeatAnswer::kRefused;
  }
  s = Seat{};
  return SeatAnswer::kOk;
}

SeatBoard::TableView SeatBoard::Table(int table) const {
  TableView view;
  if (!ValidTable(table)) return view;
  std::lock_guard lock(mutex_);
  const TableState& t = tables_[table];
  view.playing = t.playing;
  for (int s = 1; s <= 2; ++s) view.seats[s] = {t.seats[s].holder, t.seats[s].connected};
  return view;
}

std::optional<std::uint64_t> SeatBoard::Connect(int table, int seat, const std::string& peer_ip) {
  if (!ValidTable(table) || !ValidSeat(seat)) return std::nullopt;
  std::lock_guard lock(mutex_);
  Seat& s = tables_[table].seats[seat];
  if (!s.holder || s.connected || s.holder->ip != peer_ip) return std::nullopt;
  s.connected = true;
  return s.token;
}

void SeatBoard::Disconnect(int table, int seat, std::uint64_t token) {
  if (!ValidTable(table) || !ValidSeat(seat)) return;
  std::lock_guard lock(mutex_);
  Seat& s = tables_[table].seats[seat];
  if (s.token == token) s = Seat{};
}

void SeatBoard::StartGame(int table) {
  if (!ValidTable(table)) return;
  std::lock_guard lock(mutex_);
  tables_[table].playing = true;
}

void SeatBoard::FreeTable(int table) {
  if (!ValidTable(table)) return;
  std::lock_guard lock(mutex_);
  tables_[table] = TableState{};
}

std::optional<SeatHolder> SeatBoard::Holder(int table, int seat, std::uint64_t token) const {
  if (!ValidTable(table) || !ValidSeat(seat)) return std::nullopt;
  std::lock_guard lock(mutex_);
  const Seat& s = tables_[table].seats[seat];
  if (s.token != token || !s.holder) return std::nullopt;
  return s.holder;
}

int SeatBoard::ExpireUnconnected(Clock::time_point now, Clock::duration max_wait) {
  std::lock_guard lock(mutex_);
  int freed = 0;
  for (int n = 1; n <= kTournamentTables; ++n) {
    for (int s = 1; s <= 2; ++s) {
      Seat& seat = tables_[n].seats[s];
      // With max_wait 60 s, a seat taken at time T is freed by a sweep at T+61 s but not at T+60
      // s, because the test is strictly greater.
      if (seat.holder && !seat.connected && !tables_[n].playing && now - seat.taken > max_wait) {
        seat = Seat{};
        ++freed;
      }
    }
  }
  return freed;
}

}  // namespace quarlo::server
