// The relay's own copy of a tournament game, driven directly: honest seats
// are never refused, and a step a seat may not take is caught.
#include <gtest/gtest.h>

#include "net/tour_computer.h"
#include "net/tour_referee.h"

namespace quarlo {
namespace {

// Two computer seats and a referee between them, as the relay runs it.
struct Table {
  explicit Table(std::uint64_t seed) : rng(seed) {}

  void Deal(std::string (&pending)[3]) {
    const Pack pack = Shuffle(rng);
    EXPECT_TRUE(referee.Deal(pack));
    for (int s = 1; s <= 2; ++s) pending[s] += seat[s].Read(DealMessage(pack));
  }

  // Plays to seat 1's result frame; false when the referee refused a step.
  bool PlayOut(std::string* result = nullptr) {
    std::string pending[3];
    for (int s = 1; s <= 2; ++s) seat[s].Connect();
    Deal(pending);
    while (!pending[1].empty() || !pending[2].empty()) {
      const int from = pending[1].empty() ? 2 : 1;
      const std::string frame = pending[from].substr(0, 20);
      pending[from].erase(0, 20);
      if (frame[0] == 'o') {
        if (result) *result = frame;
        return true;
      }
      if (frame.starts_with("bnext")) {
        EXPECT_TRUE(referee.MayDealNext());
        Deal(pending);
        continue;
      }
      if (referee.Step(from, frame) != TourReferee::Verdict::Taken) {
        ADD_FAILURE() << "seat " << from << " refused: " << frame;
        return false;
      }
      pending[3 - from] += seat[3 - from].Read(frame);
    }
    return false;
  }

  Rng rng;
  TourReferee referee;
  std::array<TourComputerSeat, 3> seat{TourComputerSeat(1), TourComputerSeat(1), TourComputerSeat(2)};
};

TEST(TourReferee, HonestGamesAreTakenStepByStepAndScoredAsTheSeatsScoreThem) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Table table(seed);
    std::string result;
    ASSERT_TRUE(table.PlayOut(&result));
    ASSERT_TRUE(table.referee.Over());
    const auto& own = table.seat[1].CurrentGame()->State().scores;  // seat 1's view: [2] is seat 1
    EXPECT_EQ(table.referee.Points()[1], own[2]);
    EXPECT_EQ(table.referee.Points()[2], own[1]);
    EXPECT_EQ(TourFrame(TourResultText(own[2], own[1]), 1), result);
    EXPECT_EQ(table.referee.Seat1Result(), 10 * (own[2] - own[1]));
    EXPECT_FALSE(table.referee.MayDealNext()) << "no deal after the last";
    EXPECT_EQ(table.referee.Step(1, TourFrame("xslt", 1)), TourReferee::Verdict::Illegal);
  }
}

TEST(TourReferee, StepsASeatMayNotTakeAreIllegal) {
  // The first deal: seat 2 speaks first.
  Rng rng(3);
  const Pack pack = Shuffle(rng);
  struct Case {
    int seat;
    std::string text;
    TourReferee::Verdict verdict;
  };
  const Case cases[] = {
      {1, "t100", TourReferee::Verdict::Illegal},   // out of turn
      {1, "t200", TourReferee::Verdict::Illegal},
      {2, "t500", TourReferee::Verdict::Illegal},   // a confirmation from seat 2
      {2, "t900", TourReferee::Verdict::Illegal},
      {2, "xslt", TourReferee::Verdict::Illegal},
      {2, "t000", TourReferee::Verdict::Illegal},
      {2, "t300", TourReferee::Verdict::Illegal},   // a second-round pass in the first round
      {2, "t40\xF7", TourReferee::Verdict::Illegal},  // naming trump in the first round
      {2, "h100", TourReferee::Verdict::Illegal},   // a card before the bidding
      {2, "t6100", TourReferee::Verdict::Illegal},
      {2, "t1x0", TourReferee::Verdict::Illegal},   // malformed
      {2, "h900", TourReferee::Verdict::Illegal},
      {2, "sHello", TourReferee::Verdict::NotAStep},
      {2, "t200", TourReferee::Verdict::Taken},
      {2, "t200", TourReferee::Verdict::Illegal},   // twice
      {1, "t100", TourReferee::Verdict::Taken},     // seat 1, the dealer, orders up
      {1, "t6100", TourReferee::Verdict::Illegal},  // the discard before the pick-up
      {1, "t500", TourReferee::Verdict::Taken},
      {2, "t6100", TourReferee::Verdict::Illegal},  // the dealer discards, not seat 2
      {1, "h100", TourReferee::Verdict::Illegal},   // no card before the discard
      {1, "t6600", TourReferee::Verdict::Taken},
      {1, "h100", TourReferee::Verdict::Illegal},   // "To Begin of Round" first
      {2, "t900", TourReferee::Verdict::Illegal},
      {1, "t900", TourReferee::Verdict::Taken},
      {1, "h100", TourReferee::Verdict::Illegal},   // seat 2, the first bidder, leads
      {2, "h600", TourReferee::Verdict::Illegal},   // five cards: place 6 is empty
  };
  TourReferee referee;
  EXPECT_EQ(referee.Step(2, TourFrame("t200", 2)), TourReferee::Verdict::Illegal) << "before the deal";
  ASSERT_TRUE(referee.Deal(pack));
  EXPECT_FALSE(referee.Deal(pack)) << "a deal in the middle of one";
  EXPECT_FALSE(referee.MayDealNext());
  for (const Case& c : cases)
    EXPECT_EQ(referee.Step(c.seat, TourFrame(c.text, c.seat)), c.verdict) << c.seat << " " << c.text;
}

}  // namespace
}  // namespace quarlo
