// Tournament frames, the seat's link and the move clock, and two Games
// playing a whole tournament game through a small relay in the test.
#include <gtest/gtest.h>

#include <deque>

#include "engine/seat_two_computer.h"
#include "net/tour_link.h"

namespace quarlo {
namespace {

std::string Hashes(int n) { return std::string(static_cast<std::size_t>(n), '#'); }

std::string SomeDeal(std::uint64_t seed) {
  Rng rng(seed);
  return DealMessage(Shuffle(rng));
}

TEST(TourFrames, OutgoingFramesAreTwentyBytesWithTheSeatLast) {
  struct Case {
    std::string frame, expected;
  };
  TourLink one(1), two(2), late(2);
  one.ConnectionUp();
  two.ConnectionUp();
  late.ConnectionUp();
  const Case cases[] = {
      {TourConnectFrame(1), "connect1" + Hashes(11) + "1"},
      {late.TimeOutFrame(), "TOut" + Hashes(15) + "2"},
      {*one.Outgoing({2, {MoveKind::Discard, 3}}), "t6300" + Hashes(14) + "1"},
      {*one.Outgoing({2, {MoveKind::NextDeal}}), "bnext" + Hashes(14) + "1"},
      {*one.Outgoing({2, {MoveKind::Play, 6}}), "h600" + Hashes(15) + "1"},
      {TourFrame(TourResultText(7, 6), 1), "o   10  -10" + Hashes(8) + "1"},
      {TourFrame(TourResultText(6, 8), 1), "o  -20   20" + Hashes(8) + "1"},
      {TourFrame(TourResultText(7, 3), 1), "o   40  -40" + Hashes(8) + "1"},
      {one.ChatFrame("a#b"), "sa b" + Hashes(15) + "1"},
      {one.ChatFrame("sixteen letters!"), "ssixteen letters" + Hashes(3) + "1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.frame, c.expected);
    EXPECT_EQ(c.frame.size(), kTourFrameLength);
  }
  // Seat 2 never gives the shared confirmations, nor steps of the opponent.
  EXPECT_FALSE(two.Outgoing({2, {MoveKind::Collect}}));
  EXPECT_FALSE(two.Outgoing({2, {MoveKind::NextDeal}}));
  EXPECT_FALSE(one.Outgoing({1, {MoveKind::Play, 2}}));
  EXPECT_EQ(*two.Outgoing({2, {MoveKind::Pass, 1}}), "t200" + Hashes(15) + "2");
}

TEST(TourFrames, ReadsCutTheStreamByFixedLengths) {
  const std::string deal = SomeDeal(7);
  TourLink link(2);
  link.ConnectionUp();
  // Two frames in one read are both taken.
  auto events = link.Read(TourFrame("t100", 1) + TourFrame("xslt", 1));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].move, (Move{MoveKind::OrderUp}));
  EXPECT_EQ(events[1].move, (Move{MoveKind::Collect}));
  // A deal with a frame after it: the frame is a step of the new deal and is
  // kept, not dropped with the rest of the read.
  events = link.Read(deal + TourFrame("t200", 1));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, TourEvent::Kind::Deal);
  EXPECT_EQ(DealMessage(events[0].pack), deal);
  EXPECT_EQ(events[1].move, (Move{MoveKind::Pass, 1}));
  // A deal and a frame split anywhere arrive once each.
  const std::string both = deal + TourFrame("h300", 1);
  for (std::size_t cut : {1u, 19u, 20u, 72u, 73u, 74u, 92u}) {
    auto first = link.Read(both.substr(0, cut));
    auto second = link.Read(both.substr(cut));
    first.insert(first.end(), second.begin(), second.end());
    ASSERT_EQ(first.size(), 2u) << cut;
    EXPECT_EQ(first[1].move, (Move{MoveKind::Play, 3})) << cut;
  }
  // A chat ends at its first "#" and carries the sender's seat.
  events = link.Read("sHi # there" + Hashes(8) + "1");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].text, "Hi ");
  EXPECT_EQ(events[0].seat, 1);
}

TEST(TourFrames, PlacesAndSuitsAreCheckedBeforeTheGame) {
  TourLink link(1);
  link.ConnectionUp();
  for (const char* bad : {"h700", "h000", "t6700", "t630", "t40X", "t800", "hello", "o   10  -10", "connect2"}) {
    EXPECT_TRUE(link.Read(TourFrame(bad, 2)).empty()) << bad;
  }
  // A broken deal is dropped whole and the stream goes on after it.
  std::string deal = SomeDeal(3);
  deal[5] = '?';
  const auto events = link.Read(deal + TourFrame("t100", 2));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, TourEvent::Kind::Step);
}

TEST(TourFrames, GameEndsAreHeardOnce) {
  // "a" after the own time-out or the normal end changes nothing; "T" is
  // always heard.
  TourLink timedOut(2);
  timedOut.ConnectionUp();
  timedOut.TimeOutFrame();
  EXPECT_TRUE(timedOut.Read("a" + Hashes(18) + "1").empty());
  TourLink finished(1);
  finished.ConnectionUp();
  EXPECT_TRUE(finished.FinishFrame(7, 2));
  EXPECT_TRUE(finished.Read("a" + Hashes(18) + "2").empty());
  EXPECT_EQ(finished.Read("TOut" + Hashes(15) + "2").size(), 1u);
  // Seat 2 reports no result.
  TourLink second(2);
  second.ConnectionUp();
  EXPECT_FALSE(second.FinishFrame(7, 2));
  EXPECT_EQ(second.State(), TourLinkState::Ended);
  TourLink playing(2);
  playing.ConnectionUp();
  const auto left = playing.Read("a" + Hashes(18) + "1" + "a" + Hashes(18) + "1");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].kind, TourEvent::Kind::Left);
  // Nothing counts before the connect frame went out.
  TourLink connecting(1);
  EXPECT_TRUE(connecting.Read(TourFrame("t100", 2)).empty());
}

// A copy that keeps its game says so in its connect frame, which an older
// relay reads as the plain one; only once the relay sent a token does the
// copy count what it read and send again what the relay missed.
TEST(TourFrames, ASeatComesBackWithItsTokenAndSendsWhatTheRelayMissed) {
  EXPECT_EQ(TourKeepingConnectFrame(2), "connect2+" + Hashes(10) + "2");
  EXPECT_TRUE(KeepsGames(TourKeepingConnectFrame(2)));
  EXPECT_FALSE(KeepsGames(TourConnectFrame(2)));
  TourLink older(2, false);
  EXPECT_EQ(older.ConnectionUp(), TourConnectFrame(2));

  // No token from an older relay: no coming back, and its frames mean nothing.
  TourLink link(2);
  EXPECT_EQ(link.ConnectionUp(), TourKeepingConnectFrame(2));
  EXPECT_TRUE(link.Read(TourAwayFrame(60, 1) + TourResumedFrame(0, 2)).empty());
  EXPECT_FALSE(link.ResumeFrame());

  link.Read(TourTokenFrame("00112233aabb", 2) + SomeDeal(3) + TourFrame("t200", 1));
  ASSERT_TRUE(link.KeepsGame());
  EXPECT_EQ(link.ResumeFrame(), TourResumeFrame("00112233aabb", 2, 2));  // the deal and one step read
  const std::string mine[] = {*link.Outgoing({2, {MoveKind::Pass, 1}}), *link.Outgoing({2, {MoveKind::Play, 3}})};

  // The relay took the first of the two: the second goes again.
  auto events = link.Read(TourResumedFrame(1, 2));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, TourEvent::Kind::Resumed);
  EXPECT_EQ(events[1].kind, TourEvent::Kind::Send);
  EXPECT_EQ(events[1].text, mine[1]);
  // A relay that claims more than was sent takes nothing back.
  EXPECT_TRUE(link.Read(TourResumedFrame(3, 2)).empty());
  events = link.Read(TourAwayFrame(42, 1) + TourBackFrame(1) + TourKeepAliveFrame(1));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, TourEvent::Kind::OpponentAway);
  EXPECT_EQ(events[0].seat, 42);
  EXPECT_EQ(events[1].kind, TourEvent::Kind::OpponentBack);

  // The relay reads a resume frame strictly.
  EXPECT_EQ(ParseTourResumeFrame(TourResumeFrame("00112233aabb", 17, 2))->count, 17);
  for (const std::string& bad : {TourFrame("r00112233AABB0017", 2), TourFrame("r00112233aabb001x", 2),
                                 TourFrame("r00112233aabb0017", 3), TourFrame("r00112233aabb0017x", 2)})
    EXPECT_FALSE(ParseTourResumeFrame(bad)) << bad;
}

TEST(MoveClock, CountsDownWithCuesAndEndsOnlyTheOwnTurn) {
  GameSetup setup;
  setup.seats = DealSeats::TournamentSeat2;
  setup.leads = false;
  Game game(setup);
  Rng rng(11);
  ASSERT_TRUE(game.DealFromLeader(Shuffle(rng)));
  MoveClock clock;
  ASSERT_TRUE(clock.Follow(game, false));
  EXPECT_EQ(clock.Player(), 2) << "seat 2 speaks first in the first deal";
  EXPECT_FALSE(clock.Follow(game, false)) << "the same turn keeps its clock";
  int ticks = 0;
  MoveClock::Tick t;
  do {
    t = clock.OnTick();
    ++ticks;
    if (t.seconds > 7) EXPECT_STREQ(t.cue, "STimerA");
    if (t.seconds >= 1 && t.seconds <= 7) EXPECT_STREQ(t.cue, t.seconds == 5 ? "STimerC" : "STimerB") << t.seconds;
  } while (!t.ownTimeUp && ticks < 100);
  EXPECT_EQ(ticks, kTourMoveSeconds);

  // The opponent's clock stops at 0 here and ends nothing.
  game.OnButton7();
  game.OnButton8();  // pass: the opponent speaks
  ASSERT_TRUE(clock.Follow(game, false));
  EXPECT_EQ(clock.Player(), 1);
  for (int i = 0; i < 40; ++i) t = clock.OnTick();
  EXPECT_EQ(t.seconds, 0);
  EXPECT_FALSE(t.ownTimeUp);
  EXPECT_EQ(t.cue, nullptr);
}

// Two seats, each a Game with the computer in its own seat 2, joined by a
// relay that deals to both, passes frames on and ends the game on "o".
struct Seat {
  explicit Seat(int s) : link(s), game(Setup(s)) { link.ConnectionUp(); }
  static GameSetup Setup(int s) {
    GameSetup g;
    g.leads = s == 1;
    g.seats = s == 1 ? DealSeats::TournamentSeat1 : DealSeats::TournamentSeat2;
    g.seed = 100 + static_cast<std::uint64_t>(s);
    return g;
  }
  TourLink link;
  Game game;
  SeatTwoComputer player;
  MoveClock clock;
  int refused = 0;
};

class TinyRelay {
 public:
  TinyRelay() : seats_{Seat(1), Seat(2)}, rng_(5) {}

  bool PlayOut() {
    Deal();
    for (int i = 0; i < 20000 && !result_; ++i) {
      bool acted = false;
      for (Seat& s : seats_) {
        if (!s.game.Running() || s.link.State() == TourLinkState::Ended) continue;
        s.player.PhaseStep(s.game);
        acted |= Flush(s);
      }
      if (!acted) return false;
    }
    return result_.has_value();
  }

  Seat& At(int seat) { return seats_[static_cast<std::size_t>(seat - 1)]; }
  std::optional<std::string> result_;
  std::array<std::array<int, 3>, 3> points_{};  // by seat: the points when the last deal was scored
  int deals = 0;
  int nextRoundOffers = 0;

 private:
  void Deal() {
    ++deals;
    const std::string deal = DealMessage(Shuffle(rng_));
    for (Seat& s : seats_) Receive(s, deal);
  }

  void Receive(Seat& s, const std::string& bytes) {
    for (const TourEvent& e : s.link.Read(bytes)) {
      const bool taken = e.kind == TourEvent::Kind::Deal ? s.game.DealFromLeader(e.pack)
                         : e.kind == TourEvent::Kind::Step && TakeStep(s.game, 1, e.move);
      if (!taken) ++s.refused;
      Flush(s);
    }
  }

  // Sends what `s` did, and checks that the two clocks agree on whose turn
  // it is once both have heard everything.
  bool Flush(Seat& s) {
    const EffectList effects = s.game.TakeEffects();
    for (std::size_t i = 0; i < effects.size(); ++i) {
      const Effect& e = effects[i];
      if (const auto* c = std::get_if<ShowCounter>(&e)) EXPECT_EQ(c->gamesOutOf, 1);
      // Seat 1 offers "Next Round" only after a second's pause; seat 2 never.
      if (const auto* b = std::get_if<SetButtons>(&e); b && b->caption7 == Caption::NextRound && b->enabled7) {
        ++nextRoundOffers;
        EXPECT_EQ(s.link.Seat(), 1);
        const Pause* before = i > 0 ? std::get_if<Pause>(&effects[i - 1]) : nullptr;
        EXPECT_TRUE(before && before->ms == 1000);
      }
      const Moved* m = std::get_if<Moved>(&e);
      if (!m) continue;
      if (auto frame = s.link.Outgoing(*m)) {
        if (frame->starts_with("bnext")) {
          Deal();
        } else {
          Receive(At(3 - s.link.Seat()), *frame);
        }
      }
      // After the step that scored the last deal the leading seat reports
      // the result, as the table does.
      if (s.link.Leads())
        if (auto o = s.link.FinishIfOver(*m)) result_ = *o;
    }
    if (s.game.CurrentPhase() == Phase::GameOver && !s.game.State().summed) points_[s.link.Seat()] = s.game.State().scores;
    // Seat 2 reports nothing: its game is simply over.
    if (!s.link.Leads()) EXPECT_FALSE(s.link.FinishIfOver(s.game));
    s.clock.Follow(s.game, s.link.Leads());
    return !effects.empty();
  }

  std::array<Seat, 2> seats_;
  Rng rng_;
};

TEST(TourGame, TwoSeatsPlayAWholeGameThroughTheRelay) {
  TinyRelay relay;
  Seat& one = relay.At(1);
  Seat& two = relay.At(2);
  ASSERT_TRUE(relay.PlayOut()) << PhaseName(one.game.CurrentPhase()) << " / " << PhaseName(two.game.CurrentPhase());
  EXPECT_EQ(one.refused, 0);
  EXPECT_EQ(two.refused, 0);
  EXPECT_GT(relay.deals, 1);
  EXPECT_GT(relay.nextRoundOffers, 0);
  // Each saw the same game from its side, and seat 1 reported the points,
  // not the summed result.
  const auto& p1 = relay.points_[1];
  const auto& p2 = relay.points_[2];
  EXPECT_EQ(p1[2], p2[1]);
  EXPECT_EQ(p1[1], p2[2]);
  EXPECT_GE(std::max(p1[1], p1[2]), 7);
  EXPECT_EQ(*relay.result_, TourFrame(TourResultText(p1[2], p1[1]), 1));
  EXPECT_TRUE(two.link.Finished());
  EXPECT_EQ(two.link.State(), TourLinkState::Ended);
}

TEST(TourGame, SeatsHoldTheirOwnPackPositionsAndSeatTwoSpeaksFirstInOddDeals) {
  Rng rng(9);
  const Pack pack = Shuffle(rng);
  Seat one(1), two(2);
  ASSERT_TRUE(one.game.DealFromLeader(pack));
  ASSERT_TRUE(two.game.DealFromLeader(pack));
  auto holds = [&](const Game& g, int player, int from) {
    for (int k = from; k < from + 5; ++k) {
      bool found = false;
      for (int i = 1; i <= 5; ++i) found = found || g.Deal().hands[player].cards[i] == pack.cards[k];
      if (!found) return false;
    }
    return true;
  };
  EXPECT_TRUE(holds(one.game, 2, 1));
  EXPECT_TRUE(holds(one.game, 1, 6));
  EXPECT_TRUE(holds(two.game, 2, 6));
  EXPECT_TRUE(holds(two.game, 1, 1));
  EXPECT_EQ(two.game.Deal().firstBidder, 2);
  EXPECT_EQ(one.game.Deal().firstBidder, 1);
  // Only the one who speaks first may press "To Begin".
  EXPECT_TRUE(two.game.Buttons().enabled7);
  EXPECT_FALSE(one.game.Buttons().enabled7);
}

}  // namespace
}  // namespace quarlo
