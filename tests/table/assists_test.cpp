// The computer at the player's level on the table: Expert thinking off the
// screen thread, the hint and the undo.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "resources/words.h"
#include "table/game_table.h"
#include "ui/screen_text.h"
#include "tests/engine/fixture.h"
#include "tests/wait_until.h"

namespace quarlo {
namespace {

// Seat 1 has junk; the player deals with the hearts and takes the jack.
Pack HeartsForThePlayer(Rng&) { return test::MakePack("9C TC 9S TS QD", "AH KH 9H AS KS", "JH"); }

struct ExpertTable : ::testing::Test {
  GameTable table;
  void SetUp() override {
    table.resize(760, 500);
    table.show();
    table.GamePacing().factor = 0;
    table.SetPackSource(HeartsForThePlayer);
    table.StartAgainstComputer(GameSetup{}, Level::Expert);
  }
  const Game& G() { return *table.CurrentGame(); }
  // Until the table is still and seat 1 owes nothing: the player's move.
  bool Settle() {
    return WaitUntil([&] { return table.Idle() && G().SeatOneToAct() == SeatOneTurn::None; }, 5000);
  }
  void Press7() {
    ASSERT_TRUE(table.Button7()->isEnabled());
    QTest::mouseClick(table.Button7(), Qt::LeftButton);
    ASSERT_TRUE(Settle());
  }
  void ClickCard(CardCode card) {
    for (int place = 1; place <= table.View()->ShownCount(2); ++place)
      if (table.View()->ShownCard(2, place) == card) {
        QTest::mouseClick(table.View(), Qt::LeftButton, {}, table.View()->CardPoint(2, place));
        ASSERT_TRUE(Settle());
        return;
      }
    FAIL() << "card not in the hand shown";
  }
  // Asks for the hint and waits for it: the mark and the words.
  bool AskHint() {
    QTest::keyClick(table.View(), Qt::Key_H);
    return WaitUntil([&] { return !table.View()->HintText().isEmpty(); }, 5000);
  }
};

TEST_F(ExpertTable, HintMarksExpertsChoiceAndUndoTellsThePositionAgain) {
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(table.Practice());
  Press7();  // To Begin: seat 1 speaks first and searches off the screen thread
  ASSERT_EQ(G().CurrentPhase(), Phase::Bid1Player2);
  // The level stands beside the computer's name.
  EXPECT_EQ(table.View()->OpponentLevel(), Utf8(Word(WordId::LevelExpert, 0)));

  // A bid: the hint names the button, the game is now practice.
  ASSERT_TRUE(AskHint());
  EXPECT_TRUE(table.Practice());
  EXPECT_EQ(table.View()->OpponentLevel(),
            Utf8(Word(WordId::LevelExpert, 0)) + QStringLiteral(" \u00B7 ") + Utf8(Word(WordId::Practice, 0)));
  EXPECT_TRUE(table.View()->HintCard().Empty());
  EXPECT_TRUE(table.View()->HintText().contains(CaptionText(Caption::ToPlay, 0))) << table.View()->HintText().toStdString();
  Press7();  // order up
  EXPECT_TRUE(table.View()->HintText().isEmpty());  // a step takes the hint away
  Press7();  // Ok: the dealer takes the jack
  ASSERT_EQ(G().CurrentPhase(), Phase::Discard);

  // The discard: the hint marks a card of the hand.
  ASSERT_TRUE(AskHint());
  const CardCode discard = table.View()->HintCard();
  ASSERT_FALSE(discard.Empty());
  ClickCard(discard);
  Press7();  // To Begin of Round: seat 1 leads
  ASSERT_EQ(G().CurrentPhase(), Phase::Play2);
  const DealState beforeCard = G().Deal();

  ASSERT_TRUE(AskHint());
  ClickCard(table.View()->HintCard());
  ASSERT_EQ(G().Deal().hands[2].count, 4);

  // Undo: the card comes back with the trick as seat 1 led it, drawn from
  // the rebuilt game; then the discard before it.
  ASSERT_TRUE(table.MayUndo());
  QTest::keyClick(table.View(), Qt::Key_Z, Qt::ControlModifier);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(G().CurrentPhase(), Phase::Play2);
  EXPECT_EQ(test::Text(G().Deal().hands[2]), test::Text(beforeCard.hands[2]));
  EXPECT_EQ(G().Deal().tableCards, beforeCard.tableCards);
  EXPECT_EQ(table.View()->ShownCount(2), beforeCard.hands[2].count);
  EXPECT_EQ(table.View()->Turn().choice, HandChoice::Play);

  for (QAction* a : table.AssistActions())
    if (a->objectName() == "Undo") a->trigger();  // the popup's item does the same
  ASSERT_TRUE(Settle());
  EXPECT_EQ(G().CurrentPhase(), Phase::Discard);
  EXPECT_EQ(G().Deal().hands[2].count, 6);
  EXPECT_EQ(table.View()->ShownCount(2), 6);

  // The game goes on from there.
  ClickCard(discard);
  Press7();
  EXPECT_EQ(G().CurrentPhase(), Phase::Play2);
}

// A game started without the level (a rated game, a person in seat 1) has
// neither hint nor undo, and no level beside the name.
TEST(GameTableAssists, OnlyAgainstTheComputerAtTheChosenLevel) {
  GameTable table;
  table.resize(760, 500);
  table.GamePacing().factor = 0;
  table.SetPackSource(HeartsForThePlayer);
  table.StartGame(GameSetup{});
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
  QTest::mouseClick(table.Button7(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return table.Idle() && table.CurrentGame()->CurrentPhase() == Phase::Bid1Player2; }, 2000));
  table.Hint();
  QTest::qWait(50);
  EXPECT_TRUE(table.View()->HintText().isEmpty());
  EXPECT_FALSE(table.Practice());
  EXPECT_TRUE(table.View()->OpponentLevel().isEmpty());
  for (QAction* a : table.AssistActions()) EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_EQ(LevelOfSetting(0), Level::Easy);
  EXPECT_EQ(LevelOfSetting(2), Level::Expert);
  EXPECT_EQ(LevelOfSetting(7), Level::Normal);
}

}  // namespace
}  // namespace quarlo
