/*
 * Keeps the state of one seat: the connect, step, chat, result and time-out frames it sends, and
 * the events the relay's frames become. Read runs the bytes through a TourReader and counts each
 * deal and step it takes. Outgoing keeps each step it sends, so that after a drop ResumeFrame can
 * report the count read, and a Resumed reply decides which kept frames go out again. TurnOwner and
 * MoveClock follow the Game on their own, giving each new turn 26 seconds.
 */
#include "net/tour_link.h"

namespace quarlo {

// Any seat other than 2 becomes 1.
TourLink::TourLink(int seat, bool keepsGames) : seat_(seat == 2 ? 2 : 1), keepsGames_(keepsGames) {}

std::optional<std::string> TourLink::ConnectionUp() {
  // Nothing here sets state_ back to Connecting, so a connection made after a drop gets no connect
  // frame; ResumeFrame supplies its first frame.
  if (state_ != TourLinkState::Connecting) return std::nullopt;
  state_ = TourLinkState::Connected;
  return keepsGames_ ? TourKeepingConnectFrame(seat_) : TourConnectFrame(seat_);
}

std::optional<std::string> TourLink::ResumeFrame() const {
  if (!KeepsGame()) return std::nullopt;
  return TourResumeFrame(token_, read_, seat_);
}

std::vector<TourEvent> TourLink::Read(std::string_view bytes) {
  std::vector<TourEvent> out;
  // This is taken once per read, so a deal, step or chat that follows an "a" or "T" in the same
  // read still counts; KeepsGame() below reads the state live.
  const bool connected = state_ == TourLinkState::Connected;
  for (TourMessage& m : reader_.Read(bytes)) {
    switch (m.kind) {
      case TourKind::Deal:
        if (!connected) break;
        ++read_;
        out.push_back({TourEvent::Kind::Deal, {}, {}, 0, m.pack});
        break;
      case TourKind::Move:
        if (!connected) break;
        ++read_;
        out.push_back({TourEvent::Kind::Step, m.move});
        break;
      case TourKind::KeepAlive: break;
      case TourKind::Token:
        // Only the first token is kept; a later "g" does not replace it.
        if (keepsGames_ && connected && token_.empty()) token_ = m.text;
        break;
      case TourKind::Resumed: {
        // The relay cannot have taken more than was sent here.
        const int sent = static_cast<int>(sent_.size());
        // With five steps sent and "R0003" read, sent_[3] and sent_[4] go out again, joined into
        // one Send event after the Resumed event. "R0005" gives Resumed alone, and any count above
        // five gives nothing.
        if (!KeepsGame() || m.count > sent) break;
        out.push_back({TourEvent::Kind::Resumed, {}, {}});
        std::string missed;
        for (int i = m.count; i < sent; ++i) missed += sent_[static_cast<std::size_t>(i)];
        if (!missed.empty()) out.push_back({TourEvent::Kind::Send, {}, std::move(missed), 0});
        break;
      }
      case TourKind::OpponentAway:
        if (KeepsGame()) out.push_back({TourEvent::Kind::OpponentAway, {}, {}, m.count});
        break;
      case TourKind::OpponentBack:
        if (KeepsGame()) out.push_back({TourEvent::Kind::OpponentBack, {}, {}});
        break;
      case TourKind::Chat:
        if (connected) out.push_back({TourEvent::Kind::Chat, {}, std::move(m.text), m.seat});
        break;
      case TourKind::Left:
        // "a" counts once; after the game has ended here in any way, it is ignored.
        if (state_ != TourLinkState::Ended) {
          state_ = TourLinkState::Ended;
          out.push_back({TourEvent::Kind::Left});
        }
        break;
      case TourKind::TimeUp:
        state_ = TourLinkState::Ended;
        out.push_back({TourEvent::Kind::TimeUp});
        break;
    }
  }
  return out;
}

std::optional<std::string> TourLink::Outgoing(const Moved& moved) {
  // The player here is player 2 in its own Game, so player 1's steps, which came from the relay,
  // are never sent back.
  if (moved.player != 2 || state_ != TourLinkState::Connected) return std::nullopt;
  const MoveKind kind = moved.move.kind;
  const bool confirmation = kind == MoveKind::TakeUp || kind == MoveKind::StartPlay || kind == MoveKind::Collect ||
                            kind == MoveKind::NextDeal || kind == MoveKind::Begin;
  // Shared confirmations come only from the table's seat 1; seat 2 applies its own but does not
  // send them.
  if (confirmation && !Leads()) return std::nullopt;
  const std::optional<std::string> text = TourMoveText(moved.move);
  if (!text) return std::nullopt;
  std::string frame = TourFrame(*text, seat_);
  // The cap keeps the count that "R" echoes within four digits.
  if (keepsGames_ && sent_.size() < static_cast<std::size_t>(kLargestFrameCount)) sent_.push_back(frame);
  return frame;
}

std::string TourLink::ChatFrame(std::string_view text) const {
  // "s" plus at most 15 characters leaves at least three '#' before the seat digit.
  std::string line(text.substr(0, 15));
  for (char& c : line)
    if (c == '#') c = ' ';
  return TourFrame("s" + line, seat_);
}

std::optional<std::string> TourLink::FinishFrame(int ownPoints, int opponentPoints) {
  const bool reports = Leads() && state_ == TourLinkState::Connected;
  // The link ends even for seat 2 or a link that is no longer up, so later steps and "a" frames
  // are ignored.
  state_ = TourLinkState::Ended;
  if (!reports) return std::nullopt;
  return TourFrame(TourResultText(ownPoints, opponentPoints), seat_);
}

std::optional<std::string> TourLink::FinishIfOver(const Game& game) {
  // The summed check limits this to the time between scoring the last deal and adding up the
  // totals.
  if (game.CurrentPhase() != Phase::GameOver || game.State().summed) return std::nullopt;
  return Finish(game.State().scores);
}

std::optional<std::string> TourLink::FinishIfOver(const Moved& moved) {
  if (!moved.lastDealPoints) return std::nullopt;
  return Finish(*moved.lastDealPoints);
}

std::optional<std::string> TourLink::Finish(const std::array<int, 3>& points) {
  // FinishFrame sets Ended, so a second call, from either FinishIfOver, gives nothing.
  if (state_ != TourLinkState::Connected) return std::nullopt;
  finished_ = true;
  // points[2] are the player here and points[1] the opponent, matching this copy's seat 2 in its
  // Game.
  return FinishFrame(points[2], points[1]);
}

std::string TourLink::TimeOutFrame() {
  state_ = TourLinkState::Ended;
  return TourFrame("TOut", seat_);
}

int TurnOwner(const Game& game, bool leads) {
  if (!game.Running()) return 0;
  const DealState& d = game.Deal();
  const GameState& s = game.State();
  // The player here is 2 in this copy's Game. When it holds table seat 1 it also owes the shared
  // confirmations; otherwise player 1 owes them.
  const int leader = leads ? 2 : 1;
  if (s.gameOver || s.phase == Phase::GameOver) return 0;
  // Before a deal has begun, the turn belongs to the first bidder.
  if (!s.dealBegun) return d.firstBidder;
  switch (s.phase) {
    case Phase::Bid1Player1:
    case Phase::Bid2Player1:
    case Phase::Play1: return 1;
    case Phase::Bid1Player2:
    case Phase::Bid2Player2:
    case Phase::Discard:
    case Phase::Play2: return 2;
    // After a pick-up the dealer owes the next step; before it, whoever gives the confirmations
    // does.
    case Phase::PickUp: return d.pickedUp ? d.dealer : leader;
    case Phase::TrumpFixed:
    case Phase::TrickDone:
    case Phase::DealOver: return leader;
    default: return 0;
  }
}

bool MoveClock::Follow(const Game& game, bool leads) {
  const int owner = TurnOwner(game, leads);
  // Returns true only when a running clock was stopped.
  if (owner == 0) {
    const bool was = player_ != 0;
    Stop();
    return was;
  }
  const DealState& d = game.Deal();
  const GameState& s = game.State();
  // One number per step of the game: any change is a new turn.
  const std::uint64_t key = static_cast<std::uint64_t>(owner) | static_cast<std::uint64_t>(s.phase) << 2 |
                            static_cast<std::uint64_t>(s.dealNumber & 0xffff) << 10 |
                            static_cast<std::uint64_t>(s.dealBegun) << 26 |
                            static_cast<std::uint64_t>(d.pickedUp) << 27 |
                            static_cast<std::uint64_t>(d.trickNumber & 0xff) << 28 |
                            static_cast<std::uint64_t>(d.trickPosition & 0xff) << 36;
  // Bits: owner 0..1, phase 2..9, deal number 10..25, dealBegun 26, pickedUp 27, trick number
  // 28..35, trick position 36..43. Any change restarts the clock. The same key again, after an
  // input that changed none of these, leaves the clock running and returns false.
  if (key_ && *key_ == key) return false;
  key_ = key;
  player_ = owner;
  seconds_ = kTourMoveSeconds;
  return true;
}

MoveClock::Tick MoveClock::OnTick() {
  Tick t;
  if (player_ == 0) return t;
  // The count stops at zero: later ticks keep reporting 0, and ownTimeUp for the player here,
  // until Follow or Stop resets the clock.
  if (seconds_ > 0) --seconds_;
  t.player = player_;
  t.seconds = seconds_;
  // Cues and the time-out apply only to the player here. Example: starting at 26, the first tick
  // leaves 25 with "STimerA"; 7, 6 and 4..1 give "STimerB", 5 gives "STimerC", and 0 gives no cue
  // and ownTimeUp.
  if (player_ == 2) {
    if (seconds_ > 7)
      t.cue = "STimerA";
    else if (seconds_ == kTourAlarmSeconds)
      t.cue = "STimerC";
    else if (seconds_ >= 1)
      t.cue = "STimerB";
    t.ownTimeUp = seconds_ < 1;
  }
  return t;
}

void MoveClock::Stop() {
  player_ = 0;
  seconds_ = 0;
  // With the key cleared, the next Follow restarts the clock even on the same step.
  key_.reset();
}

}  // namespace quarlo
