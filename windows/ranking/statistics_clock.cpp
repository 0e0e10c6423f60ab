/*
 * Turns an item number of the statistics clock into one service request and one reading. Items 1
 * and 2 read the world statistics, 3 to 5 one score table each, and any other number the member
 * count. Every result passes through a guard that drops the callback once the reader object is
 * gone.
 */
#include "windows/ranking/statistics_clock.h"

#include <QPointer>
#include <cmath>

#include "online/reply_reader.h"
#include "online/service_requests.h"

namespace quarlo {

int DynamicIq(long long won, long long lost) {
  if (won + lost <= 0) return 0;
  // Example: won 300, lost 100 gives round(100 × 100 / 400) = 25.
  return static_cast<int>(std::lround(100.0 * static_cast<double>(lost) / static_cast<double>(won + lost)));
}

std::string ClockNumberText(long long value) {
  const std::string sign = value < 0 ? "-" : "";
  // The magnitude is taken in unsigned arithmetic, so even the most negative value negates without
  // overflow.
  const unsigned long long v = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
  if (v <= 999) return sign + std::to_string(v);
  // Division truncates: 1999 shows as "1K" and 999999 as "999K".
  if (v < 1'000'000ULL) return sign + std::to_string(v / 1000) + "K";
  if (v < 1'000'000'000ULL) return sign + std::to_string(v / 1'000'000) + "M";
  return sign + std::to_string(v / 1'000'000'000ULL) + "G";
}

void StatisticsClockReader::Read(int item, const ServiceAddresses& services,
                                 std::function<void(std::optional<ClockReading>)> done) {
  QPointer<QObject> self(this);
  auto guarded = [self, done = std::move(done)](std::optional<ClockReading> reading) {
    if (self) done(std::move(reading));
  };
  if (item == 1 || item == 2) {
    Send(transport_, services.statistics, ReadStatisticsRequest(), [item, guarded](WebResult r) {
      const auto stats = r.ok ? ReadStatisticsReply(r.body) : std::nullopt;
      if (!stats) return guarded(std::nullopt);
      ClockReading reading;
      reading.number = item == 1 ? DynamicIq(stats->counters[2], stats->counters[3]) : stats->counters[0];
      guarded(reading);
    });
    return;
  }
  if (item >= 3 && item <= 5) {
    const int gid = item == 3 ? kWebGameId : item == 4 ? kAndroidTableId : kAccountTableId;
    Send(transport_, services.ranking, ReadScoreTableRequest(gid), [guarded](WebResult r) {
      // A reply holding neither "$" nor "*" counts as failed; an accepted reply with no rows gives
      // number 0 and an empty name.
      if (!r.ok || r.body.find_first_of("$*") == std::string::npos) return guarded(std::nullopt);
      ClockReading reading;
      const auto rows = ReadScoreTableReply(r.body);
      if (!rows.empty()) {
        reading.number = rows[0].score;
        reading.who = rows[0].nick;
      }
      guarded(reading);
    });
    return;
  }
  Send(transport_, services.account, CountMembersRequest(), [guarded](WebResult r) {
    const std::optional<int> n = r.ok ? ReplyNumber(r.body) : std::nullopt;
    if (!n) return guarded(std::nullopt);
    guarded(ClockReading{*n, {}});
  });
}

}  // namespace quarlo
