// The sessions around the table: the one queue between a peer's link and
// the table (what arrives while the table opens is held in order, flood
// beyond the bound is dropped, held or already queued on the table), and
// what a tournament game's general score shows.
#include <gtest/gtest.h>

#include <vector>

#include "app/sessions/table_link.h"
#include "app/sessions/tour_session.h"
#include "engine/deal.h"
#include "net/flood_limit.h"
#include "net/peer_seat_one.h"

namespace quarlo {
namespace {

constexpr int kBound = static_cast<int>(kMostQueuedSteps);

TEST(TableLink, HoldsInOrderWhileTheTableOpensDropsFloodAndRunsTheCloseLast) {
  GameTable table;
  TableLink link(&table);
  std::vector<int> ran;
  link.Hold();
  link.WhenOpen([&] { ran.push_back(-1); });
  link.Beside([&] { ran.push_back(1000); });
  for (int i = 0; i < kBound + 10; ++i) link.ToTable([&ran, i] { ran.push_back(i); });
  link.Beside([&] { ran.push_back(2000); });  // over the bound: flood
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(link.Opened());

  link.Open();
  std::vector<int> expected = {1000};
  for (int i = 0; i < kBound - 1; ++i) expected.push_back(i);
  expected.push_back(-1);
  EXPECT_EQ(ran, expected);

  // A new game holds afresh: nothing of the last one comes back.
  ran.clear();
  link.ToTable([&] { ran.push_back(1); });
  link.Hold();
  link.Open();
  EXPECT_EQ(ran, std::vector<int>{1});
}

TEST(TableLink, OnceOpenTheTablesOwnQueueBoundsWhatAPeerMayRunAhead) {
  // A guest's table: the leader's deal is shown while the timeline is held,
  // so every step after it waits on the table.
  GameTable table;
  GameSetup setup;
  setup.leads = false;
  setup.seats = DealSeats::LanGuest;
  table.StartGame(setup, std::make_unique<PeerSeatOne>());
  table.HoldTimeline();
  TableLink link(&table);
  link.Open();
  Rng rng(7);
  link.ToTable([&] { table.FromLeader(Shuffle(rng)); });
  for (int i = 0; i < kBound + 5; ++i) link.ToTable([&] { table.FromSeatOne(Move{}); });
  EXPECT_EQ(table.PendingInputs(), kMostQueuedSteps);
  // A chat line is no step: it shows at once however full the table is.
  bool chat = false;
  link.Beside([&] { chat = true; });
  EXPECT_TRUE(chat);
  bool closed = false;
  link.WhenOpen([&] { closed = true; });
  EXPECT_TRUE(closed);
}

// The general score of a tournament game is the seat's standing, not the
// values of whoever last played a club game.
TEST(TourSession, TheGeneralScoreShowsTheTournamentStanding) {
  QWidget window;
  GameTable table(&window);
  Settings settings;
  TourGame tour(&table, settings, &window);
  TourPlayer own;
  own.nick = "Vera";
  own.kon = 11;
  own.score = -40;
  own.rating = 7;
  tour.Connect("127.0.0.1", 18799, 3, 2, own);  // nothing listens: the seat is only taken here
  SessionHost host;
  host.window = &window;
  host.table = &table;
  host.settings = &settings;
  host.online = [] { return nullptr; };
  TourSession session(host, tour);
  const GeneralScoreInput score = session.Score(25);
  EXPECT_EQ(score.mode, ScoreMode::kTournament);
  EXPECT_EQ(score.playerName, "Vera");
  EXPECT_EQ(score.values.count_KonAll, "12");
  EXPECT_EQ(score.values.count_ScoBeg, "-40");
  EXPECT_EQ(score.values.count_ScoCur, "25");
  EXPECT_EQ(score.values.count_ScoAll, "-15");
  EXPECT_EQ(score.values.count_ReiBeg, "7,00");
  EXPECT_FALSE(session.RenamablePlayer());
  tour.Drop();
}

}  // namespace
}  // namespace quarlo
