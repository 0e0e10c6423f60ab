/*
 * Computes a card's flight as one point per pixel along the longer axis, together with the time at
 * which each point is shown.
 */
#include "table/flight.h"

#include <cmath>
#include <cstdlib>

#include "engine/durations.h"
#include "ui/layout.h"

namespace quarlo {

double StepPauseMs(int cardSpeed, int step) {
  const FlightPace& pace = FlightPaceAt(cardSpeed);
  // Only steps divisible by everyNth pause; with everyNth 4, for example, steps 4, 8 and 12 pause
  // and the rest add only drawing time.
  return step % pace.everyNth == 0 ? pace.pauseMs : 0.0;
}

FlightPlan PlanFlight(QPoint from, QPoint to, int cardSpeed, double factor) {
  FlightPlan plan;
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  // Equal endpoints give no steps and a totalMs of 0.
  const int count = std::max(std::abs(dx), std::abs(dy));
  plan.steps.reserve(static_cast<size_t>(count));
  plan.atMs.reserve(static_cast<size_t>(count));
  plan.drawFirstStep = cardSpeed < 6;
  double clock = 0;
  for (int i = 1; i <= count; ++i) {
    QPoint p;
    if (std::abs(dx) >= std::abs(dy)) {
      const int x = from.x() + (dx > 0 ? i : -i);
      // From (0,0) to (10,3), x runs from 1 to 10 and y is 3·x/10 rounded, so step 4 is (4,1) and
      // step 10 is (10,3).
      p = QPoint(x, RoundEven(static_cast<double>(dy) * (x - from.x()) / dx + from.y()));
    } else {
      const int y = from.y() + (dy > 0 ? i : -i);
      p = QPoint(RoundEven(static_cast<double>(dx) * (y - from.y()) / dy + from.x()), y);
    }
    plan.steps.push_back(p);
    // A step is shown at the clock before its own pause and drawing time are added, so the first
    // step is at 0 ms.
    plan.atMs.push_back(clock);
    clock += (StepPauseMs(cardSpeed, i) + FlightPaceAt(cardSpeed).drawingMs) * factor;
  }
  plan.totalMs = clock;
  return plan;
}

}  // namespace quarlo
