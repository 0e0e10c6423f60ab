// One seat at a tournament table: which frames this copy sends, what the
// relay's frames ask of it, and the move clock. Pure C++; the socket adapter
// (tour_connection.h), the desktop table and the command-line player all run
// their frames through it.
//
// Each copy plays seat 2 of its own Game and sees the opponent at seat 1,
// whichever table seat each holds. The table's seat 1 gives the shared
// confirmations ("t500", "t900", "xslt", "bnext") and reports the result;
// the relay deals to both seats.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "net/tour_frames.h"

namespace quarlo {

// Idle, seat taken and connecting, connected, and the game over in any way
// (after which a disconnect or an "a" means nothing).
enum class TourLinkState : std::uint8_t { Idle = 0, Connecting = 1, Connected = 2, Ended = 10 };

struct TourEvent {
  enum class Kind {
    Deal,       // pack: the next deal from the relay
    Step,       // move: the opponent's step (or the table's seat 1 confirming)
    Chat,       // text and seat: a chat line
    Left,       // the opponent left the game
    TimeUp,     // the opponent's move clock ran out
    Send,       // text: frames for the relay (what it missed while this copy was away)
    Resumed,    // the relay took this copy back after a drop
    OpponentAway,  // seat: the seconds the relay holds the opponent's dropped seat
    OpponentBack,
  };
  Kind kind;
  Move move{};
  std::string text;
  int seat = 0;
  Pack pack{};
};

class TourLink {
 public:
  // `keepsGames`: this copy keeps its game through a dropped connection
  // (false plays exactly as an older copy).
  explicit TourLink(int seat, bool keepsGames = true);

  int Seat() const { return seat_; }
  TourLinkState State() const { return state_; }
  // The table's seats as the Game sees them.
  DealSeats GameSeats() const { return seat_ == 1 ? DealSeats::TournamentSeat1 : DealSeats::TournamentSeat2; }
  bool Leads() const { return seat_ == 1; }

  // The socket can write for the first time: the connect frame, once.
  std::optional<std::string> ConnectionUp();
  // One socket read. A deal, step or chat counts only once connected; "a"
  // only until the game has ended; "T" always.
  std::vector<TourEvent> Read(std::string_view bytes);

  // The frame for a step this copy's player took (a Moved effect with
  // player 2); nothing for steps the other seat need not hear, among them
  // confirmations from the table's seat 2. Kept for a relay that misses it.
  std::optional<std::string> Outgoing(const Moved& moved);

  // The relay holds this seat through a dropped connection: it sent a token.
  bool KeepsGame() const { return !token_.empty() && state_ == TourLinkState::Connected; }
  // The connection is gone: a frame it cut short is dropped.
  void ConnectionLost() { reader_.Reset(); }
  // The first frame on a new connection after a drop.
  std::optional<std::string> ResumeFrame() const;
  // A chat line, cut to the field's 15 characters; "#" ends the text the
  // other side shows, so it is sent as a space.
  std::string ChatFrame(std::string_view text) const;
  // The last deal is scored: seat 1 reports both results (nothing from seat
  // 2). The game is over here either way.
  std::optional<std::string> FinishFrame(int ownPoints, int opponentPoints);
  // FinishFrame once the Game has scored its last deal (and before the
  // points are summed up); nothing before that or once the link has ended.
  std::optional<std::string> FinishIfOver(const Game& game);
  // FinishFrame for a step that scored the last deal (its Moved effect
  // carries the points); nothing for any other step or once the link has
  // ended.
  std::optional<std::string> FinishIfOver(const Moved& moved);
  // The Game has scored its last deal while the link was up.
  bool Finished() const { return finished_; }
  // This copy's move clock ran out.
  std::string TimeOutFrame();
  // The player leaves the seat before the game.
  std::string LeaveFrame() const { return TourFrame("disA", seat_); }
  // The game ended here (time out, the opponent gone, the connection lost).
  void End() { state_ = TourLinkState::Ended; }

 private:
  std::optional<std::string> Finish(const std::array<int, 3>& points);

  int seat_;
  TourLinkState state_ = TourLinkState::Connecting;
  TourReader reader_;
  bool finished_ = false;
  bool keepsGames_;
  std::string token_;
  std::deque<std::string> sent_;  // the steps this copy sent in this game
  int read_ = 0;                  // the deals and steps read from the relay
};

// Who owes the game the next step: 1 the opponent, 2 the player here, 0
// nobody (no game, or the game is over). The shared confirmations are the
// table's seat 1's, `leads` says whether that is this copy.
int TurnOwner(const Game& game, bool leads);

// Seconds left on the player's own clock when the alarm sounds.
inline constexpr int kTourAlarmSeconds = 5;

// The move clock: every turn gives its owner 26 seconds, counted down once a
// second. Only the player here loses by it; the opponent's running out is
// reported by the opponent's program.
class MoveClock {
 public:
  // After every input the Game took: a new turn restarts the clock for its
  // owner. True when the clock was restarted or stopped.
  bool Follow(const Game& game, bool leads);
  struct Tick {
    int player = 0;     // whose clock is shown
    int seconds = 0;    // left after this tick
    bool ownTimeUp = false;
    // For the player's own clock: "STimerA" while more than 7 seconds are
    // left, "STimerC" at kTourAlarmSeconds, "STimerB" at the others.
    const char* cue = nullptr;
  };
  Tick OnTick();
  void Stop();
  bool Running() const { return player_ != 0; }
  int Player() const { return player_; }
  int Seconds() const { return seconds_; }

 private:
  int player_ = 0;
  int seconds_ = 0;
  std::optional<std::uint64_t> key_;
};

}  // namespace quarlo
