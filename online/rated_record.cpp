#include "online/rated_record.h"

#include <cmath>

namespace quarlo {

namespace {

// Ratings travel as decimals with six places: the program works from a
// rounded reading, so a written rating may be a few millionths off.
constexpr double kRatingTolerance = 5e-6;

bool Same(const GameRecord& a, const GameRecord& b) {
  return a.kon == b.kon && a.best == b.best && a.sessions == b.sessions && a.konL == b.konL && a.score == b.score &&
         a.r1 == b.r1 && a.r2 == b.r2 && std::fabs(a.rating - b.rating) <= kRatingTolerance;
}

}  // namespace

RecordJudgement JudgeRecordWrite(const GameRecord& stored, const std::optional<PendingGame>& pending,
                                 const GameRecord& written, std::optional<int> proven) {
  if (Same(written, stored)) return {RecordStep::Unchanged, stored, pending};
  const GameRecord charged = PrechargeRecord(stored);
  if (Same(written, charged)) return {RecordStep::Precharge, charged, PendingGame{stored.konL, stored.score}};
  if (pending && stored.kon > 0 && proven && *proven % 10 == 0 && *proven >= -kLargestGameResult &&
      *proven <= kLargestGameResult) {
    GameRecord atStart = stored;
    atStart.konL = pending->konL;
    atStart.score = pending->score;
    const GameRecord settled = SettlementRecord(stored, atStart, *proven);
    if (Same(written, settled)) return {RecordStep::Settlement, settled, std::nullopt};
  }
  return {RecordStep::Refused, stored, pending};
}

}  // namespace quarlo
