// A whole game against the computer, played through the real main window by
// clicks and keys on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <fstream>

#include "app/main_window.h"
#include "tests/app/main_window_fixture.h"
#include "ui/screen_text.h"
#include "tests/app/program_dir.h"
#include "tests/engine/fixture.h"
#include "records/club_file.h"
#include "records/history_file.h"
#include "records/record_io.h"
#include "records/settings_file.h"
#include "records/club_record.h"
#include "windows/ranking/top_ten_writer.h"
#include "windows/scores/end_of_cycle_window.h"
#include "windows/options/options_dialog.h"
#include "windows/options/speed_window.h"
#include "ui/layout.h"
#include "table/menu_screen.h"
#include "ui/themed_button.h"
#include "table/trump_dialog.h"

namespace quarlo {
namespace {

TEST_F(MainWindowGame, IntroMenuAndAWholeGameByClicks) {
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Intro);
  QTest::keyClick(window->Intro(), Qt::Key_A);  // any key leaves the intro
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Menu);

  // An empty club slot does nothing.
  QTest::mouseClick(window->Menu()->MemberButton(1), Qt::LeftButton);
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Menu);

  std::deque<Pack> packs = {
      // Deal 1: the computer speaks first and passes; the player deals.
      MakePack({"9C", "TC", "QS", "TD", "9D"}, {"AH", "KH", "9H", "AS", "KS"}, "JH"),
      // Deal 2: the player speaks first; both pass, then the player names Diamonds.
      MakePack({"9C", "TC", "9S", "TS", "QC"}, {"AD", "KD", "JD", "JH", "AS"}, "9H"),
  };
  // After its two packs the game goes on with seeded shuffles, so every run
  // plays the same game.
  Rng fallback(20261212);
  Table().SetPackSource([&packs, &fallback](Rng&) {
    if (packs.empty()) return Shuffle(fallback);
    Pack p = packs.front();
    packs.pop_front();
    return p;
  });
  // The records are written from what the table hands on, while the table
  // is still up, and the menu follows.
  std::vector<std::string> handedOn;
  QObject::connect(&Table(), &GameTable::GameToRecord, [&](const FinishedGame& g) {
    handedOn.push_back(window->CurrentScreen() == MainWindow::Screen::Table ? "record on table" : "record elsewhere");
    EXPECT_EQ(g.gameNumber, 1);
  });
  QObject::connect(&Table(), &GameTable::ReturnToMenuRequested, [&](int) { handedOn.push_back("menu"); });
  QTest::mouseClick(window->Menu()->NewPlayerButton(), Qt::LeftButton);
  ASSERT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);
  Settle();

  // Deal 1: To Begin, the computer passes, To Play, Ok, and the player
  // throws the nine of Hearts it holds beside the picked-up jack.
  QTest::mouseClick(Table().Button7(), Qt::LeftButton);
  Settle();
  ASSERT_EQ(G().CurrentPhase(), Phase::Bid1Player2);
  QTest::mouseClick(Table().Button7(), Qt::LeftButton);
  Settle();
  QTest::mouseClick(Table().Button7(), Qt::LeftButton);
  Settle();
  ASSERT_EQ(G().CurrentPhase(), Phase::Discard);
  ASSERT_EQ(G().Deal().hands[2].count, 6);
  ClickCard(Place("9H"));
  ASSERT_EQ(G().CurrentPhase(), Phase::TrumpFixed);
  EXPECT_EQ(Place("9H"), 0);
  QTest::mouseClick(Table().Button7(), Qt::LeftButton);  // To Begin of Round
  Settle();
  // The computer led the queen of Spades: a heart may not be played.
  ASSERT_EQ(G().CurrentPhase(), Phase::Play2);
  ASSERT_EQ(G().Deal().tableCards[1], C("QS"));
  const Hand before = G().Deal().hands[2];
  ClickCard(Place("AH"));
  EXPECT_EQ(G().CurrentPhase(), Phase::Play2);
  EXPECT_EQ(G().Deal().hands[2].cards, before.cards);
  // The keyboard plays too: focus the king of Spades and press Enter.
  Table().View()->SetFocusPlace(Place("KS"));
  QTest::keyClick(Table().View(), Qt::Key_Return);
  Settle();
  EXPECT_EQ(G().CurrentPhase(), Phase::TrickDone);

  // The rest of the game: the player passes in bidding (but names Diamonds
  // in the second deal), plays its first legal card and confirms each step.
  bool namedInDialog = false;
  for (int steps = 0; steps < 3000 && window->CurrentScreen() == MainWindow::Screen::Table; ++steps) {
    Settle();
    if (!Table().CurrentGame() || !G().Running()) break;
    if (TrumpDialog* dialog = OpenDialog(); dialog && dialog->isVisible()) {
      const bool second = G().State().dealNumber == 2;
      QTest::mouseClick(second ? dialog->SuitButton(kDiamonds) : dialog->PassButton(), Qt::LeftButton);
      if (second) namedInDialog = true;
      Settle();
      if (second) {
        EXPECT_EQ(G().Deal().trump, kDiamonds);
        EXPECT_TRUE(G().Deal().trumpFromSecondRound);
      }
      continue;
    }
    Act();
  }
  EXPECT_TRUE(namedInDialog);
  Settle();
  ASSERT_EQ(window->CurrentScreen(), MainWindow::Screen::Menu);
  EXPECT_EQ(handedOn, (std::vector<std::string>{"record on table", "menu"}));

  // One history entry and the player in the club.
  const auto rows = ReadHistoryEntries(dir, 1);
  ASSERT_TRUE(rows.ok()) << rows.error();
  ASSERT_EQ(rows.value().size(), 1u);
  EXPECT_NE(rows.value()[0].player.find("Tester"), std::string::npos);
  EXPECT_EQ(rows.value()[0].kind, 'L');
  EXPECT_TRUE(CheckClubFile(ClubFilePath(dir, false)).ok());
  const auto club = ReadClub(ClubFilePath(dir, false));
  ASSERT_TRUE(club.ok());
  ASSERT_TRUE(club.value().members[0]);
  EXPECT_EQ(club.value().members[0]->name, "Tester");
  EXPECT_EQ(club.value().members[0]->games, 1);
  EXPECT_NE(club.value().members[0]->score, 0);
}

TEST_F(MainWindowGame, ACardChosenWhileThePickUpPlaysIsTheCardThatLeaves) {
  QTest::keyClick(window->Intro(), Qt::Key_Space);
  // The player deals and picks up the nine of Hearts, which sorts before
  // the queen: every heart of the hand moves one place to the right.
  std::deque<Pack> packs = {MakePack({"9C", "TC", "QS", "TD", "9D"}, {"AH", "KH", "QH", "AS", "KS"}, "9H")};
  Table().SetPackSource([&packs](Rng& rng) {
    if (packs.empty()) return Shuffle(rng);
    Pack p = packs.front();
    packs.pop_front();
    return p;
  });
  QTest::mouseClick(window->Menu()->NewPlayerButton(), Qt::LeftButton);
  Settle();
  QTest::mouseClick(Table().Button7(), Qt::LeftButton);  // To Begin: the computer passes
  Settle();
  ASSERT_EQ(G().CurrentPhase(), Phase::Bid1Player2);
  QTest::mouseClick(Table().Button7(), Qt::LeftButton);  // To Play
  Settle();
  ASSERT_EQ(G().CurrentPhase(), Phase::PickUp);

  // The turned card flies to the hand; the player clicks the queen it sees
  // before the sixth card arrives.
  const int queen = Place("QH");
  Table().GamePacing().factor = 1;
  Table().GamePacing().cardSpeed = 1;
  Table().GamePacing().flyCards = true;
  QTest::mouseClick(Table().Button7(), Qt::LeftButton);  // Ok
  ASSERT_FALSE(Table().Idle());
  ASSERT_EQ(Table().View()->ShownCard(2, queen), C("QH"));
  ClickCardNoWait(queen);
  for (int i = 0; i < 500 && !(Table().Idle() && G().CurrentPhase() == Phase::TrumpFixed); ++i) QTest::qWait(10);
  ASSERT_EQ(G().CurrentPhase(), Phase::TrumpFixed);
  EXPECT_EQ(Place("QH"), 0);
  EXPECT_NE(Place("9H"), 0);
  EXPECT_NE(Place("KH"), 0);
}

TEST_F(MainWindowGame, TheTwentiethGameHoldsTheTableUntilTheEndOfCycleWindowCloses) {
  // A member with 19 games behind it.
  const fs::path club = ClubFilePath(dir, false);
  for (int g = 0; g < 19; ++g) {
    const ClubPlayer player = g == 0 ? NewClubPlayer("Veteran             ", "     ") : LoadMember(club, 1).value();
    ASSERT_TRUE(RecordGameResult(club, player, 10, true).ok());
  }
  window = std::make_unique<MainWindow>(dir);
  window->confirm = [](const QString&) { return true; };
  window->welcome = [](const WelcomeInput& in) {
    return std::optional<WelcomeResult>(WelcomeResult{in.seat, "Veteran             ", "     "});
  };
  window->show();
  ASSERT_TRUE(window->StartUp());
  Table().GamePacing().factor = 0;
  QTest::keyClick(window->Intro(), Qt::Key_Space);
  Rng seeded(77);
  Table().SetPackSource([&seeded](Rng&) { return Shuffle(seeded); });
  QTest::mouseClick(window->Menu()->MemberButton(1), Qt::LeftButton);
  ASSERT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);

  auto endWindow = [this] {
    EndOfCycleWindow* w = window->findChild<EndOfCycleWindow*>();
    return w && w->isVisible() ? w : nullptr;
  };
  for (int steps = 0; steps < 3000 && !endWindow() && window->CurrentScreen() == MainWindow::Screen::Table; ++steps) {
    Settle();
    if (!endWindow() && Table().CurrentGame() && G().Running()) Act();
  }
  EndOfCycleWindow* end = endWindow();
  ASSERT_NE(end, nullptr);
  QTest::qWait(100);
  // The table waits for the window: the menu has not come back yet.
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);
  QTest::mouseClick(end->OkButton(), Qt::LeftButton);
  // The world top ten is offered the cycle next; the menu waits for it too.
  TopTenWriter* writer = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (writer = window->findChild<TopTenWriter*>()) && writer->isVisible(); }, 2000));
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);
  QTest::mouseClick(writer->CloseButton(), Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return window->CurrentScreen() == MainWindow::Screen::Menu; }, 2000));
  const auto member = LoadMember(club, 1);
  ASSERT_TRUE(member.ok());
  EXPECT_EQ(member.value().gamesPlayed, 20);
}

TEST_F(MainWindowGame, ClubFileFlagStartsTheRunInRussian) {
  window.reset();
  const fs::path club = ClubFilePath(dir, false);
  auto lines = ReadClubLines(club);
  ASSERT_TRUE(lines.ok());
  ClubLines flagged = lines.value();
  flagged[16][0] = '1';
  ASSERT_TRUE(WriteFileAtomically(club, JoinLines({flagged.begin(), flagged.end()})));
  window = std::make_unique<MainWindow>(dir);
  ASSERT_TRUE(window->StartUp());
  EXPECT_EQ(window->CurrentSettings().languageIndex, kRussian);
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8(std::string(TitleTable(0, kRussian)).c_str()));
}

// Takes the URLs the window hands to the desktop instead of a browser.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  std::vector<QUrl> urls;
 public slots:
  void Open(const QUrl& url) { urls.push_back(url); }
};

// The handbook is written in every language; a language folder lost from a
// damaged install gives the English pages, without a word about it.
TEST_F(MainWindowGame, HelpOpensTheHandbookInThePlayersLanguage) {
  for (const char* code : {"en", "ru"}) {
    fs::create_directories(dir / "Help" / code);
    std::ofstream(dir / "Help" / code / "index.html") << "<html></html>";
  }
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("file", &catcher, "Open");
  struct Case {
    int language;
    const char* page;
  };
  for (const Case& c : {Case{1, "ru"}, Case{2, "en"}}) {
    window.reset();
    Settings settings;
    settings.languageIndex = static_cast<std::uint8_t>(c.language);
    ASSERT_TRUE(SaveSettings(dir, settings).ok());
    window = std::make_unique<MainWindow>(dir);
    ASSERT_TRUE(window->StartUp());
    QTest::keyClick(window->Intro(), Qt::Key_Space);
    QString noticeText;
    QTimer::singleShot(0, window.get(), [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        noticeText = box->text();
        box->accept();
      }
    });
    catcher.urls.clear();
    for (QAction* a : window->findChildren<QAction*>())
      if (a->objectName() == "Help") a->trigger();
    ASSERT_EQ(catcher.urls.size(), 1u) << "language " << c.language;
    EXPECT_EQ(fs::path(catcher.urls[0].toLocalFile().toStdString()), dir / "Help" / c.page / "index.html");
    EXPECT_TRUE(noticeText.isEmpty()) << "language " << c.language << ": " << noticeText.toStdString();
  }
  QDesktopServices::unsetUrlHandler("file");
}

TEST_F(MainWindowGame, LeavingAGameDropsTheMemberAndClosingOnTheMenuAsksNothing) {
  QTest::keyClick(window->Intro(), Qt::Key_Space);
  QTest::mouseClick(window->Menu()->NewPlayerButton(), Qt::LeftButton);
  ASSERT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);
  Settle();
  // No: the game stays as it was.
  window->confirm = [](const QString&) { return false; };
  window->LeaveGameToMenu();
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);
  EXPECT_TRUE(Table().GameRunning());
  window->confirm = [](const QString&) { return true; };
  window->LeaveGameToMenu();
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Menu);
  int asked = 0;
  window->confirm = [&asked](const QString&) { return ++asked, true; };
  EXPECT_TRUE(window->close());
  EXPECT_EQ(asked, 0);
  // The settings were written at close.
  EXPECT_TRUE(fs::exists(dir / "Quarlo2.ini"));
}

// Enter on the leave question is a No: the table's own "Ok" is Enter too,
// and one press too many must not cost the member its club entry. The
// buttons speak the player's language.
TEST_F(MainWindowGame, EnterOnTheLeaveQuestionKeepsTheGameAndTheMember) {
  const fs::path club = ClubFilePath(dir, false);
  ASSERT_TRUE(RecordGameResult(club, NewClubPlayer("Keeper              ", "     "), 10, true).ok());
  Settings settings = LoadSettings(dir).settings;
  settings.languageIndex = kRussian;
  ASSERT_TRUE(SaveSettings(dir, settings).ok());
  window = std::make_unique<MainWindow>(dir);
  window->welcome = [](const WelcomeInput& in) {
    return std::optional<WelcomeResult>(WelcomeResult{in.seat, "Keeper              ", "     "});
  };
  window->confirm = [w = window.get()](const QString& text) { return w->AskInBox(text); };
  window->show();
  ASSERT_TRUE(window->StartUp());
  Table().GamePacing().factor = 0;
  QTest::keyClick(window->Intro(), Qt::Key_Space);
  QTest::mouseClick(window->Menu()->MemberButton(1), Qt::LeftButton);
  ASSERT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);
  Settle();

  // Answers the box that comes up with a key or a click on Yes.
  auto answer = [this](bool yes) {
    QTimer::singleShot(0, window.get(), [yes] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("Да"));
      EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("Нет"));
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
      if (yes)
        box->button(QMessageBox::Yes)->click();
      else
        QTest::keyClick(box, Qt::Key_Return);
    });
  };
  answer(false);
  window->LeaveGameToMenu();
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);
  EXPECT_TRUE(Table().GameRunning());
  ASSERT_TRUE(LoadMember(club, 1).ok());
  EXPECT_EQ(LoadMember(club, 1).value().name, "Keeper");

  answer(true);
  window->LeaveGameToMenu();
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Menu);
  EXPECT_FALSE(LoadMember(club, 1).ok());
}

// With "Save games as GIFs" on, the deal on the table is recorded and the
// recording is written to GIFGame when the player leaves.
TEST(MainWindowGif, ADealIsRecordedAndWrittenOnLeaving) {
  const fs::path dir = test::MakeProgramDir("quarlo-gif-");
  // The settings as a run before this one left them, with the option on.
  ASSERT_TRUE(SaveSettings(dir, LoadSettings(dir).settings).ok());
  Settings s = LoadSettings(dir).settings;
  s.saveGamesAsGif = true;
  s.gifFrameDelay = 200;
  s.soundOn = false;
  s.musicOn = false;
  ASSERT_TRUE(SaveSettings(dir, s).ok());
  {
    MainWindow window(dir);
    window.confirm = [](const QString&) { return true; };
    window.welcome = [](const WelcomeInput& in) {
      return std::optional<WelcomeResult>(WelcomeResult{in.seat, "Tester              ", "     "});
    };
    window.show();
    ASSERT_TRUE(window.StartUp());
    window.Table()->GamePacing().factor = 0;
    window.LeaveIntro();
    ASSERT_TRUE(window.CurrentSettings().saveGamesAsGif);
    QTest::mouseClick(window.Menu()->NewPlayerButton(), Qt::LeftButton);
    QTest::mouseClick(window.Table()->Button7(), Qt::LeftButton);  // To Begin: the first deal
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Recorder()->Recording(); }, 3000));
    // Play on until the table has shown something new.
    for (int i = 0; i < 10 && window.Recorder()->FrameCount() < 2; ++i) {
      ThemedButton* b = window.Table()->Button7()->isEnabled() ? window.Table()->Button7() : window.Table()->Button8();
      QTest::mouseClick(b, Qt::LeftButton);
      QTest::qWait(150);
    }
    ASSERT_GE(window.Recorder()->FrameCount(), 2);

    QSignalSpy written(window.Recorder(), &GifRecorder::Written);
    window.LeaveGameToMenu();
    EXPECT_FALSE(window.Recorder()->Recording());
    ASSERT_TRUE(written.wait(10000));
    EXPECT_EQ(written.at(0).at(1).toString(), "");
    const QString path = written.at(0).at(0).toString();
    EXPECT_TRUE(path.startsWith(QString::fromStdString((dir / "GIFGame").string())));
    QImageReader gif(path);
    EXPECT_GE(gif.imageCount(), 2);
    EXPECT_EQ(gif.size(), window.size());
  }
  fs::remove_all(dir);
}

// The options window changes the running program at once: the language
// re-labels the main window, the switches reach the sound layer's hook.
TEST_F(MainWindowGame, OptionsApplyWhileTheWindowIsOpen) {
  QTest::keyClick(window->Intro(), Qt::Key_Space);
  ASSERT_EQ(window->CurrentScreen(), MainWindow::Screen::Menu);
  QSignalSpy sound(window.get(), &MainWindow::SoundSwitched);
  QSignalSpy music(window.get(), &MainWindow::MusicSwitched);
  bool seen = false;
  QTimer::singleShot(0, window.get(), [&] {
    auto* dialog = window->findChild<OptionsDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    seen = true;
    dialog->Languages()->setCurrentIndex(kGerman);
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(std::string(TitleTable(0, kGerman)).c_str()));
    dialog->SoundBox()->click();
    dialog->MusicBox()->click();
    dialog->OkButton()->click();
  });
  window->ShowOptions();
  EXPECT_TRUE(seen);
  EXPECT_EQ(window->CurrentSettings().languageIndex, kGerman);
  EXPECT_FALSE(window->CurrentSettings().soundOn);
  ASSERT_EQ(sound.count(), 1);
  EXPECT_FALSE(sound.first().first().toBool());
  ASSERT_EQ(music.count(), 1);
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Menu);
}

// The level kept in its file is the one the local game's computer plays at:
// the table names it and, with the player to act, offers the hint.
class MainWindowExpert : public MainWindowGame {
 protected:
  void BeforeStartUp() override { std::ofstream(dir / std::string(kLevelFileName)) << EncodeLevelFile(2); }
};

TEST_F(MainWindowExpert, TheLocalGameIsPlayedAtTheKeptLevel) {
  QTest::keyClick(window->Intro(), Qt::Key_Space);
  QTest::mouseClick(window->Menu()->NewPlayerButton(), Qt::LeftButton);
  Settle();
  ASSERT_TRUE(Table().CurrentGame());
  EXPECT_EQ(Table().View()->OpponentLevel(), W(WordId::LevelExpert, 0));
  QTest::mouseClick(Table().Button7(), Qt::LeftButton);  // To Begin
  Settle();
  ASSERT_NE(TurnOf(G(), 2), SeatOneTurn::None);
  EXPECT_TRUE(Table().AssistActions()[0]->isEnabled());
}

TEST_F(MainWindowGame, PopupSpeedSetsTheFlightSpeed) {
  QTest::keyClick(window->Intro(), Qt::Key_Space);
  QAction* speed = nullptr;
  for (QAction* a : window->findChildren<QAction*>())
    if (a->objectName() == "Speed") speed = a;
  ASSERT_NE(speed, nullptr);
  EXPECT_EQ(speed->text(), QStringLiteral("Speed"));
  QTimer::singleShot(0, window.get(), [&] {
    auto* dialog = window->findChild<SpeedWindow*>();
    ASSERT_NE(dialog, nullptr);
    dialog->Slider()->setValue(2);
    dialog->OkButton()->click();
  });
  speed->trigger();
  EXPECT_EQ(window->CurrentSettings().cardSpeed, 2);
  EXPECT_EQ(Table().GamePacing().cardSpeed, 2);
}

// The holiday calendar: the menu finds the pack beside the program and
// shows today's cards.
TEST(MainWindowCalendar, TheMenuShowsTodaysCardsFromThePackBesideTheGame) {
  const fs::path dir = test::MakeProgramDir("quarlo-app-cal-");
  fs::copy_file(fs::path(QUARLO_PACKS_DIR) / kCalendarPackFile, dir / kCalendarPackFile);
  {
    MainWindow window(dir);
    window.show();
    ASSERT_TRUE(window.StartUp());
    window.LeaveIntro();
    const CalendarCards& cards = window.Menu()->Calendar();
    ASSERT_TRUE(cards.loaded);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(cards.date, (CivilDate{today.year(), today.month(), today.day()}));
    EXPECT_GE(cards.images.size(), 2u);
    EXPECT_TRUE(window.Menu()->CalendarTimerRunning());
    EXPECT_EQ(window.Menu()->LeftCandle().left(), 40);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quarlo

int main(int argc, char** argv) {
  // No display needed, also when CTest lists the tests.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

#include "main_window_test.moc"
