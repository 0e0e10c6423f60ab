// The radio, chat and news as the main window runs them: a radio left on
// plays again at the next start with the song off, and the popup's "Radio"
// without the pack says what is missing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <fstream>

#include "app/main_window.h"
#include "app/radio_chat.h"
#include "records/club_file.h"
#include "records/record_io.h"
#include "records/settings_file.h"
#include "ui/notice_window.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

// Lays out a parent folder holding the station list and the radio's saved state, with the program
// folder inside it; each test either adds the pack's library or leaves it out.
class RadioInMainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named for the process and the test, and wiped first, so parallel runs and the leftovers of a
    // crashed run never share files.
    shared = fs::temp_directory_path() / ("quarlo-radio-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    program = shared / "Quarlo";
    fs::remove_all(shared);
    fs::create_directories(program);
    const ClubLines empty = EmptyClubLines();
    for (bool net : {false, true})
      ASSERT_TRUE(WriteNewFile(ClubFilePath(program, net), JoinLines({empty.begin(), empty.end()})));
    // Nothing listens there: the checks and the playlist fail quietly.
    std::ofstream(program / "QuarloOnline.ini") << "server=http://127.0.0.1:1\n";
    Settings settings;
    settings.radioListFromServerFirst = false;
    // Music starts on, so the first test can see the radio switch it off; the server's station
    // list is not tried first.
    settings.musicOn = true;
    ASSERT_TRUE(SaveSettings(program, settings).ok());
    // One station, kept next to the program folder rather than in it, pointing at the same dead
    // loopback port.
    std::ofstream(shared / "QovRadio.rad", std::ios::binary) << "USA#AAAAAAA#First#USA#http://127.0.0.1:1/first#\r\n";
  }
  void TearDown() override { fs::remove_all(shared); }

  fs::path shared, program;
};

// With the pack copied in, the saved state names the station. Turning the radio off and on again
// and then closing must leave that file byte for byte as it was.
TEST_F(RadioInMainWindow, ARadioLeftOnPlaysAgainAtTheNextStartAndTheSongStaysOff) {
  ASSERT_TRUE(fs::copy_file(QUARLO_PACKS_DIR "/QovRadio02.dll", program / "QovRadio02.dll"));
  std::ofstream(shared / "QovRadio.ini", std::ios::binary)
      << "First\r\nhttp://127.0.0.1:1/first\r\nUSA\r\nRRADIO_LOGO_RADIOUN\r\n1\r\n40\r\n12\r\n";
  {
    // The window lives only in this block, so it is gone before the saved file is read back.
    MainWindow window(program);
    window.show();
    ASSERT_TRUE(window.StartUp());
    ASSERT_TRUE(window.Extras()->Radio()->State().canUse);
    EXPECT_FALSE(window.Extras()->Radio()->StreamRunning()) << "not on the intro";
    window.LeaveIntro();
    EXPECT_TRUE(window.Extras()->Radio()->StreamRunning()) << "an unreachable station is silent, not an error";
    // A playing radio switches the song off in the settings.
    EXPECT_FALSE(window.CurrentSettings().musicOn);
    window.Extras()->ToggleRadio();
    window.Extras()->ToggleRadio();
    window.close();
  }
  const std::optional<std::string> saved = ReadFileBytes(shared / "QovRadio.ini");
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, "First\r\nhttp://127.0.0.1:1/first\r\nUSA\r\nRRADIO_LOGO_RADIOUN\r\n1\r\n40\r\n12\r\n");
}

// No library is copied, so the radio cannot be used: opening it gives exactly one notice and no
// radio window.
TEST_F(RadioInMainWindow, WithoutThePackTheRadioItemSaysWhatIsMissing) {
  MainWindow window(program);
  window.show();
  ASSERT_TRUE(window.StartUp());
  window.LeaveIntro();
  EXPECT_FALSE(window.Extras()->Radio()->State().canUse);
  window.Extras()->OpenRadio();
  const QList<NoticeWindow*> notices = window.findChildren<NoticeWindow*>();
  ASSERT_EQ(notices.size(), 1);
  EXPECT_EQ(notices.front()->Line(0)->text(), "Can`t find QovRadio.rad + QovRadio02.dll");
  EXPECT_EQ(window.Extras()->OpenRadioWindow(), nullptr);
  window.close();
}

}  // namespace
}  // namespace quarlo
