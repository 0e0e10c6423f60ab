// Two Games joined by the real LAN link, in-process: a host and a guest, each
// with a computer in its own seat 2, every message carried as bytes from one
// PeerLink to the other. Tests check after each message that the two copies
// see the same deal from opposite sides.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "engine/seat_two_computer.h"
#include "net/peer_link.h"

namespace quarlo::test {

struct LanEnd {
  LanEnd(LinkRole role, const std::string& name, std::uint64_t seed) : link(role, name), game(Setup(role, name, seed)) {}

  static GameSetup Setup(LinkRole role, const std::string& name, std::uint64_t seed) {
    GameSetup s;
    s.playerName = name;
    s.leads = role == LinkRole::Host;
    s.seats = role == LinkRole::Host ? DealSeats::LanHost : DealSeats::LanGuest;
    s.seed = seed;
    return s;
  }

  PeerLink link;
  Game game;
  SeatTwoComputer player;
  std::vector<std::string> chats;
  int refused = 0;  // steps the Game would not take
};

class LanPair {
 public:
  explicit LanPair(std::uint64_t seed) : host(LinkRole::Host, "Anna", seed), guest(LinkRole::Guest, "Boris", seed + 1) {}

  // Bytes for one side, as one read; how the reads are cut is up to `split`.
  std::function<std::vector<std::string>(const std::string&)> split = [](const std::string& s) {
    return std::vector<std::string>{s};
  };
  // Called after every message a Game took.
  std::function<void()> afterMessage = [] {};
  // Bytes that still get through before the connection drops (-1: no
  // drop); a message may be cut in two. Once it has dropped, nothing does.
  long budget = -1;
  bool dropped = false;

  void Handshake() {
    Deliver(guest, host, *guest.link.ConnectionUp());
  }

  void StartGame() {
    host.game.NewGame();
    host.game.TakeEffects();
    Deliver(host, guest, host.link.FirstDeal(host.game.Deal().pack));
  }

  // Lets both computers act until neither can; false when the game stopped
  // before both copies finished it.
  bool PlayOut(int maxSteps = 20000) {
    for (int i = 0; i < maxSteps; ++i) {
      bool acted = Act(host, guest) | Act(guest, host);
      if (!host.game.Running() && !guest.game.Running()) return true;
      if (!acted) return false;
    }
    return false;
  }

  // A step or a deal from the link, by the route the program takes: a step
  // of seat 1, or the leading copy's pack. False when the Game refused it.
  static bool Take(Game& game, const LinkEvent& e) {
    if (e.kind == LinkEvent::Kind::Deal) return game.DealFromLeader(e.pack);
    return e.kind == LinkEvent::Kind::Step && TakeStep(game, 1, e.move);
  }

  // The connection is back: the guest asks to be taken back, the host
  // answers with what the guest missed, and the guest sends what the host
  // missed. False when either side refuses.
  bool Reconnect() {
    host.link.ConnectionLost();
    guest.link.ConnectionLost();
    dropped = false;
    const std::optional<std::string> request = guest.link.ResumeRequest();
    if (!request) return false;
    PeerReader reader;
    const std::vector<PeerMessage> read = reader.Read(*request);
    if (read.size() != 1) return false;
    const std::optional<std::string> answer = host.link.TakeBack(read[0]);
    if (!answer) return false;
    bool resumed = false;
    for (const LinkEvent& e : guest.link.Read(*answer)) {
      if (e.kind == LinkEvent::Kind::Resumed) resumed = true;
      if (e.kind == LinkEvent::Kind::Send) Deliver(guest, host, e.text);
      if (e.kind == LinkEvent::Kind::Step || e.kind == LinkEvent::Kind::Deal) Apply(guest, host, e);
    }
    return resumed;
  }

  void Deliver(LanEnd& from, LanEnd& to, const std::string& sent) {
    if (dropped) return;
    std::string bytes = sent;
    if (budget >= 0) {
      if (static_cast<long>(bytes.size()) >= budget) {
        bytes.resize(static_cast<std::size_t>(budget));
        dropped = true;
        budget = -1;
      } else {
        budget -= static_cast<long>(bytes.size());
      }
    }
    for (const std::string& piece : split(bytes)) {
      for (const LinkEvent& e : to.link.Read(piece)) {
        switch (e.kind) {
          case LinkEvent::Kind::Send: Deliver(to, from, e.text); break;
          case LinkEvent::Kind::Chat: to.chats.push_back(e.text); break;
          case LinkEvent::Kind::Step:
          case LinkEvent::Kind::Deal: Apply(to, from, e); break;
          default: break;
        }
      }
    }
  }

  void Apply(LanEnd& to, LanEnd& from, const LinkEvent& e) {
    if (!Take(to.game, e)) ++to.refused;
    SendMoves(to, from);
    afterMessage();
  }

  LanEnd host;
  LanEnd guest;

 private:
  // The steps `from` took since its effects were last read go to `to`.
  // False when it had taken none and shown nothing.
  bool SendMoves(LanEnd& from, LanEnd& to) {
    const EffectList effects = from.game.TakeEffects();
    for (const Effect& e : effects)
      if (const Moved* m = std::get_if<Moved>(&e))
        if (auto text = from.link.Outgoing(*m)) Deliver(from, to, *text);
    return !effects.empty();
  }

  bool Act(LanEnd& me, LanEnd& peer) {
    if (!me.game.Running()) return false;
    me.player.PhaseStep(me.game);
    return SendMoves(me, peer);
  }
};

}  // namespace quarlo::test
