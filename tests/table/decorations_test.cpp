/*
 * Checks the table's small decorations: the move timer's plate and digit colour by seconds left,
 * the window colour picked from the background variant, and a click animation that plays a frame
 * strip and then deletes itself.
 */
#include "table/decorations.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace quarlo {
namespace {

// Eight seconds still gets the "GTimerY" plate; from seven down to zero it is "GTimerR" with the
// other digit colour.
TEST(Decorations, MoveTimerTurnsRedForTheLastSevenSeconds) {
  EXPECT_STREQ(MoveTimerLook(8).plate, "GTimerY");
  EXPECT_EQ(MoveTimerLook(8).digitColour, 0x0000FFu);
  EXPECT_STREQ(MoveTimerLook(7).plate, "GTimerR");
  EXPECT_EQ(MoveTimerLook(7).digitColour, 0x00FFFFu);
  EXPECT_STREQ(MoveTimerLook(0).plate, "GTimerR");

  MoveTimerView view;
  view.SetSeconds(12);
  view.SetSeconds(-5);  // anything below zero clears
  EXPECT_EQ(view.Seconds(), -1);
}

TEST(Decorations, WindowColourFollowsTheBackground) {
  const std::uint32_t byVariant[] = {0x008000, 0x000080, 0x004080, 0x008080, 0x808000, 0x800000, 0x800080};
  // With the first argument true, variants 0 to 6 index this table; a false first argument or a
  // variant past 6 gives the first entry.
  for (int v = 0; v <= 6; ++v) EXPECT_EQ(WindowColour(true, v, false), byVariant[v]) << v;
  EXPECT_EQ(WindowColour(false, 3, false), 0x008000u);
  EXPECT_EQ(WindowColour(true, 3, true), 0xC80078u);
  EXPECT_EQ(WindowColour(true, 9, false), 0x008000u);
}

TEST(Decorations, ClickAnimationPlaysItsThirtyFramesAndGoesAway) {
  QWidget window;
  window.resize(300, 300);
  QImage strip(100 * ClickAnimation::kFrames, 100, QImage::Format_ARGB32);
  strip.fill(Qt::red);
  ClickAnimation::Play(&window, {150, 150}, strip);
  auto* firework = window.findChild<ClickAnimation*>();
  ASSERT_NE(firework, nullptr);
  // Each frame is 100 pixels square and centred on the click, so 150 − 50 = 100.
  EXPECT_EQ(firework->geometry(), QRect(100, 100, 100, 100));
  QPointer<ClickAnimation> watch(firework);
  EXPECT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 3000));

  ClickAnimation::Play(&window, {150, 150}, QImage());  // no graphics pack: nothing
  EXPECT_EQ(window.findChild<ClickAnimation*>(), nullptr);
}

}  // namespace
}  // namespace quarlo
