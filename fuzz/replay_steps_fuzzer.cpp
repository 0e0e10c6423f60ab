// Fuzz target for the steps text of a rated game, as the account service
// reads and replays it (`ReadSteps`, `ReplayGameAgainstComputer`). The first
// nine bytes choose the seed and the player's game count, the rest is the
// text. Besides crashes it checks that a text read writes back as itself,
// and that a proven game has a possible result and took every step.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "net/game_replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  std::uint64_t seed = 0;
  for (int i = 0; i < 8; ++i) seed = seed << 8 | data[i];
  const int played = data[8] % 20;
  const std::string_view text(reinterpret_cast<const char*>(data + 9), size - 9);

  if (const auto steps = quarlo::ReadSteps(text)) {
    std::string written;
    for (const quarlo::ReplayStep& step : *steps) {
      const auto one = quarlo::StepText(step);
      FUZZ_CHECK(one.has_value());
      written += *one;
    }
    FUZZ_CHECK(written == text);
  }
  const quarlo::ReplayVerdict verdict = quarlo::ReplayGameAgainstComputer(seed, played, text);
  if (verdict.proven) {
    FUZZ_CHECK(verdict.result != 0 && verdict.result % 10 == 0 && verdict.result >= -80 && verdict.result <= 80);
    FUZZ_CHECK(verdict.steps == quarlo::ReadSteps(text)->size());
  }
  return 0;
}
