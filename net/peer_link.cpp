#include "net/peer_link.h"

namespace quarlo {
namespace {

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The name in a hello or its answer: the sender's padded name, whose last
// byte is always one of its padding blanks.
std::string NameFrom(const std::string& nick) { return TrimRight(nick.substr(0, nick.empty() ? 0 : nick.size() - 1)); }

}  // namespace

std::string PeerNick(std::string_view name) {
  std::string out(name.substr(0, kPeerNickLength));
  out.resize(kPeerNickLength, ' ');
  return out;
}

PeerLink::PeerLink(LinkRole role, std::string_view name) : role_(role), nick_(PeerNick(name)) {}

std::optional<std::string> PeerLink::ConnectionUp() {
  if (role_ != LinkRole::Guest || state_ != LinkState::Handshake || helloSent_) return std::nullopt;
  helloSent_ = true;
  return HelloText(nick_);
}

void PeerLink::AwaitHandshake() {
  state_ = LinkState::Handshake;
  opponent_.clear();
  reader_ = PeerReader{};
}

std::vector<LinkEvent> PeerLink::Read(std::string_view bytes) {
  std::vector<LinkEvent> out;
  for (const PeerMessage& m : reader_.Read(bytes)) Dispatch(m, out);
  return out;
}

// What each role may hear: the guest hears the host's confirmations and
// deals as well as its steps; the host hears only the guest's own steps.
bool PeerLink::Accepts(MoveKind kind) const {
  switch (kind) {
    case MoveKind::OrderUp:
    case MoveKind::Pass:
    case MoveKind::NameTrump:
    case MoveKind::Discard:
    case MoveKind::Play: return true;
    case MoveKind::Begin:
    case MoveKind::TakeUp:
    case MoveKind::StartPlay:
    case MoveKind::Collect: return role_ == LinkRole::Guest;
    case MoveKind::NextDeal: return false;
  }
  return false;
}

void PeerLink::Dispatch(const PeerMessage& m, std::vector<LinkEvent>& out) {
  const bool connected = state_ == LinkState::Connected || state_ == LinkState::Dealt;
  switch (m.kind) {
    case PeerKind::Chat:
      if (connected) out.push_back({LinkEvent::Kind::Chat, m.text});
      break;
    case PeerKind::Abort: break;
    case PeerKind::Hello:
      if (role_ != LinkRole::Host || state_ != LinkState::Handshake) break;
      state_ = LinkState::Connected;
      opponent_ = NameFrom(m.text);
      out.push_back({LinkEvent::Kind::Send, AnswerText(nick_)});
      out.push_back({LinkEvent::Kind::Connected, opponent_});
      break;
    case PeerKind::Answer:
      if (role_ != LinkRole::Guest || state_ != LinkState::Handshake) break;
      state_ = LinkState::Connected;
      opponent_ = NameFrom(m.text);
      out.push_back({LinkEvent::Kind::Connected, opponent_});
      break;
    case PeerKind::Deal:
      if (role_ == LinkRole::Guest && connected) out.push_back({LinkEvent::Kind::Deal, {}, {}, m.pack});
      break;
    case PeerKind::Move:
      if (connected && Accepts(m.move.kind)) out.push_back({LinkEvent::Kind::Step, {}, m.move});
      break;
  }
}

std::optional<std::string> PeerLink::Outgoing(const Moved& moved) {
  if (moved.player != 2 || state_ == LinkState::Handshake || state_ == LinkState::Idle) return std::nullopt;
  const MoveKind kind = moved.move.kind;
  const bool confirmation = kind == MoveKind::Begin || kind == MoveKind::TakeUp || kind == MoveKind::StartPlay ||
                            kind == MoveKind::Collect || kind == MoveKind::NextDeal;
  // Only the host gives the confirmations; a guest never sends one.
  if (confirmation && role_ != LinkRole::Host) return std::nullopt;
  if (kind == MoveKind::NextDeal) {
    if (!moved.deal) return std::nullopt;
    return FirstDeal(*moved.deal);
  }
  return MoveText(moved.move);
}

std::string PeerLink::FirstDeal(const Pack& pack) {
  state_ = LinkState::Dealt;
  return DealMessage(pack);
}

}  // namespace quarlo
