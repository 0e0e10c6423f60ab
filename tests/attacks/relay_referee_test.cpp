// A seated player who lies to the relay: a result it made up, or a step the
// rules do not allow. The relay keeps its own copy of the game, so neither
// reaches the records or the other player.
#include <gtest/gtest.h>

#include "engine/rules.h"
#include "online/reply_reader.h"
#include "relay_game.h"
#include "tournament_fixture.h"

namespace quarlo::server::testing {
namespace {

constexpr std::size_t kDealSize = 73;

class RelayRefereeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Start();
    server.CreateAccount("Ann", kTestPassword);
    server.CreateAccount("Bob", kTestPassword);
    ASSERT_EQ(SetSeat(server, 1, 1, 1, "Ann"), "ok");
    ASSERT_EQ(SetSeat(server, 1, 2, 1, "Bob"), "ok");
    one = std::make_unique<RelayClient>(server.table_port(1));
    two = std::make_unique<RelayClient>(server.table_port(1));
    one->Send(Frame("connect1", 1));
    two->Send(Frame("connect2", 2));
    const auto a = one->Receive(kDealSize), b = two->Receive(kDealSize);
    ASSERT_TRUE(a && b);
    deal = *a;
  }

  // "score games" of a player, once the relay has recorded a game for it.
  std::string Recorded(const std::string& nick) {
    std::string now;
    for (int i = 0; i < 200; ++i) {
      const auto r = ReplyRecord(ReadStanding(server, nick));
      now = r ? (*r)[1] + " " + (*r)[2] : "none";
      if (!now.ends_with(" 0")) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return now;
  }

  TestServer server;
  std::unique_ptr<RelayClient> one, two;
  std::string deal;
};

TEST_F(RelayRefereeTest, AForgedResultRecordsNothingAndTheRelaysOwnScoreCounts) {
  // Right after the deal: the game goes on.
  one->Send(Frame("o   80  -80", 1));
  // And at the end a result other than the one played: 0:0 ends no game,
  // whatever the random deal gave (a forged 10 matched a 7:6 game now and then).
  const PlayedGame played = PlayRelayGame(*one, *two, deal, {}, Frame("o    0    0", 1));
  ASSERT_TRUE(played.finished);
  ASSERT_NE(played.seat1_result, 0);
  EXPECT_TRUE(one->ClosedByServer());
  EXPECT_EQ(Recorded("Ann"), std::to_string(played.seat1_result) + " 1");
  EXPECT_EQ(Recorded("Bob"), std::to_string(-played.seat1_result) + " 1");
}

// Seen from the other seat, which knows both hands: the place of a card that
// the player who follows now may not play.
std::optional<int> NotFollowing(const Game& other) {
  const DealState& d = other.Deal();
  if (other.CurrentPhase() != Phase::Play1 || d.trickPosition != 2) return std::nullopt;
  for (int place = 1; place <= kHandPlaces; ++place)
    if (!d.hands[1].cards[place].Empty() && IsIllegalFollow(d.hands[1], place, d.tableCards[1], d.trump))
      return place;
  return std::nullopt;
}

struct IllegalStep {
  const char* name;
  Tamper tamper;
};

const IllegalStep kIllegalSteps[] = {
    // Seat 2 speaks first in the first deal.
    {"OutOfTurn", [](int, const std::string&, const TourComputerSeat&) { return std::pair{1, Frame("t100", 1)}; }},
    {"CardNotHeld",
     [](int seat, const std::string& frame, const TourComputerSeat&) -> std::optional<std::pair<int, std::string>> {
       if (frame[0] != 'h') return std::nullopt;
       return std::pair{seat, Frame("h600", seat)};  // five cards or fewer: place 6 is empty
     }},
    {"NotFollowingSuit",
     [](int seat, const std::string& frame, const TourComputerSeat& other)
         -> std::optional<std::pair<int, std::string>> {
       const auto place = frame[0] == 'h' ? NotFollowing(*other.CurrentGame()) : std::nullopt;
       if (!place) return std::nullopt;
       return std::pair{seat, Frame("h" + std::to_string(*place) + "00", seat)};
     }},
    {"ConfirmationFromSeat2",
     [](int seat, const std::string& frame, const TourComputerSeat&) -> std::optional<std::pair<int, std::string>> {
       if (seat != 1 || !frame.starts_with("xslt")) return std::nullopt;
       return std::pair{2, Frame("xslt", 2)};
     }},
};

class IllegalStepTest : public RelayRefereeTest, public ::testing::WithParamInterface<IllegalStep> {};

TEST_P(IllegalStepTest, IsNotPassedOnAndForfeitsTheGame) {
  const PlayedGame played = PlayRelayGame(*one, *two, deal, GetParam().tamper);
  ASSERT_TRUE(played.swapped) << "the game never came to it";
  const int cheat = played.swapped->first;
  RelayClient& honest = cheat == 1 ? *two : *one;
  EXPECT_EQ(honest.Receive(20), "a" + std::string(18, '#') + std::to_string(cheat)) << "not the illegal frame";
  EXPECT_TRUE(honest.ClosedByServer());
  EXPECT_EQ(Recorded(cheat == 1 ? "Ann" : "Bob"), "-70 1");
  EXPECT_EQ(Recorded(cheat == 1 ? "Bob" : "Ann"), "70 1");
}

INSTANTIATE_TEST_SUITE_P(Relay, IllegalStepTest, ::testing::ValuesIn(kIllegalSteps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarlo::server::testing
