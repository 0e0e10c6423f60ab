// The rules a rated game's record follows on the account service, as one
// judgement that the program and the service share: before a game the
// service is charged with a loss by 70 (one game more, the cycle's count and
// score set aside), after it that charge is settled with the real result.
// A written record that is neither step from the stored one is refused, and
// so is a settlement with any result but the one the game's replay proved.
#pragma once

#include <cstdint>
#include <optional>

#include "online/service_requests.h"

namespace quarlo {

// The cycle's game count and score that a pre-charge set aside: the
// settlement counts the game into them. `seed` deals the game's packs; 0 for
// a game charged before games had seeds, which can never be proven.
struct PendingGame {
  int konL = 0;
  int score = 0;
  std::uint64_t seed = 0;
};

enum class RecordStep { Refused, Unchanged, Precharge, Settlement };

struct RecordJudgement {
  RecordStep step = RecordStep::Refused;
  GameRecord record;                   // what is stored: the rating worked out from the stored one
  std::optional<PendingGame> pending;  // the game still to be settled after this write
};

// The largest result of one game either way (a two-point deal taken at 6:0
// ends a game 8:0); results are whole tens.
inline constexpr int kLargestGameResult = 80;

// `written` judged against the `stored` record and the game it has pending;
// `proven` is the result the pending game's replay ended with, nothing when
// no replay proved one. A write of the stored record itself (a repeated
// write whose answer was lost) changes nothing and is accepted.
RecordJudgement JudgeRecordWrite(const GameRecord& stored, const std::optional<PendingGame>& pending,
                                 const GameRecord& written, std::optional<int> proven);

}  // namespace quarlo
