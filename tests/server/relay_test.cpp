// The tournament relay between two real sockets.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/deal.h"
#include "net/tour_computer.h"
#include "net/tour_frames.h"
#include "online/reply_reader.h"
#include "relay_game.h"
#include "server/tournament_records.h"
#include "tournament_fixture.h"

namespace quarlo::server::testing {
namespace {

constexpr std::size_t kDealSize = 73;

class RelayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.options.idle_timeout = std::chrono::seconds(2);
    server.options.seat_hold = std::chrono::seconds(2);
    server.Start();
    for (const char* nick : {"Ann", "Bob", "Cid", "Dan"}) server.CreateAccount(nick, "secret1");
  }

  // Seats both players on the service, connects both sockets and checks
  // that they got the same deal.
  std::pair<std::unique_ptr<RelayClient>, std::unique_ptr<RelayClient>> StartGame(int table, const std::string& one,
                                                                                   const std::string& two) {
    EXPECT_TRUE(ReplyHasToken(SetSeat(server, table, 1, 1, one), "ok"));
    EXPECT_TRUE(ReplyHasToken(SetSeat(server, table, 2, 1, two), "ok"));
    auto a = std::make_unique<RelayClient>(server.table_port(table));
    auto b = std::make_unique<RelayClient>(server.table_port(table));
    a->Send(Frame("connect1", 1));
    b->Send(Frame("connect2", 2));
    const auto deal_a = a->Receive(kDealSize);
    const auto deal_b = b->Receive(kDealSize);
    EXPECT_TRUE(deal_a && deal_b);
    if (deal_a && deal_b) {
      EXPECT_EQ(*deal_a, *deal_b);
      EXPECT_TRUE(ParseDealMessage(*deal_a)) << "a well-formed deal frame";
      deal = *deal_a;
    }
    return {std::move(a), std::move(b)};
  }

  std::string Standing(const std::string& nick) {
    const auto r = ReplyRecord(ReadStanding(server, nick));
    return r ? (*r)[1] + " " + (*r)[2] + " " + (*r)[3] : "none";
  }
  // The relay forwards a frame before it records the result, so a reader
  // may look a moment too early: wait up to two seconds for the value.
  std::string StandingSoon(const std::string& nick, const std::string& expected) {
    std::string now;
    for (int i = 0; i < 200; ++i) {
      now = Standing(nick);
      if (now == expected) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return now;
  }

  TestServer server;
  std::string deal;  // the last game's first deal
};

TEST_F(RelayTest, PlayersGetTheSameDealsExchangeFramesAndRecordTheResult) {
  auto [one, two] = StartGame(2, "Ann", "Bob");
  // Taken tables show their players while the game runs.
  EXPECT_EQ(ReplyRecord(ReadSeat(server, 2, 2)).value()[1], "Bob");

  two->Send(Frame("sHi # there", 2));
  EXPECT_EQ(one->Receive(20), Frame("sHi # there", 2)) << "the chat is passed on as it is";

  // Every step passed on unchanged, every next deal the same for both seats.
  const PlayedGame played = PlayRelayGame(*one, *two, deal);
  ASSERT_TRUE(played.finished);
  EXPECT_TRUE(one->ClosedByServer());
  EXPECT_TRUE(two->ClosedByServer());
  const int a = played.seat1_result;
  const std::string ann = std::to_string(a) + " 1 " + std::to_string(TournamentRating(a, 1));
  const std::string bob = std::to_string(-a) + " 1 " + std::to_string(TournamentRating(-a, 1));
  EXPECT_EQ(StandingSoon("Ann", ann), ann);
  EXPECT_EQ(StandingSoon("Bob", bob), bob);
  EXPECT_EQ(ReplyRecord(ReadSeat(server, 2, 1)).value()[1], "X") << "the table is free again";

  const auto top = ReplyRecordList(server.PostList("/tournament", {{"top10s80", "0"}, {"nick", "z"}}));
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0][2], a > 0 ? "Ann" : "Bob");
  EXPECT_EQ(top[0][3], "Paris");
  EXPECT_EQ(top[0][4], "1-015");
  EXPECT_EQ(top[0][5], "M");
  EXPECT_EQ(top[0][6], std::to_string(std::abs(a)));
  EXPECT_EQ(ReplyNumber(server.Post("/tournament", "places80=0&score1=" + std::to_string(-std::abs(a)))), 2);
  EXPECT_EQ(ReplyNumber(server.Post("/tournament", "placek80=0&kon1=1")), 1);
}

TEST_F(RelayTest, FramesThatOnlyTheRelaySendsAreNotPassedOn) {
  auto [one, two] = StartGame(3, "Ann", "Bob");
  // "a" (the opponent left), "T" (the opponent's time is up) and "b" (a deal)
  // come from the relay alone: passed on, they would end the other player's
  // game (who then disconnects and loses) or hand it a deal nobody dealt.
  for (const char* forged : {"a", "T", "Tout", "b", "bXYZ"}) {
    one->Send(Frame(forged, 1));
    one->Send(Frame("sHi", 1));
    EXPECT_EQ(two->Receive(20), Frame("sHi", 1)) << forged;
    two->Send(Frame(forged, 2));
    two->Send(Frame("sHo", 2));
    EXPECT_EQ(one->Receive(20), Frame("sHo", 2)) << forged;
  }
  EXPECT_EQ(Standing("Ann"), "0 0 0") << "the game goes on, nothing recorded";
  EXPECT_EQ(Standing("Bob"), "0 0 0");
}

TEST_F(RelayTest, LeavingPlayerLosesAndTheOtherGetsA) {
  auto [one, two] = StartGame(1, "Ann", "Bob");
  two->Close();
  EXPECT_EQ(one->Receive(20), "a" + std::string(18, '#') + "2");
  EXPECT_TRUE(one->ClosedByServer());
  EXPECT_EQ(StandingSoon("Ann", "70 1 70"), "70 1 70");
  EXPECT_EQ(StandingSoon("Bob", "-70 1 -70"), "-70 1 -70");
}

TEST_F(RelayTest, TimeOutIsPassedOnAndCountsAsALoss) {
  auto [one, two] = StartGame(4, "Ann", "Bob");
  two->Send(Frame("TOut", 2));
  const auto frame = one->Receive(20);
  ASSERT_TRUE(frame);
  EXPECT_EQ((*frame)[0], 'T');
  EXPECT_EQ(StandingSoon("Bob", "-70 1 -70"), "-70 1 -70");
}

TEST_F(RelayTest, MisbehavingSocketsAreCutOffWithoutHurtingOtherTables) {
  auto [one, two] = StartGame(1, "Ann", "Bob");

  // No seat on the service: closed at once.
  RelayClient stranger(server.table_port(3));
  stranger.Send(Frame("connect1", 1));
  EXPECT_TRUE(stranger.ClosedByServer());

  // A frame longer than 20 characters shifts the seat digit: cut off.
  ASSERT_TRUE(ReplyHasToken(SetSeat(server, 2, 1, 1, "Cid"), "ok"));
  ASSERT_TRUE(ReplyHasToken(SetSeat(server, 2, 2, 1, "Dan"), "ok"));
  RelayClient three(server.table_port(2)), four(server.table_port(2));
  three.Send(Frame("connect1", 1));
  four.Send(Frame("connect2", 2));
  ASSERT_TRUE(three.Receive(kDealSize));
  ASSERT_TRUE(four.Receive(kDealSize));
  four.Send("t100" + std::string(17, '#') + "2");
  EXPECT_TRUE(four.ClosedByServer());
  EXPECT_EQ(three.Receive(20), "a" + std::string(18, '#') + "2");

  // Table 1 plays on.
  one->Send(Frame("sStill here", 1));
  EXPECT_EQ(two->Receive(20), Frame("sStill here", 1));
}

TEST_F(RelayTest, WaitingSeatLeavesAndSilentSocketsAreCutOff) {
  ASSERT_TRUE(ReplyHasToken(SetSeat(server, 6, 1, 1, "Ann"), "ok"));
  RelayClient one(server.table_port(6));
  one.Send(Frame("connect1", 1));
  one.Send(Frame("disA", 1));
  EXPECT_TRUE(one.ClosedByServer());
  EXPECT_EQ(ReplyRecord(ReadSeat(server, 6, 1)).value()[1], "X");
  EXPECT_EQ(Standing("Ann"), "0 0 0") << "no game, nothing recorded";

  ASSERT_TRUE(ReplyHasToken(SetSeat(server, 6, 1, 1, "Ann"), "ok"));
  RelayClient quiet(server.table_port(6), std::chrono::milliseconds(4500));
  quiet.Send(Frame("connect1", 1));
  EXPECT_TRUE(quiet.ClosedByServer()) << "idle timeout of 2 s in this test";
  EXPECT_EQ(ReplyRecord(ReadSeat(server, 6, 1)).value()[1], "X");
}

// Two copies that keep their games through a drop: each gets its seat's
// token before the deal.
struct KeepingSeats {
  std::unique_ptr<RelayClient> one, two;
  std::array<std::string, 3> token;
  std::string deal;
};

KeepingSeats StartKeepingGame(TestServer& server, int table) {
  EXPECT_TRUE(ReplyHasToken(SetSeat(server, table, 1, 1, "Ann"), "ok"));
  EXPECT_TRUE(ReplyHasToken(SetSeat(server, table, 2, 1, "Bob"), "ok"));
  KeepingSeats k;
  k.one = std::make_unique<RelayClient>(server.table_port(table), std::chrono::milliseconds(5000));
  k.two = std::make_unique<RelayClient>(server.table_port(table), std::chrono::milliseconds(5000));
  k.one->Send(TourKeepingConnectFrame(1));
  k.two->Send(TourKeepingConnectFrame(2));
  for (auto [seat, socket] : {std::pair{1, k.one.get()}, {2, k.two.get()}}) {
    const auto token = socket->Receive(20);
    const auto message = token ? ParseTourFrame(*token) : std::nullopt;
    EXPECT_TRUE(message && message->kind == TourKind::Token) << seat;
    if (message) k.token[seat] = message->text;
    k.deal = socket->Receive(kDealSize).value_or("");
  }
  EXPECT_NE(k.token[1], k.token[2]);
  return k;
}

TEST_F(RelayTest, ADroppedSeatIsHeldAndTakenBackWithWhatItMissed) {
  KeepingSeats k = StartKeepingGame(server, 7);
  TourComputerSeat one(1), two(2);
  one.Connect();
  two.Connect();
  one.Read(k.deal);
  // Seat 2 bids first in the first deal; then its connection drops.
  const std::string bid = two.Read(k.deal).substr(0, 20);
  ASSERT_FALSE(bid.empty());
  k.two->Send(bid);
  ASSERT_EQ(k.one->Receive(20), bid);
  const std::string answer = one.Read(bid).substr(0, 20);
  ASSERT_FALSE(answer.empty());
  k.two->Close();
  EXPECT_EQ(k.one->Receive(20), TourAwayFrame(2, 2)) << "seat 1 hears how long seat 2 is held";
  k.one->Send(answer);  // taken while seat 2 is away, and kept for it

  // Another game's token, seat 1's token for seat 2, a count of frames never
  // sent, a malformed frame: none takes the seat, which stays held.
  const std::string refused[] = {
      TourResumeFrame("0123456789ab", 1, 2),
      TourResumeFrame(k.token[1], 1, 2),
      TourResumeFrame(k.token[2], 5, 2),
      "r" + k.token[2] + "0001" + "#x2",
  };
  for (int round = 0; round < 5; ++round) {  // over and over: nothing wears the seat down
    for (const std::string& frame : refused) {
      RelayClient stranger(server.table_port(7));
      stranger.Send(frame);
      EXPECT_TRUE(stranger.ClosedByServer()) << frame;
    }
  }
  // The right token from another address.
  RelayClient elsewhere(server.table_port(7), std::chrono::milliseconds(2000), "127.0.0.2");
  elsewhere.Send(TourResumeFrame(k.token[2], 1, 2));
  EXPECT_TRUE(elsewhere.ClosedByServer());

  // Seat 2's copy back: it read the deal; the relay took its bid and sends
  // seat 1's answer that it missed.
  RelayClient back(server.table_port(7));
  back.Send(TourResumeFrame(k.token[2], 1, 2));
  EXPECT_EQ(back.Receive(20), TourResumedFrame(1, 2));
  EXPECT_EQ(back.Receive(20), answer);
  EXPECT_EQ(k.one->Receive(20), TourBackFrame(2));
  back.Send(Frame("sAgain", 2));
  EXPECT_EQ(k.one->Receive(20), Frame("sAgain", 2));
  EXPECT_EQ(Standing("Bob"), "0 0 0") << "nothing recorded: the game goes on";
}

TEST_F(RelayTest, ASeatNotBackInTimeLeavesTheGameAndItsTokenIsWorthNothingAfter) {
  KeepingSeats k = StartKeepingGame(server, 8);
  k.two->Close();
  EXPECT_EQ(k.one->Receive(20), TourAwayFrame(2, 2));
  // Keep-alives come while the relay waits; then the seat is given up.
  std::optional<std::string> frame;
  while ((frame = k.one->Receive(20)) && (*frame)[0] == 'k') {
  }
  EXPECT_EQ(frame, "a" + std::string(18, '#') + "2");
  EXPECT_EQ(StandingSoon("Bob", "-70 1 -70"), "-70 1 -70");
  RelayClient late(server.table_port(8));
  late.Send(TourResumeFrame(k.token[2], 1, 2));
  EXPECT_TRUE(late.ClosedByServer());
}

}  // namespace
}  // namespace quarlo::server::testing
