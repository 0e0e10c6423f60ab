// Crash safety of the record files, shown by killing a writer: a child
// process records games into the club file, appends them to the history and
// saves the settings in a loop, through the same functions the game uses; the
// test kills it with SIGKILL at random moments and after every kill checks
// that each file is a version the writer produced (the old one or a newer
// one, never a torn one) and that the game's start-up checks accept it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "records/club_file.h"
#include "records/club_record.h"
#include "records/history_file.h"
#include "records/record_io.h"
#include "records/settings_file.h"
#include "tests/records/scratch_dir.h"

namespace quarlo {
namespace {

constexpr std::string_view kRunner = "Runner";

// The game the writer records next, decided by the club file alone, so the
// test can replay the writer's steps from any version of the file.
struct NextGame {
  ClubPlayer player;
  int score = 0;
};

NextGame NextGameFor(const ClubLines& lines) {
  NextGame next;
  next.player = NewClubPlayer(kRunner, "pw");
  const ClubContents contents = ClubContentsOf(lines);
  for (int seat = 1; seat <= kClubSlots; ++seat) {
    const auto& m = contents.members[static_cast<std::size_t>(seat - 1)];
    if (m && m->name == kRunner) next.player = MemberPlayer(seat, *m);
  }
  next.score = (next.player.gamesPlayed % 15 - 7) * 10;
  return next;
}

HisStr HistoryEntryFor(int gameNumber) {
  return HisStr{std::string(kRunner) + " " + std::to_string(gameNumber), 1, gameNumber % 70, 0.5, GameKind::kLocal};
}

const HistoryStamp kStamp{"10:00", "01.01.2025"};

// One finished game, written as the game writes it.
bool WriteOneGame(const std::filesystem::path& dir) {
  const auto club = ClubFilePath(dir, false);
  const auto lines = ReadClubLines(club);
  if (!lines) return false;
  const NextGame next = NextGameFor(*lines);
  // The history first, as the game does when a game ends.
  if (!AppendHistoryEntries(dir, {HistoryEntryFor(next.player.GameNumber())}, kStamp)) return false;
  if (!RecordGameResult(club, next.player, next.score, true)) return false;
  Settings settings;
  ApplyTopTenDefaults(settings);
  settings.playerName = std::string(kRunner) + std::to_string(next.player.GameNumber());
  settings.cardSpeed = static_cast<std::uint8_t>(1 + next.player.GameNumber() % 6);
  return SaveSettings(dir, settings).ok();
}

// The child: one game after another until it is killed.
[[noreturn]] void WriteForever(const std::filesystem::path& dir) {
  for (;;)
    if (!WriteOneGame(dir)) _exit(2);
}

// The entry lines of all history files in order, as the history window finds them.
std::vector<std::string> AllHistoryLines(const std::filesystem::path& dir) {
  std::vector<std::string> all;
  for (int number : ValidHistoryFiles(dir)) {
    auto lines = ParseHistoryLines(*ReadFileBytes(HistoryFilePath(dir, number)));
    all.insert(all.end(), lines->begin(), lines->end());
  }
  return all;
}

TEST(KillTest, EveryFileIsAWholeVersionAfterEverySigkill) {
  testing::ScratchDir dir;
  const auto club = ClubFilePath(dir.path(), false);
  ASSERT_TRUE(WriteNewFile(club, ClubFileBytes(EmptyClubLines())));

  // How long one game takes to write here: the kills fall within the first
  // game of each child (the fork itself adds a little).
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(WriteOneGame(dir.path()));
  const auto game = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const int window = static_cast<int>(game.count()) + 300;

  std::mt19937 random(20251212);
  ClubLines before = *ReadClubLines(club);
  std::vector<std::string> historyBefore = AllHistoryLines(dir.path());
  int kills = 0, gamesSeen = 0, midWrite = 0;
  for (int round = 0; round < 200; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteForever(dir.path());
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, window)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
    ++kills;
    // A temporary file left behind: the kill fell inside a write.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
      if (entry.path().extension() == ".tmp") ++midWrite;

    // The club file: the start-up check accepts it, and it is the old version
    // or one the writer reaches from it game by game.
    const ClubCheck check = CheckClubFile(club);
    ASSERT_TRUE(check.ok()) << "after kill " << kills << ": " << check.detail;
    const ClubLines after = *ReadClubLines(club);
    ClubLines replay = before;
    int steps = 0;
    while (replay != after && steps < 1000) {
      const NextGame next = NextGameFor(replay);
      GameRecordOutcome outcome;
      replay = ApplyGameResult(replay, next.player, next.score, outcome);
      ++steps;
    }
    ASSERT_EQ(replay, after) << "after kill " << kills << " the club file is no version the writer made";
    gamesSeen += steps;
    before = after;

    // The history: every file valid, nothing recorded before is lost, and it
    // holds each game of the club file (a game killed between its history
    // entry and its club line is entered again by the next child).
    const auto history = AllHistoryLines(dir.path());
    ASSERT_TRUE(std::equal(historyBefore.begin(), historyBefore.end(), history.begin(),
                           history.begin() + std::min(history.size(), historyBefore.size())) &&
                history.size() >= historyBefore.size())
        << "after kill " << kills << " the history lost entries";
    const int gamesInClub = NextGameFor(after).player.gamesPlayed;
    ASSERT_GE(static_cast<int>(history.size()), gamesInClub);
    for (int k = 1; k <= 2; ++k) {
      if (!std::filesystem::exists(HistoryFilePath(dir.path(), k))) continue;
      ASSERT_TRUE(CheckHistoryFile(dir.path(), k).valid) << "history file " << k << " after kill " << kills;
    }
    historyBefore = history;

    // The settings load whole, as one of the saves left them.
    const SettingsLoad settings = LoadSettings(dir.path());
    ASSERT_TRUE(settings.complete) << "after kill " << kills;
    ASSERT_TRUE(settings.settings.playerName.starts_with(kRunner)) << "after kill " << kills;
  }
  // The kills fell while games were being written, not only between runs.
  EXPECT_GT(gamesSeen, 0);
  EXPECT_GT(midWrite, 0);
  RecordProperty("games", gamesSeen);
  RecordProperty("temporary_files_seen", midWrite);
}

}  // namespace
}  // namespace quarlo
