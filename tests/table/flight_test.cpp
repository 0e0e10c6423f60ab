/*
 * Checks card flight planning: one step per pixel along the longer axis, ending exactly on the
 * target, and how the card speed places the pauses and sets the total time.
 */
#include "table/flight.h"

#include <gtest/gtest.h>

namespace quarlo {
namespace {

TEST(Flight, OnePixelAStepAlongTheLongerAxis) {
  struct Case {
    QPoint from, to;
    int steps;
    QPoint afterTen;
  };
  // The step count is the larger of |dx| and |dy|, so a 100 x 40 move takes 100 steps and the
  // tenth step lands on (10, 4).
  for (const Case& c : {
           Case{{0, 0}, {100, 40}, 100, {10, 4}},
           Case{{50, 300}, {60, 100}, 200, {50, 290}},   // x = round(10·(-10)/(-200) + 50) = 50.5 → 50
           Case{{200, 10}, {100, 10}, 100, {190, 10}},
           Case{{0, 0}, {-30, 30}, 30, {-10, 10}},
       }) {
    const FlightPlan plan = PlanFlight(c.from, c.to, 4);
    ASSERT_EQ(static_cast<int>(plan.steps.size()), c.steps);
    EXPECT_EQ(plan.steps.back(), c.to);
    EXPECT_EQ(plan.steps[9], c.afterTen);
  }
  // dx 10, dy -200: x rounded at every step, never off the line by half a pixel.
  const FlightPlan steep = PlanFlight({0, 0}, {10, -200}, 4);
  for (size_t i = 0; i < steep.steps.size(); ++i) {
    EXPECT_EQ(steep.steps[i].y(), -static_cast<int>(i) - 1);
    // Multiplying by 20 (200 / 10) compares x with the ideal (i+1)/20, so a bound of 10 means
    // within half a pixel.
    EXPECT_LE(std::abs(steep.steps[i].x() * 20.0 - (i + 1)), 10.0);
  }
  EXPECT_TRUE(PlanFlight({5, 5}, {5, 5}, 1).steps.empty());
}

TEST(Flight, CardSpeedSaysWhereThePausesFall) {
  const auto pauses = [](int speed) {
    std::string marks;
    // One character per step, '1' where there is a pause: speeds 1 and 2 pause every step, 3 every
    // second step, 4 every third step, and 5 and 6 never pause.
    for (int step = 1; step <= 6; ++step) marks += StepPauseMs(speed, step) > 0 ? '1' : '0';
    return marks;
  };
  EXPECT_EQ(pauses(1), "111111");
  EXPECT_EQ(StepPauseMs(1, 1), 2.0);
  EXPECT_EQ(pauses(2), "111111");
  EXPECT_EQ(pauses(3), "010101");
  EXPECT_EQ(pauses(4), "001001");
  EXPECT_EQ(pauses(5), "000000");
  EXPECT_EQ(pauses(6), "000000");

  // 100 steps: 200 ms at speed 1, 50 ms at speed 3, a few at the fastest.
  EXPECT_DOUBLE_EQ(PlanFlight({0, 0}, {100, 40}, 1).totalMs, 200.0);
  EXPECT_DOUBLE_EQ(PlanFlight({0, 0}, {100, 40}, 3).totalMs, 50.0);
  EXPECT_LT(PlanFlight({0, 0}, {100, 40}, 6).totalMs, 10.0);
  EXPECT_FALSE(PlanFlight({0, 0}, {100, 40}, 6).drawFirstStep);
  EXPECT_DOUBLE_EQ(PlanFlight({0, 0}, {100, 40}, 1, 0.0).totalMs, 0.0);
}

}  // namespace
}  // namespace quarlo
