/*
 * Tests the trump-choice dialog. The suit that was turned up cannot be chosen: it is disabled,
 * drawn grey and skipped by Tab. Closing the window, pressing Escape and calling reject all leave
 * the dialog open. Choosing a suit, by mouse or by Return on a focused button, or pressing Pass,
 * closes the dialog and emits Chosen once, carrying the chosen suit or kNoSuit.
 */
#include "table/trump_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace quarlo {
namespace {

TEST(TrumpDialog, TurnedSuitCannotBeChosenAndCloseIsRefused) {
  Settings settings;
  TrumpDialog dialog(kClubs, settings);
  QSignalSpy chosen(&dialog, &TrumpDialog::Chosen);
  dialog.open();
  ASSERT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choice trump"));
  EXPECT_EQ(dialog.height(), 150);

  for (Suit s : {kHearts, kDiamonds, kSpades}) EXPECT_TRUE(dialog.SuitButton(s)->isEnabled());
  EXPECT_FALSE(dialog.SuitButton(kClubs)->isEnabled());
  // A click on the disabled button emits nothing, which the count below confirms.
  QTest::mouseClick(dialog.SuitButton(kClubs), Qt::LeftButton);

  // Three ways of dismissing the dialog, and each one is refused.
  dialog.close();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  dialog.reject();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(chosen.count(), 0);

  QTest::mouseClick(dialog.SuitButton(kDiamonds), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_EQ(chosen.count(), 1);
  // The first argument of the signal is the Suit, read back out of its QVariant.
  EXPECT_EQ(chosen.at(0).at(0).value<Suit>(), kDiamonds);
}

// How much colour a picture holds: its pixels whose channels differ by more
// than a grey's would.
int ColouredPixels(const QImage& image) {
  // Counts the pixels that are not fully transparent and whose strongest and weakest channels
  // differ by more than 30. For example, (200,40,40) differs by 160 and counts, while
  // (120,120,130) differs by 10 and does not.
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > 0 && std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 30) ++n;
    }
  return n;
}

// The turned suit must not look like the suggested answer: it is grey,
// while the suits that may be named keep their colours, and Tab never
// stops on it.
TEST(TrumpDialog, TheTurnedSuitIsGreyAndOutOfTheKeyboardsWay) {
  // The same checks are run for both button looks.
  for (const bool newLook : {false, true}) {
    Settings settings;
    settings.newButtonsOn = newLook;
    TrumpDialog dialog(kSpades, settings);
    dialog.open();
    EXPECT_EQ(ColouredPixels(dialog.SuitButton(kSpades)->grab().toImage()), 0);
    for (Suit s : {kHearts, kDiamonds, kClubs})
      EXPECT_GT(ColouredPixels(dialog.SuitButton(s)->grab().toImage()), 200) << SuitLetter(s);

    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Starting from Pass, ten Tab presses record each widget that receives focus.
    dialog.PassButton()->setFocus();
    std::set<QWidget*> visited;
    for (int i = 0; i < 10; ++i) {
      QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
      visited.insert(dialog.focusWidget());
    }
    EXPECT_FALSE(visited.count(dialog.SuitButton(kSpades)));
    for (Suit s : {kHearts, kDiamonds, kClubs}) EXPECT_TRUE(visited.count(dialog.SuitButton(s))) << SuitLetter(s);
    // Pass closes the dialog before the next look is tried.
    QTest::mouseClick(dialog.PassButton(), Qt::LeftButton);
  }
}

TEST(TrumpDialog, PassAnswersNoSuit) {
  Settings settings;
  TrumpDialog dialog(kHearts, settings);
  QSignalSpy chosen(&dialog, &TrumpDialog::Chosen);
  dialog.open();
  QTest::mouseClick(dialog.PassButton(), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).value<Suit>(), kNoSuit);
}

TEST(TrumpDialog, KeyboardChoosesTheFocusedSuit) {
  Settings settings;
  TrumpDialog dialog(kSpades, settings);
  QSignalSpy chosen(&dialog, &TrumpDialog::Chosen);
  dialog.open();
  dialog.SuitButton(kClubs)->setFocus();
  // Return acts on the focused suit button.
  QTest::keyClick(dialog.SuitButton(kClubs), Qt::Key_Return);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).value<Suit>(), kClubs);
}

}  // namespace
}  // namespace quarlo
