// The frames of a tournament table, between this program and the relay.
// Pure C++: no sockets here.
//
// Every frame a player sends is 20 bytes: its text padded on the right with
// "#" and the sender's seat digit in the last place. The relay passes the
// other seat's frames on unchanged and adds three of its own: the deal (the
// one longer frame, "b" + 48 card-code bytes + 24 rank digits), "a" (the
// opponent left) and "T" (the opponent's time is up). So the stream that
// reaches a player is cut by fixed lengths alone: 73 bytes from a "b", 20
// from anything else. A frame split across reads waits for its remaining
// bytes; frames joined in one read are cut apart, each read exactly once.
//
// A copy that keeps its game through a dropped connection says so in its
// connect frame ("connect1+"); an older relay reads the seat all the same.
// To such a copy alone the relay sends its own further frames: "g" + the
// seat's 12-hex-digit token when the game starts, "k" when it has been
// quiet (the keep-alive, which the copy sends too), "w" + two digits when
// the opponent's connection dropped (the seconds the seat is held), "v" when
// the opponent is back, and "R" + four digits (the frames it has taken from
// this seat) to a copy that came back with "r" + token + four digits (the
// frames it has read); the frames each side missed follow.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/deal.h"
#include "engine/effects.h"

namespace quarlo {

inline constexpr std::size_t kTourFrameLength = 20;
inline constexpr std::size_t kTourDealLength = 73;
// The move clock of a tournament game gives every turn this many seconds.
inline constexpr int kTourMoveSeconds = 26;
inline constexpr std::size_t kSeatTokenLength = 12;
inline constexpr int kLargestFrameCount = 9999;

// text + "#" up to 20 bytes, the seat digit last. A text of 20 bytes or
// more loses its end to the digit.
std::string TourFrame(std::string_view text, int seat);
// "connect" + seat digit, as the first frame on a table's socket.
std::string TourConnectFrame(int seat);
// "connect" + seat digit + "+": the connect frame of a copy that keeps its
// game through a drop.
std::string TourKeepingConnectFrame(int seat);
// Whether a connect frame says that.
bool KeepsGames(std::string_view connectFrame);
// The keep-alive, either way.
std::string TourKeepAliveFrame(int seat);
// "r" + token + count: a copy back after a drop.
std::string TourResumeFrame(std::string_view token, int count, int seat);
struct ResumeClaim {
  int seat = 0;
  std::string token;
  int count = 0;
};
// Nothing unless every byte fits: hex token, four digits, the seat digit.
std::optional<ResumeClaim> ParseTourResumeFrame(std::string_view frame);
// The relay's own frames to a copy that keeps its game.
std::string TourTokenFrame(std::string_view token, int seat);
std::string TourResumedFrame(int count, int seat);
std::string TourAwayFrame(int seconds, int seat);
std::string TourBackFrame(int seat);
// The text of this copy's step; nothing for steps without one. The discard
// carries "00" after its place, and a next deal is asked for with "bnext".
std::optional<std::string> TourMoveText(const Move& move);
// "o" + a + b: 10 x (own points - opponent's) and its negative, each
// right-aligned in five characters.
std::string TourResultText(int ownPoints, int opponentPoints);

enum class TourKind { Deal, Move, Chat, Left, TimeUp, KeepAlive, Token, Resumed, OpponentAway, OpponentBack };

struct TourMessage {
  TourKind kind = TourKind::Left;
  Move move{};       // Move: the opponent's step
  std::string text;  // Chat: up to the first "#"; Token: the token
  int seat = 0;      // Chat: the sender's seat digit (0 when it is none)
  Pack pack{};       // Deal
  int count = 0;     // Resumed: frames taken; OpponentAway: seconds
};

// One whole frame (20 bytes, or 73 for a deal). Nothing for a frame that
// carries nothing for a player: a malformed step or deal, the relay's own
// frames from a player, unknown texts.
std::optional<TourMessage> ParseTourFrame(std::string_view frame);

class TourReader {
 public:
  // One socket read: the frames it completes, in order.
  std::vector<TourMessage> Read(std::string_view bytes);
  // Bytes held for a frame that is not complete yet (always less than one deal).
  std::size_t Pending() const { return pending_.size(); }
  void Reset() { pending_.clear(); }

 private:
  std::string pending_;
};

}  // namespace quarlo
