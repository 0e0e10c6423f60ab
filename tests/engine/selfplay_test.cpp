// The rules and the computer's choices must not drift: a seeded self-play
// of 10,000 games gives exactly this summary.
#include <gtest/gtest.h>

#include "selfplay.h"

namespace quarlo {
namespace {

TEST(SelfPlay, SeededTenThousandGamesGiveTheRecordedSummary) {
  const SelfPlaySummary s = RunSelfPlay(10000, 2026);
  std::string text = FormatSummary(s);
  text = text.substr(0, text.find("seconds:"));  // timings vary; the play does not
  EXPECT_EQ(text,
            "games: 10000\n"
            "games won: player 1 5044, player 2 4956\n"
            "deals: 85708\n"
            "points: player 1 55223, player 2 54913\n"
            "maker made its bid: 71783 of 81695 (87.9%)\n"
            "voided deals: 4013 (4.7%)\n");
  EXPECT_FALSE(s.stuck);
}

}  // namespace
}  // namespace quarlo
