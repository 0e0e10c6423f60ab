// The holiday calendar on the main menu: today's cards out of the calendar
// pack that make builds, the right card cycling on the timer, the
// candlesticks making room, and the menu without the pack.
#include <unistd.h>

#include <QLabel>
#include <fstream>

#include <gtest/gtest.h>

#include "resources/packs/pe_resources.h"
#include "ui/layout.h"
#include "table/menu_screen.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

class MenuCalendar : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() / ("quarlo-menucal-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(root_);
    fs::create_directories(Program());
    menu_.SetProgramDir(Program());
    menu_.SetClock([this] { return now_; });
    menu_.resize(760, 500);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path Program() const { return root_ / "Quarlo"; }
  // The pack one folder up serves as well as one beside the program.
  void AddPack(const fs::path& where) {
    fs::copy_file(fs::path(QUARLO_PACKS_DIR) / kCalendarPackFile, where / kCalendarPackFile,
                  fs::copy_options::overwrite_existing);
  }
  void ShowOn(QDate day, LanguageIndex language = kEnglish) {
    now_ = QDateTime(day, QTime(12, 0));
    Settings settings;
    settings.languageIndex = language;
    menu_.Show(settings, ScaleForMode(1, 0, 0), Program() / "Quarlo2.clb");
    menu_.show();
  }
  QLabel* Left() { return menu_.findChild<QLabel*>("ImCalL"); }
  QLabel* Right() { return menu_.findChild<QLabel*>("ImCalR"); }
  void ExpectCandlesAt(int left, int right) {
    EXPECT_EQ(menu_.LeftCandle().left(), left);
    EXPECT_EQ(menu_.RightCandle().left(), right);
  }

  fs::path root_;
  QDateTime now_;
  MenuScreen menu_;
};

TEST_F(MenuCalendar, TodaysCardsCycleOnTheTimer) {
  AddPack(root_);
  ShowOn(QDate(2025, 5, 9));
  ASSERT_TRUE(menu_.Calendar().loaded);
  ASSERT_NE(Left(), nullptr);
  EXPECT_TRUE(Left()->isVisible() && Right()->isVisible());
  EXPECT_EQ(Left()->geometry(), QRect(150, 95, 60, 100));
  EXPECT_EQ(Right()->geometry(), QRect(550, 95, 60, 100));
  EXPECT_EQ(Left()->toolTip(), "Taurus");
  EXPECT_TRUE(menu_.CalendarTimerRunning());
  ExpectCandlesAt(40, 620);

  // The right card: the year, then the day's entry, then the year again.
  EXPECT_EQ(Right()->toolTip(), "Year Of The Snake");
  menu_.CalendarTick();
  EXPECT_EQ(menu_.CalendarCardShown(), 3);
  EXPECT_EQ(Right()->toolTip(), "Victory day in Great Patriotic war (80-th anniversary, Russian Festival)");
  menu_.CalendarTick();
  EXPECT_EQ(Right()->toolTip(), "Year Of The Snake");
  menu_.CalendarTick();

  // Past midnight the next day's cards are built; with no entry the year
  // card stays, and showing the menu again starts over at it.
  now_ = QDateTime(QDate(2025, 5, 10), QTime(0, 0, 5));
  menu_.CalendarTick();
  EXPECT_EQ(menu_.Calendar().date, (CivilDate{2025, 5, 10}));
  EXPECT_EQ(menu_.Calendar().images.size(), 2u);
  menu_.CalendarTick();
  EXPECT_EQ(menu_.CalendarCardShown(), 2);
  ExpectCandlesAt(40, 620);

  // Hidden menu: the cards go with it and the timer changes nothing.
  menu_.hide();
  menu_.CalendarTick();
  EXPECT_FALSE(Left()->isVisibleTo(&menu_));
}

TEST_F(MenuCalendar, DateCardReddensOnSundays) {
  AddPack(Program());
  auto redPixels = [this](QDate day) {
    ShowOn(day, kRussian);
    const QImage card = menu_.Calendar().images.at(0);
    int red = 0;
    for (int y = 20; y < 40; ++y)
      for (int x = 0; x < card.width(); ++x) {
        const QColor c = card.pixelColor(x, y);
        red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
      }
    return red;
  };
  EXPECT_GT(redPixels(QDate(2024, 5, 5)), 10);  // Orthodox Easter, a Sunday
  EXPECT_EQ(menu_.Calendar().hints.at(2), QString::fromUtf8("Пасха (Православный праздник)"));
  EXPECT_EQ(redPixels(QDate(2024, 5, 6)), 0);
  for (const QImage& card : menu_.Calendar().images) EXPECT_EQ(card.size(), QSize(60, 100));
}

TEST_F(MenuCalendar, WithoutThePackTheMenuStaysAsItWas) {
  ShowOn(QDate(2025, 5, 9));
  EXPECT_FALSE(menu_.Calendar().loaded);
  EXPECT_FALSE(menu_.CalendarTimerRunning());
  EXPECT_FALSE(Left() && Left()->isVisible());
  ExpectCandlesAt(60, 600);

  // A file of that name that is no library is the same as none.
  std::ofstream(Program() / kCalendarPackFile) << "not a library";
  ShowOn(QDate(2025, 5, 9));
  EXPECT_FALSE(menu_.Calendar().loaded);
  ExpectCandlesAt(60, 600);

  // A pack that goes away while the menu is up: the next day finds it
  // missing and the candlesticks move back.
  fs::remove(Program() / kCalendarPackFile);
  AddPack(Program());
  ShowOn(QDate(2025, 5, 9));
  ExpectCandlesAt(40, 620);
  fs::remove(Program() / kCalendarPackFile);
  now_ = QDateTime(QDate(2025, 5, 10), QTime(0, 0, 1));
  menu_.CalendarTick();
  EXPECT_FALSE(Left()->isVisible());
  EXPECT_FALSE(menu_.CalendarTimerRunning());
  ExpectCandlesAt(60, 600);
}

// A pack without the pictures of the day: the cards are there, each
// without the picture it lacks.
TEST_F(MenuCalendar, MissingPictureLeavesOnlyThatPictureOut) {
  auto pack = packs::WriteResourceFile({{packs::ResourceId::Number(packs::kTypeRawData),
                                         packs::ResourceId::Text("R_UNUSED"), {1, 2, 3}}});
  ASSERT_TRUE(pack.ok());
  std::ofstream(Program() / kCalendarPackFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(pack->data()), static_cast<std::streamsize>(pack->size()));
  ShowOn(QDate(2025, 11, 27));  // Thanksgiving
  ASSERT_TRUE(menu_.Calendar().loaded);
  ASSERT_EQ(menu_.Calendar().images.size(), 3u);
  EXPECT_EQ(menu_.Calendar().hints.at(2), "Thanksgiving (Holiday United States)");
  EXPECT_FALSE(menu_.Calendar().images.at(2).isNull());
}

}  // namespace
}  // namespace quarlo
