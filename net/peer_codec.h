// The texts two copies of the game exchange over the LAN, and the reader that
// cuts a TCP byte stream back into them. Pure C++: no sockets here.
//
// The texts go on the wire exactly as they are, with no length prefix and no
// terminator, so the reader frames them by their known forms:
//   - the game messages are four bytes: "t000" "t100" "t200" "t300",
//     "t40" + suit byte, "t500", "t6" + place digit + "0", "t900",
//     "h" + place digit + "00", "xslt";
//   - the deal is "b" + 48 card-code bytes + 24 rank digits: 73 bytes;
//   - the hello is "qov" + game number "80" + code "25" + "connect1" and the
//     answer "connect2", each followed by the sender's 20-byte name;
//   - "abort" is five bytes;
//   - a chat is "s" + text and runs to the next message above that starts
//     after its first text byte, or to the end of the read.
// Two copies that both keep a game through a dropped connection say so by
// the last byte of the name in their hello and its answer (kLinkMark in
// place of a padding blank: the receiver drops that byte unread, so an
// older copy sees the same name). Only then do they send the link's own
// messages, each the escape byte kLinkEscape and a letter:
//   - ESC "k": nothing to say, still here (the keep-alive);
//   - ESC "g" + 16 hex digits: the host's game token, after its answer;
//   - ESC "r" + token + 6 digits: a guest back after a drop, with the game
//     messages it has read so far;
//   - ESC "R" + 6 digits: the host takes it back, with the game messages
//     it has read so far; the messages each side missed follow;
//   - ESC "n": no such game here; ESC "q": this copy leaves the game.
// A message split across reads waits for its remaining bytes; several in one
// read are cut apart, each read exactly once. Bytes that start no message are
// dropped up to the next message or the end of the read. What waits for more
// bytes is never longer than one deal, so the reader's buffer stays small
// whatever a peer sends.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/deal.h"
#include "engine/effects.h"

namespace quarlo {

inline constexpr int kGameId = 80;
inline constexpr std::string_view kHelloPrefix = "qov8025connect1";
inline constexpr std::string_view kAnswerPrefix = "connect2";
inline constexpr std::size_t kPeerNickLength = 20;
inline constexpr std::size_t kDealMessageLength = 73;
inline constexpr std::string_view kAbortText = "abort";
// The chat field takes at most this many characters.
inline constexpr std::size_t kChatFieldLength = 15;
inline constexpr char kLinkEscape = '\x10';
inline constexpr char kLinkMark = kLinkEscape;
inline constexpr std::size_t kGameTokenLength = 16;
inline constexpr std::size_t kCountDigits = 6;
inline constexpr long kLargestCount = 999999;

enum class PeerKind { Hello, Answer, Deal, Move, Chat, Abort, KeepAlive, Token, Resume, Resumed, NoGame, Quit };

struct PeerMessage {
  PeerKind kind = PeerKind::Abort;
  Move move{};       // Move: the sender's own step
  std::string text;  // Hello, Answer: the 20-byte name; Chat: the text; Token, Resume: the token
  Pack pack{};       // Deal
  long count = 0;    // Resume, Resumed: the game messages the sender has read
};

// The texts this copy sends. `nick` is the 20-byte name.
std::string HelloText(std::string_view nick);
std::string AnswerText(std::string_view nick);
// "s" + text. Anything inside the text that the peer's reader would take for
// a message of its own has its first letter capitalised, so a chat can never
// carry a game step.
std::string ChatText(std::string_view text);
// The link's own messages. `token` is 16 hex digits; a count is 0..kLargestCount.
std::string KeepAliveText();
std::string TokenText(std::string_view token);
std::string ResumeText(std::string_view token, long count);
std::string ResumedText(long count);
std::string NoGameText();
std::string QuitText();
// The four-byte text of a step; nothing for NextDeal (the deal message goes
// instead) and for kinds without a text.
std::optional<std::string> MoveText(const Move& move);

// One message read from the start of `bytes`, if `bytes` begins with a whole
// message other than a chat; `length` is the bytes it takes.
std::optional<PeerMessage> MessageAt(std::string_view bytes, std::size_t& length);

class PeerReader {
 public:
  // One socket read: the messages it completes, in order.
  std::vector<PeerMessage> Read(std::string_view bytes);
  // Bytes held for a message that is not complete yet.
  std::size_t Pending() const { return pending_.size(); }

 private:
  std::string pending_;
};

}  // namespace quarlo
