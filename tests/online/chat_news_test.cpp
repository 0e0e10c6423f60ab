// The chat's message format, its two state files and the news marker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "online/chat_news.h"
#include "records/record_io.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

// Each test gets its own empty folder under the system temp directory, named by process id and
// test name, so parallel runs and neighbouring tests do not share chat or news files; it is wiped
// before the test and again after it.
class ChatFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("chat_news_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST(ChatText, SpacesQuestionMarkAndColonTravelAsUnderscoresAndShowAsSpaces) {
  // Worked trace: "Hi all? :)" has a space, "?", a space and ":" before ")", so four underscores
  // appear. The shown form turns each underscore back into a space, so the "?" and ":" are not
  // restored.
  const std::string sent = ChatSafeText("Hi all? :)");
  EXPECT_EQ(sent, "Hi_all___)");
  EXPECT_EQ(ChatShownText(sent), "Hi all   )");
  // Cyrillic letters and the account punctuation stay; "&" and "=" would
  // cut the request's body.
  EXPECT_EQ(ChatSafeText("\xCF\xF0\xE8\xE2\xE5\xF2!(a,b)-c.d@e&f=g"), "\xCF\xF0\xE8\xE2\xE5\xF2!(a,b)-c.d@e_f_g");
}

TEST(ChatText, StampKeepsTheTimeAndDateButNothingThatEndsAField) {
  EXPECT_EQ(ChatStamp("15:42", "12.12.2026", "Quarlo"), "15:42_12.12.2026_Quarlo");
  // "3:42 PM" keeps its colon, but its space becomes "_". The slashes of the date pass through,
  // and the nick's space and "*" become "_". The three parts are then joined with "_".
  EXPECT_EQ(ChatStamp("3:42 PM", "12/12/26", "Qu arlo*"), "3:42_PM_12/12/26_Qu_arlo_");
  // Each of "&", "=", "$", "~" and "*" becomes "_". The two empty parts still bring their joining
  // underscores, so 12 characters come out of a 10-character first part.
  EXPECT_EQ(ChatStamp("a&b=c$d~e*", "", ""), "a_b_c_d_e___");
}

// The five asserts fit slot = 11 - n when the newest is at the bottom, and slot = n otherwise.
TEST(ChatText, ThreeMessagesWithTheNewestAtTheBottomFillTheLastThreeSlots) {
  EXPECT_EQ(ChatSlot(1, true), 10);
  EXPECT_EQ(ChatSlot(2, true), 9);
  EXPECT_EQ(ChatSlot(3, true), 8);
  EXPECT_EQ(ChatSlot(1, false), 1);
  EXPECT_EQ(ChatSlot(10, false), 10);
}

TEST(ChatText, PassportMayChatWithCyrillicInNickOrCity) {
  EXPECT_TRUE(PassportCanChat("Incognito", "Moscow"));
  // Non-ASCII bytes in the nick and the city are allowed. An empty nick, a nick with a space and a
  // one-letter city are refused.
  EXPECT_TRUE(PassportCanChat("\xC8\xE2\xE0\xED", "\xCC\xEE\xF1\xEA\xE2\xE0"));
  EXPECT_FALSE(PassportCanChat("", "Moscow"));
  EXPECT_FALSE(PassportCanChat("Bad nick", "Moscow"));
  EXPECT_FALSE(PassportCanChat("Incognito", "A"));
}

TEST_F(ChatFiles, TheFirstCheckCreatesTheChatFileWithLastSeenOne) {
  const ChatFile first = LoadChatFile(folder);
  EXPECT_EQ(first.lastSeen, 1);
  EXPECT_FALSE(first.atBottom);
  EXPECT_FALSE(first.openOnNew);
  // Three CRLF lines in the order lastSeen, atBottom, openOnNew, as the 42/true/false round trip
  // in the next test confirms.
  EXPECT_EQ(ReadFileBytes(folder / kChatFileName), "1\r\n0\r\n0\r\n");
  // So a board whose newest message is 2 counts as new.
  EXPECT_LT(first.lastSeen, 2);
}

TEST_F(ChatFiles, ChatFileOptionsAreOnOnlyForExactlyOneAndABadNumberReadsZero) {
  ASSERT_TRUE(SaveChatFile(folder, {42, true, false}));
  const ChatFile back = LoadChatFile(folder);
  EXPECT_EQ(back.lastSeen, 42);
  EXPECT_TRUE(back.atBottom);
  EXPECT_FALSE(back.openOnNew);
  // Each line is off by one character: "4x" is not a whole number, "1 " is not exactly "1", and
  // "yes" is not a number at all.
  std::ofstream(folder / kChatFileName, std::ios::binary) << "4x\r\n1 \r\nyes\r\n";
  const ChatFile odd = LoadChatFile(folder);
  EXPECT_EQ(odd.lastSeen, 0);
  EXPECT_FALSE(odd.atBottom);
  EXPECT_FALSE(odd.openOnNew);
}

TEST_F(ChatFiles, NewsSevenAgainstSixIsNewUntilOpened) {
  // A missing news file reads as 0, so any marker number above 0 counts as unseen.
  EXPECT_EQ(LoadNewsFile(folder), 0) << "no file yet";
  ASSERT_TRUE(SaveNewsFile(folder, 6));
  const int current = NewsNumberInPage("<html><p>QovNews00007</p> QovNews00009</html>");
  EXPECT_EQ(current, 7) << "the first marker counts";
  // The saved 6 is below the page's 7, so the news shows as new; saving 7 then clears it.
  EXPECT_LT(LoadNewsFile(folder), current);
  ASSERT_TRUE(SaveNewsFile(folder, current));
  EXPECT_EQ(ReadFileBytes(folder / kNewsFileName), "7\r\n");
  EXPECT_FALSE(LoadNewsFile(folder) < current);
}

TEST(NewsMarker, NeedsExactlyFiveDigitsAfterIt) {
  struct Case {
    const char* page;
    int number;
  } cases[] = {{"QovNews00042", 42}, {"xQovNews99999y", 99999}, {"QovNews0042", 0}, {"QovNews0004x", 0},
               {"QovNews -0042", 0}, {"no marker 00042", 0},    {"", 0},            {"QovNews+0042", 0}};
  // Only five digits straight after the marker count, and text around the marker is ignored. Four
  // digits, a letter in the fifth place, a sign or space, no marker and an empty page all give 0.
  for (const Case& c : cases) EXPECT_EQ(NewsNumberInPage(c.page), c.number) << c.page;
}

TEST(NewsChatSchedule, NewsEveryThirdTickAtTheMenuChatEveryNinetieth) {
  NewsChatSchedule s;
  int news = 0, chat = 0;
  // Tick's third argument is true here, the case the test's name calls being at the menu.
  for (int tick = 1; tick <= 180; ++tick) {
    const auto due = s.Tick(false, false, true);
    news += due.news;
    chat += due.chat;
  }
  EXPECT_EQ(news, 59);  // ticks 4, 7, ..., 178
  EXPECT_EQ(chat, 1);   // tick 91; the next one at 181
  NewsChatSchedule away;
  for (int tick = 1; tick <= 100; ++tick) {
    const auto due = away.Tick(false, false, false);
    EXPECT_FALSE(due.news) << "no news check away from the menu";
    if (tick == 91) {
      EXPECT_TRUE(due.chat) << "the chat is checked during games too";
    }
  }
  NewsChatSchedule flagged;
  // With the first two arguments true, no chat check comes due within 100 ticks, even past tick
  // 91, where the plain schedules fire.
  for (int tick = 1; tick <= 100; ++tick) EXPECT_FALSE(flagged.Tick(true, true, true).chat);
}

}  // namespace
}  // namespace quarlo
