// The tournament relay: one TCP listener per table (table n on base port +
// n), one thread, poll() over non-blocking sockets with a buffer each, so a
// slow or broken socket only ever costs its own connection.
//
// A socket sends "connect" + its seat digit first; the seat must have been
// taken on the web service from the same address. Once both seats are
// connected the relay deals to both, and again on "bnext" from seat 1.
// The relay keeps its own copy of every game: a step frame goes to the other
// seat unchanged only when it is a legal step for its sender; any other step
// ends the game as the sender's forfeit. When the last deal is scored the
// relay records its own score for both players; seat 1's "o" is only
// compared with it. A seat that leaves, times out ("TOut"), sends a step it
// may not, is cut off or disconnects after the deal loses by the largest
// result, and the other seat gets "a" (or the "T" frame).
//
// A copy that says in its connect frame that it keeps its game through a
// drop gets a token for its seat when the game starts, keep-alives when the
// relay has been quiet, and is taken as dropped after a silence. Its seat is
// then held: the relay keeps every frame it sends the seat, tells the other
// seat (when it knows the frame) how long it waits, and takes the seat back
// from a new connection of the same address with the seat's token, sending
// again what the seat missed. When the hold ends, or the held seat's move
// clock runs out, the game ends as if the seat had left.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <memory>
#include <optional>
#include <vector>
#include <thread>
#include <unordered_map>

#include "engine/deal.h"
#include "net/tour_link.h"
#include "net/tour_referee.h"
#include "records/result.h"
#include "server/event_log.h"
#include "server/seat_board.h"
#include "server/store.h"

namespace quarlo::server {

struct RelayConfig {
  std::string host = "127.0.0.1";
  int base_port = 8580;
  std::chrono::seconds idle_timeout{300};
  std::chrono::seconds seat_wait{60};
  std::chrono::seconds connect_wait{10};  // a socket's "connect" frame must come within this
  // For copies that keep their games through a drop: quiet this long, the
  // relay sends a keep-alive; silent this long, the copy counts as dropped;
  // its seat is held this long.
  std::chrono::seconds keep_alive{3};
  std::chrono::seconds silence{10};
  std::chrono::seconds seat_hold{60};
};

class Relay {
 public:
  Relay(RelayConfig config, SeatBoard& seats, Store& store, EventLog& log);
  ~Relay();
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;

  // Binds the ten listeners and starts the relay thread.
  Status Start();
  void Stop();

 private:
  using Clock = std::chrono::steady_clock;
  struct Conn {
    int fd = -1;
    int table = 0;
    int seat = 0;  // 0 until "connect"
    std::uint64_t token = 0;
    std::string peer;
    std::string in, out;
    Clock::time_point accepted;
    Clock::time_point last_heard;
    Clock::time_point closing_since;
    Clock::time_point last_sent;
    bool closing = false;  // flush what is queued, then close
    bool dead = false;
    bool keeps = false;    // the copy keeps its game through a drop
  };
  struct TableLink {
    std::array<int, 3> fd{-1, -1, -1};
    std::array<std::string, 3> nick;
    bool dealt = false;
    std::unique_ptr<TourReferee> game;  // the relay's own copy, from the deal on
    bool over = false;                  // played out and recorded: waiting for seat 1's "o"
    Clock::time_point over_since;
    // Seats whose copies keep their games through a drop.
    std::array<bool, 3> keeps{};
    std::array<std::string, 3> token;   // the seat's token, from the deal on
    std::array<std::string, 3> address; // where the seat connected from
    std::array<std::vector<std::string>, 3> sent;  // every frame of the game for the seat
    std::array<int, 3> taken{};         // the frames taken from the seat
    std::array<std::optional<Clock::time_point>, 3> away_since;
    MoveClock clock;                    // whose turn it is, and since when
    Clock::time_point turn_since;
  };

  void Run();
  void Accept(int table);
  std::size_t ConnectionsFrom(const std::string& ip) const;
  void Read(Conn& c);
  void Flush(Conn& c);
  void HandleFrame(Conn& c, const std::string& frame);
  void Queue(int fd, const std::string& bytes);
  // `may_return`: the connection broke (rather than the player leaving or
  // breaking the rules), so a seat that keeps its game is held.
  void Drop(Conn& c, const char* reason, bool may_return = false);
  void Depart(int table, int seat, const char* why);
  void Hold(int table, int seat);
  void Resume(Conn& c, const std::string& frame);
  void Pass(int table, int seat, const std::string& frame);
  void FollowTurn(int table);
  std::string NewSeatToken();
  void StartGame(int table);
  void SendDeal(int table);
  void EndGame(int table);
  void Record(int table, int seat1_result);
  void Forfeit(Conn& c, const char* why);
  void RefereeStep(Conn& c, const std::string& frame);
  void CompareResult(int table, const std::string& frame);
  void Sweep(Clock::time_point now);
  void Log(int table, int seat, const std::string& text);

  RelayConfig config_;
  SeatBoard& seats_;
  Store& store_;
  EventLog& log_;
  Rng rng_;
  std::array<int, kTournamentTables + 1> listeners_{};
  std::array<TableLink, kTournamentTables + 1> tables_{};
  std::unordered_map<int, Conn> conns_;
  int wake_[2] = {-1, -1};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace quarlo::server
