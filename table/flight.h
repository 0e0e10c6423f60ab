// The path and timing of a flying card. The card moves one pixel a step
// along the longer axis, the other coordinate rounded on the straight line;
// the card speed says after which steps the flight pauses and how long.
#pragma once

#include <QPoint>

#include <vector>

namespace quarlo {

struct FlightPlan {
  std::vector<QPoint> steps;  // where the card is after each step; the last is the target
  std::vector<double> atMs;   // when each step is shown, from the start of the flight
  double totalMs = 0;         // when the card has landed
  bool drawFirstStep = true;  // the fastest speed does not show the first step
};

// Pause after `step` (1-based) at a card speed of 1 (slowest) to 6.
double StepPauseMs(int cardSpeed, int step);

// `factor` scales every pause (0 in tests: the flight lands at once).
FlightPlan PlanFlight(QPoint from, QPoint to, int cardSpeed, double factor = 1.0);

}  // namespace quarlo
