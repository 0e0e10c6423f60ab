/*
 * Carries one end of a LAN game: PeerReader cuts socket reads into messages, Dispatch turns each
 * into LinkEvents for the owner according to role and state, and Outgoing and FirstDeal turn this
 * copy's steps into texts. The handshake moves state_ from Handshake to Connected, and to Dealt
 * after a first deal. When this copy keeps games, each game text it sends goes through Sent and is
 * kept (up to kMostKeptMessages), while every deal or step read is counted in read_.
 * ResumeRequest, TakeBack and the Resumed answer use these to resend exactly what the other side
 * missed.
 */
#include "net/peer_link.h"

#include <random>

namespace quarlo {
namespace {

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The name in a hello or its answer: the sender's padded name, whose last
// byte is always one of its padding blanks.
std::string NameFrom(const std::string& nick) { return TrimRight(nick.substr(0, nick.empty() ? 0 : nick.size() - 1)); }

// A name carries the mark only when it is exactly 20 bytes ending in kLinkMark; any other name
// reads as a copy that keeps no games.
bool Marked(const std::string& nick) { return nick.size() == kPeerNickLength && nick.back() == kLinkMark; }

// Sixteen digits, each drawn from std::random_device and reduced modulo 16 to an index into kHex.
std::string NewToken() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  for (std::size_t i = 0; i < kGameTokenLength; ++i) token += kHex[device() % 16];
  return token;
}

}  // namespace

// Example: "Ann" becomes "Ann" and 17 blanks; a 25-byte name keeps only its first 20 bytes.
std::string PeerNick(std::string_view name) {
  std::string out(name.substr(0, kPeerNickLength));
  out.resize(kPeerNickLength, ' ');
  return out;
}

PeerLink::PeerLink(LinkRole role, std::string_view name, bool keepsGames)
    : role_(role), nick_(PeerNick(name)), keepsGames_(keepsGames) {
  // The mark overwrites the last padding byte, so the peer's NameFrom strips it with the blanks;
  // only the host draws a token, and the guest learns it from the Token message.
  if (keepsGames_) nick_.back() = kLinkMark;
  if (keepsGames_ && role_ == LinkRole::Host) token_ = NewToken();
}

// Without a token, as for a guest before the host's Token arrives, there is nothing to come back
// to; during the handshake nothing is kept either.
bool PeerLink::KeepsGame() const {
  return keepsGames_ && peerKeepsGames_ && !token_.empty() &&
         (state_ == LinkState::Connected || state_ == LinkState::Dealt);
}

// A fresh reader throws away any half message, while the counts and kept texts stay for the
// resume.
void PeerLink::ConnectionLost() { reader_ = PeerReader{}; }

std::optional<std::string> PeerLink::ResumeRequest() {
  if (role_ != LinkRole::Guest || !KeepsGame()) return std::nullopt;
  // read_ counts the deals and steps read from the host, so the host resends from the next one.
  return ResumeText(token_, read_);
}

std::optional<std::string> PeerLink::TakeBack(const PeerMessage& m) {
  // Only a Resume carrying this game's token is taken back; any other first message gets nothing.
  if (role_ != LinkRole::Host || !KeepsGame() || m.kind != PeerKind::Resume || m.text != token_) return std::nullopt;
  // The guest cannot have read more than was sent, and must not lack what
  // is no longer kept.
  std::optional<std::string> missed = Missed(m.count);
  if (!missed) return std::nullopt;
  reader_ = PeerReader{};
  // The answer carries this host's own count so the guest can resend in turn; the missed texts
  // follow it in the same string.
  return ResumedText(read_) + *missed;
}

std::optional<std::string> PeerLink::Missed(long count) const {
  const long sent = sentBefore_ + static_cast<long>(sent_.size());
  // Example: with sentBefore_ 10 and five kept texts, sent is 15; a count of 12 resends the last
  // three, 15 resends nothing (an empty string, not a failure), and 9 or 16 cannot be served.
  if (count < sentBefore_ || count > sent) return std::nullopt;
  std::string out;
  for (auto it = sent_.begin() + (count - sentBefore_); it != sent_.end(); ++it) out += *it;
  return out;
}

std::string PeerLink::Sent(std::string text) {
  // A copy that keeps no games keeps nothing.
  if (!keepsGames_) return text;
  sent_.push_back(text);
  // Past kMostKeptMessages the oldest text goes and sentBefore_ grows, so Missed refuses any peer
  // whose count is behind it.
  if (sent_.size() > kMostKeptMessages) {
    sent_.pop_front();
    ++sentBefore_;
  }
  return text;
}

std::optional<std::string> PeerLink::ConnectionUp() {
  // Only the guest says hello, and helloSent_ makes every later call return nothing.
  if (role_ != LinkRole::Guest || state_ != LinkState::Handshake || helloSent_) return std::nullopt;
  helloSent_ = true;
  return HelloText(nick_);
}

void PeerLink::AwaitHandshake() {
  state_ = LinkState::Handshake;
  opponent_.clear();
  // Everything learned from the departed guest goes and the counts restart at zero, so a new guest
  // begins a fresh history; the host's token is kept.
  reader_ = PeerReader{};
  peerKeepsGames_ = false;
  sent_.clear();
  sentBefore_ = read_ = 0;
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
  // Reached only for a value outside the listed kinds.
  return false;
}

void PeerLink::Dispatch(const PeerMessage& m, std::vector<LinkEvent>& out) {
  // Dealt counts as connected, since it is the state after a first deal.
  const bool connected = state_ == LinkState::Connected || state_ == LinkState::Dealt;
  switch (m.kind) {
    case PeerKind::Chat:
      if (connected) out.push_back({LinkEvent::Kind::Chat, m.text});
      break;
    case PeerKind::Abort:
    case PeerKind::KeepAlive:
    case PeerKind::Resume: break;  // a resume counts only as the first message of a new connection
    case PeerKind::Hello:
      if (role_ != LinkRole::Host || state_ != LinkState::Handshake) break;
      state_ = LinkState::Connected;
      opponent_ = NameFrom(m.text);
      // The mark must be read before KeepsGame is asked below, or the host would never send its
      // token.
      peerKeepsGames_ = Marked(m.text);
      out.push_back({LinkEvent::Kind::Send, AnswerText(nick_)});
      if (KeepsGame()) out.push_back({LinkEvent::Kind::Send, TokenText(token_)});
      out.push_back({LinkEvent::Kind::Connected, opponent_});
      break;
    case PeerKind::Answer:
      if (role_ != LinkRole::Guest || state_ != LinkState::Handshake) break;
      state_ = LinkState::Connected;
      opponent_ = NameFrom(m.text);
      peerKeepsGames_ = Marked(m.text);
      out.push_back({LinkEvent::Kind::Connected, opponent_});
      break;
    case PeerKind::Token:
      // The host's token follows its answer at once; it never changes.
      if (role_ == LinkRole::Guest && keepsGames_ && peerKeepsGames_ && connected && token_.empty()) token_ = m.text;
      break;
    case PeerKind::Resumed:
      if (role_ != LinkRole::Guest || !KeepsGame()) break;
      // The host's count is checked against what this guest kept; a count that does not fit cannot
      // be served and is reported as NoGame.
      if (std::optional<std::string> missed = Missed(m.count)) {
        out.push_back({LinkEvent::Kind::Resumed, {}});
        // When the host missed nothing, no bytes are sent.
        if (!missed->empty()) out.push_back({LinkEvent::Kind::Send, *missed});
      } else {
        out.push_back({LinkEvent::Kind::NoGame, {}});
      }
      break;
    case PeerKind::NoGame:
      if (role_ == LinkRole::Guest && KeepsGame()) out.push_back({LinkEvent::Kind::NoGame, {}});
      break;
    case PeerKind::Quit:
      if (connected) out.push_back({LinkEvent::Kind::Quit, {}});
      break;
    case PeerKind::Deal:
      if (!connected) break;
      // Every deal read is counted, whether or not this role acts on it, so read_ stays in step
      // with the texts the peer kept through Sent.
      ++read_;
      if (role_ == LinkRole::Guest) out.push_back({LinkEvent::Kind::Deal, {}, {}, m.pack});
      break;
    case PeerKind::Move:
      if (!connected) break;
      // A step is counted even when Accepts refuses it, for the same reason.
      ++read_;
      if (Accepts(m.move.kind)) out.push_back({LinkEvent::Kind::Step, {}, m.move});
      break;
  }
}

std::optional<std::string> PeerLink::Outgoing(const Moved& moved) {
  // Only this copy's seat 2 steps go out, and nothing goes out before the handshake completes.
  if (moved.player != 2 || state_ == LinkState::Handshake || state_ == LinkState::Idle) return std::nullopt;
  const MoveKind kind = moved.move.kind;
  const bool confirmation = kind == MoveKind::Begin || kind == MoveKind::TakeUp || kind == MoveKind::StartPlay ||
                            kind == MoveKind::Collect || kind == MoveKind::NextDeal;
  // Only the host gives the confirmations; a guest never sends one.
  if (confirmation && role_ != LinkRole::Host) return std::nullopt;
  if (kind == MoveKind::NextDeal) {
    // A next deal without its pack sends nothing.
    if (!moved.deal) return std::nullopt;
    return FirstDeal(*moved.deal);
  }
  std::optional<std::string> text = MoveText(moved.move);
  // Kinds that MoveText has no text for are neither sent nor kept.
  if (!text) return std::nullopt;
  return Sent(std::move(*text));
}

std::string PeerLink::FirstDeal(const Pack& pack) {
  // Both deal paths record the deal message through Sent, so it counts toward a resume like any
  // step.
  state_ = LinkState::Dealt;
  return Sent(DealMessage(pack));
}

}  // namespace quarlo
