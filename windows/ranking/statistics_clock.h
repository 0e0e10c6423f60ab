// What the menu's statistics clock shows: each item is one figure read from
// the services (the computer's share of the points, games played, the best
// results of the three score tables, the club's members).
#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>

#include "online/service_directory.h"
#include "online/web_request.h"

namespace quarlo {

// The computer's share of all points of games against it, in percent:
// round(100 b / (a + b)) with a the points people won and b those they lost;
// 0 before any game.
int DynamicIq(long long won, long long lost);

// A figure as the clock's digits show it: above 999 cut to thousands "K",
// millions "M" or milliards "G" (truncated, never rounded up).
std::string ClockNumberText(long long value);

struct ClockReading {
  long long number = 0;
  std::string who;  // Windows-1251; the best player's nick where there is one
};

class StatisticsClockReader : public QObject {
 public:
  StatisticsClockReader(WebTransport& transport, QObject* parent = nullptr) : QObject(parent), transport_(transport) {}
  // Reads the figure of item 1..7 from `services`; `done` gets nothing when
  // the read failed.
  void Read(int item, const ServiceAddresses& services, std::function<void(std::optional<ClockReading>)> done);

 private:
  WebTransport& transport_;
};

}  // namespace quarlo
