// The timeline on its own, with a canvas that records what it was told.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "table/timeline.h"
#include "tests/wait_until.h"

namespace quarlo {
namespace {

struct RecordingCanvas : TableCanvas {
  std::vector<int> counters;  // deal numbers of the ShowCounter effects applied
  int flightFrames = 0;
  bool flying = false;
  void Apply(const Effect& e) override {
    if (auto* c = std::get_if<ShowCounter>(&e)) counters.push_back(c->dealNumber);
  }
  void SetFlyingCard(bool show, CardCode, bool, QPoint) override {
    flying = show;
    if (show) ++flightFrames;
  }
  void LiftTrickCard(CardCode) override {}
  QPoint SpotPosition(Spot spot, int, int) const override { return spot == Spot::Pack ? QPoint(0, 0) : QPoint(600, 0); }
};

Effect Counter(int n) { return ShowCounter{n, 1, kNoSuit}; }

struct TimelineTest : ::testing::Test {
  void SetUp() override {
    pacing.factor = 1;
    pacing.cardSpeed = 1;  // two milliseconds a pixel: a 600-pixel flight lasts over a second
    timeline = std::make_unique<Timeline>(&canvas, &pacing);
    QObject::connect(timeline.get(), &Timeline::Finished, [this] { ++finished; });
  }
  // Lets the event loop run a while.
  static void Turns(int ms = 30) { QTest::qWait(ms); }

  RecordingCanvas canvas;
  Pacing pacing;
  std::unique_ptr<Timeline> timeline;
  int finished = 0;
};

TEST_F(TimelineTest, PlayStopPlayInOneTurnKeepsTheSecondPauseAndFinishesOnce) {
  timeline->Play({Counter(1)});
  timeline->Stop();
  timeline->Play({Counter(2), Pause{10000}, Counter(3)});
  Turns();
  // Nothing of the stopped list, and the pause holds the rest back.
  EXPECT_EQ(canvas.counters, std::vector<int>{2});
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(timeline->Busy());

  timeline->Stop();
  timeline->Play({Counter(4), Pause{5}, Counter(5)});
  EXPECT_TRUE(canvas.counters.size() == 1u) << "Play draws nothing from inside the caller";
  ASSERT_TRUE(WaitUntil([&] { return finished == 1; }, 2000)) << finished;
  Turns();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(canvas.counters, (std::vector<int>{2, 4, 5}));
  EXPECT_FALSE(timeline->Busy());
}

TEST_F(TimelineTest, StopDuringAFlightEndsItAndDropsTheRest) {
  timeline->Play({FlyCard{kNoCard, Spot::Pack, 0, 0, Spot::Trick, 1, 0, true}, Counter(9)});
  ASSERT_TRUE(WaitUntil([&] { return canvas.flightFrames >= 2; }, 2000));
  ASSERT_TRUE(canvas.flying);
  timeline->Stop();
  EXPECT_FALSE(canvas.flying);
  const int frames = canvas.flightFrames;
  Turns(100);
  EXPECT_EQ(canvas.flightFrames, frames);  // no frame after the stop
  EXPECT_TRUE(canvas.counters.empty());
  EXPECT_EQ(finished, 0);
}

TEST_F(TimelineTest, AListenerMayLeaveForTheMenuFromInsideTheList) {
  // The menu's listener stops the table, drops the game and plays what the
  // next screen needs, all from inside the list that is playing.
  auto game = std::make_unique<int>(7);
  int menus = 0;
  QObject::connect(timeline.get(), &Timeline::ReturnToMenuRequested, [&](int) {
    ++menus;
    timeline->Stop();
    game.reset();
    timeline->Play({Counter(20)});
  });
  timeline->Play({Counter(1), ReturnToMenu{0}, Counter(2), Pause{1}, Counter(3)});
  ASSERT_TRUE(WaitUntil([&] { return finished == 1; }, 2000)) << finished;
  Turns();
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(canvas.counters, (std::vector<int>{1, 20}));
  EXPECT_EQ(finished, 1);
}

TEST_F(TimelineTest, AHeldTimelineWaitsForItsWindow) {
  int menus = 0;
  QObject::connect(timeline.get(), &Timeline::GameToRecord, [&](const FinishedGame&) { timeline->Hold(); });
  QObject::connect(timeline.get(), &Timeline::ReturnToMenuRequested, [&](int) { ++menus; });
  timeline->Play({GameFinished{{40, 40, 20, true}}, Counter(1), ReturnToMenu{40}});
  Turns(100);
  EXPECT_TRUE(canvas.counters.empty());
  EXPECT_EQ(menus, 0);
  EXPECT_EQ(finished, 0);
  timeline->Resume();
  ASSERT_TRUE(WaitUntil([&] { return finished == 1; }, 2000)) << finished;
  EXPECT_EQ(canvas.counters, std::vector<int>{1});
  EXPECT_EQ(menus, 1);
}

}  // namespace
}  // namespace quarlo
