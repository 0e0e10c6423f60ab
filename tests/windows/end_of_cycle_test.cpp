/*
 * Checks what the end-of-cycle screen shows for a given place and mode, the window built from it,
 * the frame its still animation stops on, and the values of the general score window. The content
 * cases run through a table, and each field is compared in turn.
 */
#include "windows/scores/end_of_cycle.h"

#include <gtest/gtest.h>

#include <QMovie>

#include "windows/scores/end_of_cycle_window.h"
#include "windows/scores/general_score_window.h"

namespace quarlo {
namespace {

TEST(EndOfCycle, ContentByPlaceAndMode) {
  struct Case {
    int place;
    CycleMode mode;
    const char* cue;
    const char* animation;
    bool loops;
    const char* third;
    const char* fourth;
    const char* medal;
  };
  // Place 1 is "best" in every mode, with a fourth line that depends on the mode. Place 10 is
  // "good" with medal GPlace10. Places 0 and 14 take the looping "bads" ending with no medal, and
  // in rated mode place 14 adds its place to the third line.
  const Case cases[] = {
      {1, CycleMode::kLocal, "WFiBest", "GEndBest", false, "Result: 180", "You become a Master of the Order!",
       "GPlace01"},
      {1, CycleMode::kLan, "WFiBest", "GEndBest", false, "Result: 180", "You become a Bachelor of the Order!",
       "GPlace01"},
      {1, CycleMode::kRated, "WFiBest", "GEndBest", false, "Result: 180", "You become the Vice-President of the order!",
       "GPlace01"},
      {10, CycleMode::kLocal, "WFiGood", "GEndGood", false, "Result: 180", "You have hitted in top ten players!",
       "GPlace10"},
      {0, CycleMode::kLocal, "WFiBads", "GEndBads", true, "Result: 180", "You have not hitted in ten best players...",
       ""},
      {14, CycleMode::kRated, "WFiBads", "GEndBads", true, "Result: 180 ; Place: 14",
       "You have not hitted in ten best players...", ""},
  };
  for (const Case& c : cases) {
    const EndOfCycleContent content = EndOfCycle(c.place, 180, c.mode, kEnglish);
    EXPECT_EQ(content.cue, c.cue) << c.place;
    EXPECT_EQ(content.animation, c.animation) << c.place;
    EXPECT_EQ(content.loops, c.loops) << c.place;
    EXPECT_EQ(content.lines[2].text, c.third) << c.place;
    EXPECT_EQ(content.lines[3].text, c.fourth) << c.place;
    EXPECT_EQ(content.placePicture, c.medal) << c.place;
    // The account picture is expected exactly in rated mode.
    EXPECT_EQ(content.accountPicture, c.mode == CycleMode::kRated) << c.place;
  }
}

TEST(EndOfCycle, WindowShowsTheLines) {
  Settings settings;
  EndOfCycleWindow window(3, 95, CycleMode::kLocal, settings);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("The completion of game"));
  EXPECT_EQ(window.Line(0)->text(), QStringLiteral("CONGRATULATIONS!!!"));
  EXPECT_EQ(window.Line(2)->text(), QStringLiteral("Result: 95"));
  // The second line stands at y 175 in the default design.
  EXPECT_EQ(window.Line(1)->y(), 175);
}

TEST(EndOfCycle, StillAnimationStandsOnItsFrame) {
  Settings settings;
  settings.gifAnimationOn = false;
  // With GIF animation off, the movie rests on a fixed frame and does not run: place 1 stands on
  // frame 25, place 4 on frame 24, place 0 on frame 3.
  for (const auto& [place, frame] : {std::pair{1, 25}, std::pair{4, 24}, std::pair{0, 3}}) {
    EndOfCycleWindow window(place, 95, CycleMode::kLocal, settings);
    ASSERT_NE(window.Animation()->movie(), nullptr) << place;
    EXPECT_EQ(window.Animation()->movie()->currentFrameNumber(), frame) << place;
    EXPECT_NE(window.Animation()->movie()->state(), QMovie::Running) << place;
  }
}

TEST(GeneralScore, ShowsTheRecordsValues) {
  Settings settings;
  ClubPlayer player;
  player.seat = 1;
  player.name = "Anna";
  player.gamesPlayed = 19;
  player.initialScore = 100;
  player.initialRating = 2.5;
  // 19 games played show as 20, so the current game counts. The initial score 100 plus 30 shows
  // 130, and rating 2.5 shows as "2,50" with a decimal comma.
  GeneralScoreWindow window({"Anna", LocalCountValues(player, 30), ScoreMode::kLocal, 1}, settings);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Player:  Anna"));
  EXPECT_EQ(window.Value(0)->text(), QStringLiteral("20"));
  EXPECT_EQ(window.Value(1)->text(), QStringLiteral("20"));
  EXPECT_EQ(window.Value(4)->text(), QStringLiteral("130"));
  EXPECT_EQ(window.Value(5)->text(), QStringLiteral("2,50"));
}

}  // namespace
}  // namespace quarlo
