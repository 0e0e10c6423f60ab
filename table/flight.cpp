#include "table/flight.h"

#include <cmath>
#include <cstdlib>

#include "ui/layout.h"

namespace quarlo {

namespace {

// Drawing a step costs time even where the speed adds no pause; the two
// fastest speeds are paced by that alone.
double DrawingMs(int cardSpeed) { return cardSpeed == 5 ? 0.12 : cardSpeed >= 6 ? 0.08 : 0.0; }

}  // namespace

double StepPauseMs(int cardSpeed, int step) {
  switch (cardSpeed <= 1 ? 1 : cardSpeed) {
    case 1: return 2.0;
    case 2: return 1.0;
    case 3: return step % 2 == 0 ? 1.0 : 0.0;
    case 4: return step % 3 == 0 ? 1.0 : 0.0;
    default: return 0.0;
  }
}

FlightPlan PlanFlight(QPoint from, QPoint to, int cardSpeed, double factor) {
  FlightPlan plan;
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  const int count = std::max(std::abs(dx), std::abs(dy));
  plan.steps.reserve(static_cast<size_t>(count));
  plan.atMs.reserve(static_cast<size_t>(count));
  plan.drawFirstStep = cardSpeed < 6;
  double clock = 0;
  for (int i = 1; i <= count; ++i) {
    QPoint p;
    if (std::abs(dx) >= std::abs(dy)) {
      const int x = from.x() + (dx > 0 ? i : -i);
      p = QPoint(x, RoundEven(static_cast<double>(dy) * (x - from.x()) / dx + from.y()));
    } else {
      const int y = from.y() + (dy > 0 ? i : -i);
      p = QPoint(RoundEven(static_cast<double>(dx) * (y - from.y()) / dy + from.x()), y);
    }
    plan.steps.push_back(p);
    plan.atMs.push_back(clock);
    clock += (StepPauseMs(cardSpeed, i) + DrawingMs(cardSpeed)) * factor;
  }
  plan.totalMs = clock;
  return plan;
}

}  // namespace quarlo
