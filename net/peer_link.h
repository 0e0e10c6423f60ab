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
#pragma once

#include <cstdint>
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
  };
  Kind kind;
  std::string text;
  Move move{};
  Pack pack{};
};

// The local name as it travels: cut or padded with blanks to 20 bytes.
std::string PeerNick(std::string_view name);

class PeerLink {
 public:
  PeerLink(LinkRole role, std::string_view name);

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

 private:
  void Dispatch(const PeerMessage& m, std::vector<LinkEvent>& out);
  bool Accepts(MoveKind kind) const;

  LinkRole role_;
  LinkState state_ = LinkState::Handshake;
  std::string nick_;
  std::string opponent_;
  bool helloSent_ = false;
  PeerReader reader_;
};

}  // namespace quarlo
