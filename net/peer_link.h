// One end of a LAN game: the handshake, which messages each role may take
// from its peer, and the texts this copy sends. Pure C++; the socket adapter
// (lan_connection.h), the desktop table and the command-line player all run
// their messages through it.
//
// The host listens, answers the guest's hello, deals every hand and alone
// gives the confirmations that move the game on ("t000", "t500", "t900",
// "xslt" and each next deal). Each copy plays seat 2 and sees its peer at
// seat 1, so every message speaks of the sender's own step and the receiver
// applies it to seat 1.
//
// When both copies know it, a dropped connection does not end the game: each
// side counts the game messages (steps and deals) it has read and keeps what
// it has sent, the guest comes back with the host's game token and its
// count, the host answers with its own, and each sends again what the other
// missed. So both Games take every message exactly once, in order.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game.h"
#include "net/peer_codec.h"

namespace quarlo {

enum class LinkRole : std::uint8_t { None = 0, Host = 1, Guest = 2 };
// Awaiting the handshake, connected, and (host) a deal sent.
enum class LinkState : std::uint8_t { Idle = 0, Handshake = 1, Connected = 2, Dealt = 3 };

// What a read asks of the owner, in order.
struct LinkEvent {
  enum class Kind {
    Send,       // text: bytes for the peer
    Connected,  // text: the peer's name, trailing blanks trimmed
    Chat,       // text: the chat line
    Step,       // move: seat 1's step (or the host's confirmation) for the Game
    Deal,       // pack: the host's deal, for the guest's Game
    Resumed,    // guest: the host took this copy back; what it missed follows
    NoGame,     // guest: the host has no game to come back to
    Quit,       // the peer leaves the game on purpose
  };
  Kind kind;
  std::string text;
  Move move{};
  Pack pack{};
};

// The local name as it travels: cut or padded with blanks to 20 bytes.
std::string PeerNick(std::string_view name);

// The most sent game messages kept for a peer that comes back: a game is a
// few hundred; beyond this the oldest go, and a peer that missed them cannot
// come back.
inline constexpr std::size_t kMostKeptMessages = 4096;

class PeerLink {
 public:
  // `keepsGames`: this copy keeps a game through a dropped connection (an
  // older copy does not, and the link then plays exactly as one).
  PeerLink(LinkRole role, std::string_view name, bool keepsGames = true);

  LinkRole Role() const { return role_; }
  LinkState State() const { return state_; }
  const std::string& OpponentName() const { return opponent_; }

  // The guest's connection is up: the hello to send, once.
  std::optional<std::string> ConnectionUp();
  // One socket read.
  std::vector<LinkEvent> Read(std::string_view bytes);
  // The host's guest left before the game began: wait for another hello.
  void AwaitHandshake();

  // What to send for a step this copy's player took (a Moved effect with
  // player 2); a next deal sends the pack the step carries. Nothing for
  // steps the peer need not hear.
  std::optional<std::string> Outgoing(const Moved& moved);
  // The host's deal message for the first deal of a game.
  std::string FirstDeal(const Pack& pack);

  // Both copies keep the game through a dropped connection (and send the
  // keep-alive).
  bool KeepsGame() const;
  // The connection is gone: bytes of a message it cut short are dropped.
  void ConnectionLost();
  // Guest, on a new connection after a drop: the text that asks to come
  // back. Nothing without a game to come back to.
  std::optional<std::string> ResumeRequest();
  // Host, for the first message on a new connection while the guest is
  // away: the answer and what the guest missed, or nothing when it is no
  // resume of this game (a wrong token, counts that do not fit).
  std::optional<std::string> TakeBack(const PeerMessage& m);

 private:
  void Dispatch(const PeerMessage& m, std::vector<LinkEvent>& out);
  bool Accepts(MoveKind kind) const;
  std::string Sent(std::string text);
  // What the peer missed when it has read `count` of the messages sent.
  std::optional<std::string> Missed(long count) const;

  LinkRole role_;
  LinkState state_ = LinkState::Handshake;
  std::string nick_;
  std::string opponent_;
  bool helloSent_ = false;
  PeerReader reader_;
  bool keepsGames_;
  bool peerKeepsGames_ = false;
  std::string token_;          // the host's game token
  std::deque<std::string> sent_;
  long sentBefore_ = 0;        // messages sent before the first kept one
  long read_ = 0;              // game messages read from the peer
};

}  // namespace quarlo
