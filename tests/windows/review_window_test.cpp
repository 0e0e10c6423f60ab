// The review of a deal: asked at the deal's end on the table by key or
// button, shown in its own window once the search off the screen thread is
// done, in the player's language.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "resources/languages.h"
#include "table/game_table.h"
#include "tests/engine/fixture.h"
#include "tests/wait_until.h"
#include "windows/review/review_window.h"

namespace quarlo {
namespace {

// Plays a deal at the Expert table with the player passing every bid and
// playing the first card allowed, up to the deal's end.
void PlayOutTheDeal(GameTable& table) {
  const Game& g = *table.CurrentGame();
  const auto settled = [&] { return table.Idle() && g.SeatOneToAct() == SeatOneTurn::None; };
  for (int guard = 0; guard < 200; ++guard) {
    ASSERT_TRUE(WaitUntil(settled, 5000));
    const Phase phase = g.CurrentPhase();
    if (phase == Phase::DealOver || phase == Phase::GameOver) return;
    if (phase == Phase::Bid1Player2 && g.State().dealBegun) {
      QTest::mouseClick(table.Button8(), Qt::LeftButton);
    } else if (phase == Phase::Bid2Player2) {
      table.AnswerTrump(kNoSuit);
    } else if (table.View()->Turn().choice != HandChoice::None) {
      for (int place = 1; place <= kHandPlaces; ++place)
        if (table.View()->Turn().allowed[static_cast<std::size_t>(place)]) {
          QTest::mouseClick(table.View(), Qt::LeftButton, {}, table.View()->CardPoint(2, place));
          break;
        }
    } else if (table.Button7()->isEnabled()) {
      QTest::mouseClick(table.Button7(), Qt::LeftButton);
    } else {
      QTest::qWait(10);
    }
  }
  FAIL() << "the deal did not end";
}

TEST(ReviewWindow, TheDealsEndOffersTheReviewAndTheWindowShowsIt) {
  GameTable table;
  table.resize(760, 500);
  table.show();
  table.GamePacing().factor = 0;
  table.SetPackSource([](Rng&) { return test::MakePack("9C TC 9S TS QD", "AH KH 9H AS KS", "JH"); });
  table.StartAgainstComputer(GameSetup{}, Level::Expert);
  QSignalSpy asked(&table, &GameTable::ReviewRequested);
  ASSERT_TRUE(WaitUntil([&] { return table.Idle(); }, 2000));
  EXPECT_FALSE(table.ReviewButton()->isVisible());
  QTest::keyClick(table.View(), Qt::Key_R);  // nothing to review yet
  EXPECT_EQ(asked.count(), 0);

  ASSERT_NO_FATAL_FAILURE(PlayOutTheDeal(table));
  ASSERT_TRUE(WaitUntil([&] { return table.ReviewButton()->isVisible(); }, 2000));
  QTest::keyClick(table.View(), Qt::Key_R);
  ASSERT_EQ(asked.count(), 1);

  // The player passed a march: the window names that decision, in the
  // language of the settings.
  std::vector<DealStep> steps;
  std::optional<Game> start;
  QObject::connect(&table, &GameTable::ReviewRequested, [&](const Game& g, const std::vector<DealStep>& s) {
    start = g;
    steps = s;
  });
  QTest::mouseClick(table.ReviewButton(), Qt::LeftButton);
  ASSERT_TRUE(start.has_value());
  ASSERT_FALSE(steps.empty());
  for (int language : {static_cast<int>(kEnglish), static_cast<int>(kRussian)}) {
    Settings settings;
    settings.languageIndex = static_cast<std::uint8_t>(language);
    ReviewWindow window(*start, steps, settings);
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return window.Ready(); }, 10000));
    const QString text = window.Body()->text();
    EXPECT_TRUE(text.contains(language == kEnglish ? "Review of the deal" : "Разбор сдачи")) << text.toStdString();
    EXPECT_TRUE(text.contains(language == kEnglish ? "you chose pass" : "вы выбрали пас")) << text.toStdString();
    EXPECT_TRUE(text.contains(language == kEnglish ? "Expert order up" : "эксперт — заказать")) << text.toStdString();
    // Keyboard: Enter closes it from the start.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
  }
}

}  // namespace
}  // namespace quarlo
