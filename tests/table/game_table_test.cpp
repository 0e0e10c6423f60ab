// The table with seat 1 driven by messages instead of the computer.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include "table/game_table.h"
#include "tests/engine/fixture.h"
#include "tests/wait_until.h"

namespace quarlo {
namespace {

// A peer that acts only through its messages.
struct MessageSeat : InputSource {
  int ticks = 0;
  void PhaseStep(Game&) override { ++ticks; }
};

TEST(GameTable, SeatOneMessagesAreQueuedBehindTheTimelineAndDrawnFromEffects) {
  GameTable table;
  table.resize(760, 500);
  table.GamePacing().factor = 0;
  table.SetPackSource([](Rng&) { return test::MakePack("9C TC 9S TS QD", "AH KH 9H AS KS", "JH"); });
  std::vector<std::pair<int, MoveKind>> moves;
  QObject::connect(&table, &GameTable::MoveMade, [&](const Moved& m) { moves.emplace_back(m.player, m.move.kind); });
  auto seat = std::make_unique<MessageSeat>();
  MessageSeat* peer = seat.get();
  GameSetup setup;
  setup.opponentName = "Guest";
  table.StartGame(setup, std::move(seat));
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
  EXPECT_EQ(table.View()->SpeakableCard(TableArea::TurnedCard, 0), test::C("JH"));

  QTest::mouseClick(table.Button7(), Qt::LeftButton);  // To Begin: seat 1 speaks first
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
  QTest::qWait(100);  // ticks come, but only a message moves seat 1
  EXPECT_GT(peer->ticks, 0);
  EXPECT_EQ(table.CurrentGame()->CurrentPhase(), Phase::Bid1Player1);
  EXPECT_EQ(table.View()->Turn().player, 1);

  // The pass arrives while the table is still busy with something else: it
  // waits its turn, then the table shows it.
  table.GamePacing().factor = 1;
  table.Rename("Host");
  table.FromSeatOne({MoveKind::Pass});
  table.FromSeatOne({MoveKind::Pass});  // a second one does not fit and changes nothing
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 3000));
  EXPECT_EQ(table.CurrentGame()->CurrentPhase(), Phase::Bid1Player2);
  EXPECT_EQ(table.View()->Turn().player, 2);
  EXPECT_TRUE(table.Button8()->isEnabled());

  table.GamePacing().factor = 0;
  QTest::mouseClick(table.Button8(), Qt::LeftButton);  // the player passes too
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
  EXPECT_EQ(table.CurrentGame()->CurrentPhase(), Phase::Bid2Player1);
  // "To Begin" is reported too: seat 1 is to speak, so its side must hear of it.
  EXPECT_EQ(moves, (std::vector<std::pair<int, MoveKind>>{
                       {2, MoveKind::Begin}, {1, MoveKind::Pass}, {2, MoveKind::Pass}}));
}

// At a tournament table the leader's "Ok" after a trick may come at once (a
// program in seat 1): the finished trick still lies on this table a good
// while, as long as the leader waits before its own "Ok" can be pressed.
TEST(GameTable, AFinishedTrickStaysWhenTheLeaderCollectsAtOnce) {
  GameTable table;
  table.resize(760, 500);
  table.show();
  table.GamePacing().factor = 0;
  GameSetup setup;
  setup.leads = false;
  setup.seats = DealSeats::TournamentSeat2;
  table.StartGame(setup, std::make_unique<MessageSeat>());
  Rng rng(7);
  table.FromLeader(Shuffle(rng));
  const auto idle = [&] { return WaitUntil([&] { return table.Idle(); }, 5000); };
  ASSERT_TRUE(idle());
  QTest::mouseClick(table.Button7(), Qt::LeftButton);  // To Begin: seat 2 speaks first
  ASSERT_TRUE(idle());
  QTest::mouseClick(table.Button7(), Qt::LeftButton);  // To Play: seat 1 deals and picks up
  ASSERT_TRUE(idle());
  for (const Move& m : {Move{MoveKind::TakeUp}, Move{MoveKind::Discard, 1}, Move{MoveKind::StartPlay}})
    table.FromSeatOne(m);
  ASSERT_TRUE(idle());
  ASSERT_EQ(table.CurrentGame()->CurrentPhase(), Phase::Play2);
  QTest::mouseClick(table.View(), Qt::LeftButton, {}, table.View()->CardPoint(2, 1));  // the lead
  ASSERT_TRUE(idle());

  // At the table's own pace, seat 1 follows with the first card it may
  // play and collects the trick in the same breath.
  table.GamePacing().factor = 1;
  for (int place = 1; place <= 6; ++place) table.FromSeatOne({MoveKind::Play, place});
  table.FromSeatOne({MoveKind::Collect});
  const auto complete = [&] {
    return !table.View()->SpeakableCard(TableArea::Trick, 1).Empty() &&
           !table.View()->SpeakableCard(TableArea::Trick, 2).Empty();
  };
  ASSERT_TRUE(WaitUntil(complete, 5000));
  QElapsedTimer shown;
  shown.start();
  ASSERT_TRUE(WaitUntil([&] { return !complete(); }, 5000));
  EXPECT_GE(shown.elapsed(), 800);
  ASSERT_TRUE(idle());
  EXPECT_EQ(table.CurrentGame()->Deal().trickNumber, 2) << "the trick was collected";
}

}  // namespace
}  // namespace quarlo

namespace quarlo {
namespace {

TEST(TableView, EveryNewDealChoosesItsBack) {
  TableView view;
  int chosen = 0;
  view.SetBackChooser([&chosen] { return ++chosen; });
  view.Apply(ShowCounter{1, 1, kNoSuit});
  view.Apply(ShowCounter{1, 1, kHearts});  // trump taken: the same deal
  EXPECT_EQ(chosen, 1);
  view.Apply(ShowCounter{2, 1, kNoSuit});
  view.ClearTable();
  view.Apply(ShowCounter{1, 2, kNoSuit});  // the next game's first deal
  EXPECT_EQ(chosen, 3);
}

}  // namespace
}  // namespace quarlo

namespace quarlo {
namespace {

TEST(TableView, TheEmptyPackShowsTheTrump) {
  TableView view;
  view.resize(760, 500);
  // The pack stands at (610, 128); its trump symbol at (40, 74) inside it.
  const QRect symbol(610 + 40, 128 + 74, 20, 20);
  view.Apply(ShowHand{2, Hand{}, true});
  auto shot = [&view](Suit trump, int cards) {
    view.Apply(ShowCounter{1, 1, trump});
    view.Apply(ShowPack{cards, test::C("9S"), false});
    return view.grab().toImage();
  };
  const QImage hearts = shot(kHearts, 0), spades = shot(kSpades, 0), untaken = shot(kNoSuit, 0);
  EXPECT_NE(hearts.copy(symbol), spades.copy(symbol));
  EXPECT_EQ(untaken.copy(symbol), spades.copy(symbol)) << "before trump is taken the turned card's suit shows";
  // The rest of the pack is the same whatever the trump.
  const QRect pack(610, 128, 100, 170);
  QImage outside = hearts.copy(pack), outside2 = spades.copy(pack);
  for (QImage* image : {&outside, &outside2}) {
    QPainter p(image);
    p.fillRect(symbol.translated(-pack.topLeft()), Qt::black);
  }
  EXPECT_EQ(outside, outside2);
  EXPECT_EQ(shot(kHearts, 14).copy(symbol), shot(kSpades, 14).copy(symbol)) << "a pack with cards shows none";
}

}  // namespace
}  // namespace quarlo
