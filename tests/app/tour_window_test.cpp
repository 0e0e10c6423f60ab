// The desktop game at a tournament table of a real quarlo-server, against
// the computer player of quarlo-engine: the tournament window, the seat
// rules as the tables fill, the game through the relay with its move clock,
// the history entry and the window again after the game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "tests/app/shots.h"
#include "app/main_window.h"
#include "windows/tournament/tour_top_ten.h"
#include "windows/tournament/tour_window.h"
#include "online/deployment.h"
#include "windows/ranking/top_ten_reader.h"
#include "online/remembered_account.h"
#include "records/history_file.h"
#include "records/settings_file.h"
#include "resources/pictures/pictures.h"
#include "ui/notice_window.h"
#include "table/trump_dialog.h"
#include "ui/pack_choice.h"
#include "tests/app/near_seat.h"
#include "tests/app/program_dir.h"
#include "tests/server/server_fixture.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

class TourWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.options.seat_hold = std::chrono::seconds(3);  // a robot that is gone is given up soon
    server.Start();
    server.CreateAccount("Tester", "secret1");
    server.CreateAccount("Robot", "secret1");
    // The remembered account lives beside the program directory.
    base = test::MakeProgramDir("quarlo-tour-");
    dir = base / "Quarlo";
    fs::create_directories(dir);
    for (bool net : {false, true}) fs::copy_file(ClubFilePath(base, net), ClubFilePath(dir, net));
    std::ofstream(dir / std::string(kDeploymentFileName)) << WriteDeployment(DeploymentForServer(Url()));
    ASSERT_TRUE(SaveRememberedAccount(base, {"Tester", "secret1"}));
    ASSERT_TRUE(SaveSettings(dir, Settings{}).ok());
    window = std::make_unique<MainWindow>(dir);
    window->confirm = [](const QString&) { return true; };
    window->show();
    ASSERT_TRUE(window->StartUp());
    window->LeaveIntro();
    window->Table()->GamePacing().factor = 0;
    ASSERT_TRUE(WaitFor([&] { return window->Online()->State() == AccountState::SignedIn; }));
  }
  void TearDown() override {
    window.reset();
    if (tool.state() != QProcess::NotRunning) {
      tool.kill();
      tool.waitForFinished(3000);
    }
    fs::remove_all(base);
  }

  static void Shot(QWidget* w, const char* name) { test::Shot(w, name); }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(server.port()); }
  GameTable& Table() { return *window->Table(); }
  bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
    for (int waited = 0; waited < ms && !done(); waited += 5) QTest::qWait(5);
    return done();
  }
  void StartRobot(int table, const QString& pace = "20", const char* seat = "seat 1") {
    tool.start(QUARLO_ENGINE_BIN, {"tour", "--server", QString::fromStdString(Url()), "--table",
                                   QString::number(table), "--nick", "Robot", "--pw", "secret1", "--pace", pace});
    ASSERT_TRUE(tool.waitForReadyRead(10000));
    ASSERT_TRUE(tool.readLine().startsWith(seat));
  }
  // Opens the window and sits down on seat 2 beside the robot.
  TourWindow* SitDownBesideRobot(int table) {
    window->OpenTournament();
    TourWindow* tour = window->TournamentWindow();
    EXPECT_TRUE(tour);
    if (!tour) return nullptr;
    EXPECT_TRUE(WaitFor([&] { return tour->ServerUp(); }));
    // The empty table: seat 1 may be taken, seat 2 waits for it.
    EXPECT_TRUE(tour->SeatButtonAt(table, 1)->isEnabled());
    EXPECT_EQ(tour->SeatButtonAt(table, 2)->text(), "Free");
    EXPECT_FALSE(tour->SeatButtonAt(table, 2)->isEnabled());
    StartRobot(table);
    QTest::mouseClick(tour->RefreshButton(), Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return tour->SeatButtonAt(table, 2)->isEnabled(); }));
    EXPECT_EQ(tour->SeatButtonAt(table, 1)->text(), "Robot : 0");
    EXPECT_FALSE(tour->SeatButtonAt(table, 1)->isEnabled());
    Shot(tour, "tournament-window-robot-waiting");
    QTest::mouseClick(tour->SeatButtonAt(table, 2), Qt::LeftButton);
    return tour;
  }

  // Takes seat 1 of an empty table; the robot then takes seat 2.
  void SitDownOnSeatOneAndCallRobot(int table) {
    window->OpenTournament();
    TourWindow* tour = window->TournamentWindow();
    ASSERT_TRUE(tour);
    ASSERT_TRUE(WaitFor([&] { return tour->ServerUp(); }));
    QTest::mouseClick(tour->SeatButtonAt(table, 1), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return tour->Held().table == table; }));
    StartRobot(table, "20", "seat 2");
  }

  // The robot's result from its output; 0 when it printed none.
  int RobotResult() {
    EXPECT_TRUE(tool.state() == QProcess::NotRunning || tool.waitForFinished(5000));
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_EQ(tool.exitCode(), 0) << out.toStdString() << tool.readAllStandardError().toStdString();
    const auto at = out.indexOf("result ");
    return at < 0 ? 0 : out.mid(at + 7).section(' ', 0, 0).toInt();
  }
  // The last history entry: a tournament game with both names and the
  // service's difference.
  void ExpectHistory(int result, const std::string& names = "Tester/Robot") {
    const auto rows = ReadHistoryEntries(dir, 1);
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows.value().size(), 1u);
    EXPECT_EQ(rows.value()[0].kind, 'T');
    EXPECT_EQ(rows.value()[0].player.substr(0, names.size()), names);
    EXPECT_EQ(std::stoi(rows.value()[0].result), result);
  }

  // Plays the near seat until the menu returns; notices are read and closed.
  bool PlayToTheMenu(int steps = 6000) {
    for (int i = 0; i < steps; ++i) {
      QTest::qWait(3);
      if (window->CurrentScreen() != MainWindow::Screen::Table) return true;
      for (int p = 1; p <= 2; ++p)
        if (auto* v = window->Tour()->TimerView(p); v && v->Seconds() > 0) clockSeen = true;
      if (!Table().Idle()) continue;
      if (!midGameShot && Table().CurrentGame() && Table().CurrentGame()->State().dealNumber == 2 &&
          Table().CurrentGame()->CurrentPhase() == Phase::Play2) {
        midGameShot = true;
        Shot(window.get(), "tournament-game-move-clock");
      }
      if (auto* notice = window->findChild<NoticeWindow*>(); notice && notice->isVisible()) notice->accept();
      test::NearSeatStep(*window);
    }
    return window->CurrentScreen() != MainWindow::Screen::Table;
  }

  // Plays a game that ends normally to the menu, the table at its real pace
  // in the last trick of a deal that may end the game, so that the relay's
  // close comes while the last steps are still being shown. Every notice is kept; the
  // scores the boards show when the game is over are returned.
  std::array<int, 3> PlayToTheEndAtRealPace(QStringList& notices) {
    std::array<int, 3> shownAtEnd{};
    for (int i = 0; i < 40000 && window->CurrentScreen() == MainWindow::Screen::Table; ++i) {
      QTest::qWait(3);
      for (auto* notice : window->findChildren<NoticeWindow*>())
        if (notice->isVisible()) {
          notices << notice->Line(0)->text();
          notice->accept();
        }
      const Game* game = Table().CurrentGame();
      if (!game) continue;
      const GameState& s = game->State();
      const bool lastTrickMayEnd = std::max(s.scores[1], s.scores[2]) >= 5 && game->Deal().trickNumber >= 5;
      Table().GamePacing().factor = lastTrickMayEnd ? 1 : 0;
      if (!Table().Idle()) continue;
      // The end as the table shows it, before "To sum up of game".
      if (game->CurrentPhase() == Phase::GameOver && !s.summed && shownAtEnd[0] == 0) {
        shownAtEnd = Table().View()->Scores().scores;
        shownAtEnd[0] = 1;
        EXPECT_TRUE(notices.isEmpty()) << "before the end was shown: " << notices.join(" | ").toStdString();
        Shot(window.get(), ("tournament-game-end-seat" + std::to_string(window->Tour()->Seat())).c_str());
      }
      test::NearSeatStep(*window);
    }
    return shownAtEnd;
  }
  void ExpectACleanEnd() {
    QStringList notices;
    const std::array<int, 3> shown = PlayToTheEndAtRealPace(notices);
    ASSERT_NE(window->CurrentScreen(), MainWindow::Screen::Table);
    EXPECT_TRUE(notices.isEmpty()) << notices.join(" | ").toStdString();
    EXPECT_EQ(shown[0], 1) << "the game over was shown";
    EXPECT_GE(std::max(shown[1], shown[2]), 7) << "the boards showed the final score";
    const int robotResult = RobotResult();
    EXPECT_NE(robotResult, 0);
    ExpectHistory(-robotResult);
  }

  server::testing::TestServer server;
  fs::path base, dir;
  std::unique_ptr<MainWindow> window;
  QProcess tool;
  bool clockSeen = false;
  bool midGameShot = false;
};

TEST_F(TourWindowTest, APlayerTakesASeatBesideTheComputerPlaysTheGameAndSeesTheTablesAgain) {
  TourWindow* tour = SitDownBesideRobot(5);
  ASSERT_TRUE(tour);
  QPointer<TourWindow> first(tour);
  // Seated and waiting for the deal: the window stays until the game begins.
  ASSERT_TRUE(WaitFor([&] { return window->CurrentScreen() == MainWindow::Screen::Table; }));
  EXPECT_FALSE(first) << "the window closes on the first deal";
  EXPECT_EQ(window->Tour()->OpponentName(), "Robot");
  EXPECT_EQ(window->Tour()->Seat(), 2);
  ASSERT_TRUE(window->Tour()->Chat());

  ASSERT_TRUE(PlayToTheMenu());
  EXPECT_TRUE(clockSeen) << "the move clock ran for the player to move";
  const int robotResult = RobotResult();
  EXPECT_NE(robotResult, 0);
  ExpectHistory(-robotResult);
  // And the tables come back.
  ASSERT_TRUE(WaitFor([&] { return window->TournamentWindow() != nullptr; }));
  EXPECT_TRUE(WaitFor([&] { return window->TournamentWindow()->Own().score == -robotResult; }));

  // The tournament top ten has both players, the winner first.
  QTest::mouseClick(window->TournamentWindow()->TopButton(), Qt::LeftButton);
  TourTopTenWindow* top = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (top = window->findChild<TourTopTenWindow*>()) && top->Loaded(); }));
  Shot(top, "tournament-top-ten");
  ASSERT_EQ(top->Rows().size(), 2u);
  EXPECT_EQ(top->Rows()[0].nick, robotResult > 0 ? "Robot" : "Tester");
  EXPECT_EQ(top->Place(), robotResult > 0 ? 2 : 1);
  // Each row shows its player's small flag (the fixture's accounts are French).
  const QImage flag = BuiltInPicture("France");
  ASSERT_FALSE(flag.isNull());
  EXPECT_EQ(top->grab().toImage().pixelColor(100 + 2, 70 - 11 + 5), flag.pixelColor(2, 5));
  top->ShowKind(2);  // by games: both played one
  ASSERT_TRUE(WaitFor([&] { return top->Loaded(); }));
  EXPECT_EQ(top->Rows()[0].score, 1);
  QTest::mouseClick(top->OkButton(), Qt::LeftButton);
}

// The Purple design draws the results on the window's picture and shows
// the tournament's best in the world reader, on the tournament's table.
TEST_F(TourWindowTest, InPurpleTheResultsAreDrawnAndTopTenIsTheWorldReader) {
  window.reset();
  fs::copy_file(fs::path(QUARLO_PACKS_DIR) / std::string(kGraphicsFile), dir / std::string(kGraphicsFile));
  Settings purple;
  purple.auxPurpleDesign = true;
  ASSERT_TRUE(SaveSettings(dir, purple).ok());
  window = std::make_unique<MainWindow>(dir);
  window->confirm = [](const QString&) { return true; };
  window->show();
  ASSERT_TRUE(window->StartUp());
  window->LeaveIntro();
  ASSERT_TRUE(WaitFor([&] { return window->Online()->State() == AccountState::SignedIn; }));

  window->OpenTournament();
  TourWindow* tour = window->TournamentWindow();
  ASSERT_TRUE(tour);
  ASSERT_TRUE(tour->Purple());
  ASSERT_TRUE(tour->ResultsPicture());
  EXPECT_FALSE(tour->Results()->isVisible());
  ASSERT_TRUE(WaitFor([&] { return tour->ServerUp() && tour->ResultsPicture()->Values().size() == 6; }));
  EXPECT_EQ(tour->ResultsPicture()->Values()[0], "Tester");
  Shot(tour, "tour2-window-purple");

  QTest::mouseClick(tour->TopButton(), Qt::LeftButton);
  TopTenReader* reader = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (reader = tour->findChild<TopTenReader*>()) != nullptr; }));
  EXPECT_EQ(reader->Current(), TopTenTable::Tournament);
  EXPECT_FALSE(tour->findChild<TourTopTenWindow*>());
  EXPECT_TRUE(WaitFor([&] { return !reader->Rows()->Waiting(); }));
  Shot(reader, "tour2-top-ten-purple");
  reader->accept();
}

TEST_F(TourWindowTest, ThePlayerOnSeatOneLeadsTheGameAndReportsItsResult) {
  SitDownOnSeatOneAndCallRobot(3);
  ASSERT_TRUE(WaitFor([&] { return window->CurrentScreen() == MainWindow::Screen::Table; }));
  EXPECT_EQ(window->Tour()->Seat(), 1);
  ASSERT_TRUE(PlayToTheMenu());
  const int robotResult = RobotResult();
  EXPECT_NE(robotResult, 0) << "the relay recorded the result seat 1 reported";
  ExpectHistory(-robotResult);
}

// The relay records the result and closes the table: on either seat that is
// the end of a finished game, not a lost server, and the last trick and the
// final score are shown first.
TEST_F(TourWindowTest, AFinishedGameEndsAsFinishedOnSeatTwo) {
  ASSERT_TRUE(SitDownBesideRobot(6));
  ASSERT_TRUE(WaitFor([&] { return window->CurrentScreen() == MainWindow::Screen::Table; }));
  ExpectACleanEnd();
}

TEST_F(TourWindowTest, AFinishedGameEndsAsFinishedOnSeatOne) {
  SitDownOnSeatOneAndCallRobot(8);
  ASSERT_TRUE(WaitFor([&] { return window->CurrentScreen() == MainWindow::Screen::Table; }));
  ExpectACleanEnd();
}

// A line in the table chat leaves the keys with the table; a player who then
// waits sees the clock red and hears the alarm at five seconds before the
// time is up.
TEST_F(TourWindowTest, AfterAChatLineTheKeysActAndTheLastSecondsAreHardToMiss) {
  ASSERT_TRUE(SitDownBesideRobot(2));
  ASSERT_TRUE(WaitFor([&] { return window->CurrentScreen() == MainWindow::Screen::Table && Table().Idle(); }));
  TableChat* chat = window->Tour()->Chat();
  ASSERT_TRUE(chat);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  chat->Field()->setFocus();
  QTest::keyClicks(chat->Field(), "hi");
  QTest::keyClick(chat->Field(), Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Table().View(); }))
      << "the keys stayed with the chat line";
  ASSERT_TRUE(Table().Button7()->isEnabled());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);  // "To Begin": seat 2 speaks first
  ASSERT_TRUE(WaitFor([&] { return Table().Idle() && Table().CurrentGame()->State().dealBegun; }));

  std::vector<std::pair<QString, int>> cues;  // each with the seconds the own clock showed
  QObject::connect(window->Tour(), &TourGame::CueRequested, window.get(), [&](const QString& name) {
    cues.emplace_back(name, window->Tour()->TimerView(2)->Seconds());
  });
  MoveTimerView* clock = window->Tour()->TimerView(2);
  ASSERT_TRUE(WaitFor([&] { return clock->Seconds() == 5; }, 30000));
  const QColor plate = clock->grab().toImage().pixelColor(6, clock->height() / 2);
  EXPECT_GT(plate.red(), 150);
  EXPECT_LT(plate.green(), 90);
  Shot(window.get(), "tournament-clock-five-seconds");
  QTest::qWait(50);
  const auto alarm = std::find_if(cues.begin(), cues.end(), [](const auto& c) { return c.first == "STimerC"; });
  ASSERT_NE(alarm, cues.end()) << "no alarm at five seconds";
  EXPECT_EQ(alarm->second, 5);
  EXPECT_EQ(std::count_if(cues.begin(), cues.end(), [](const auto& c) { return c.first == "STimerC"; }), 1);

  NoticeWindow* notice = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (notice = window->findChild<NoticeWindow*>()) != nullptr; }));
  EXPECT_EQ(notice->Line(0)->text(), "Your time is up!");
  notice->accept();
}

// A close in the middle of a game is still a lost server.
TEST_F(TourWindowTest, TheServerGoneInTheMiddleOfAGameIsALostConnection) {
  ASSERT_TRUE(SitDownBesideRobot(4));
  ASSERT_TRUE(WaitFor([&] { return window->CurrentScreen() == MainWindow::Screen::Table; }));
  ASSERT_TRUE(WaitFor([&] { return Table().GameRunning() && Table().Idle(); }));
  server.Stop();
  NoticeWindow* notice = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (notice = window->findChild<NoticeWindow*>()) != nullptr; }));
  EXPECT_EQ(notice->Line(0)->text(), "Lost connection with the server!");
  ASSERT_TRUE(WaitFor([&] { return Table().Idle(); }));
  EXPECT_EQ(Table().CurrentGame()->CurrentPhase(), Phase::GameOver);
  EXPECT_TRUE(Table().Button8()->isEnabled());
  notice->accept();
}

TEST_F(TourWindowTest, TheOpponentLeavingEndsTheGameAsWon) {
  TourWindow* tour = SitDownBesideRobot(7);
  ASSERT_TRUE(tour);
  ASSERT_TRUE(WaitFor([&] { return window->CurrentScreen() == MainWindow::Screen::Table; }));
  ASSERT_TRUE(WaitFor([&] { return Table().GameRunning(); }));
  tool.kill();
  // The relay holds the robot's seat a while, and the far hand says so.
  ASSERT_TRUE(WaitFor([&] { return Table().View()->FarNotice().startsWith("Waiting for Robot to come back… "); }));
  Shot(window.get(), "tournament-opponent-away");
  NoticeWindow* notice = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (notice = window->findChild<NoticeWindow*>()) != nullptr; }));
  EXPECT_EQ(notice->Line(0)->text(), "Player Robot interrupted the game!");
  EXPECT_EQ(notice->Line(1)->text(), "You won!");
  Shot(window.get(), "tournament-opponent-left");
  ASSERT_TRUE(WaitFor([&] { return Table().Idle(); }));
  EXPECT_EQ(Table().CurrentGame()->CurrentPhase(), Phase::TimeUp);
  EXPECT_FALSE(Table().Button7()->isEnabled());
  EXPECT_TRUE(Table().Button8()->isEnabled());
}

TEST_F(TourWindowTest, TheWindowStaysWhileASeatIsHeldAndFreesItWhenLeft) {
  window->OpenTournament();
  TourWindow* tour = window->TournamentWindow();
  ASSERT_TRUE(tour);
  ASSERT_TRUE(WaitFor([&] { return tour->ServerUp(); }));
  QTest::mouseClick(tour->SeatButtonAt(2, 1), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return tour->SeatButtonAt(2, 1)->text() == "Log off"; }));
  EXPECT_FALSE(tour->CloseButton()->isEnabled());
  EXPECT_FALSE(tour->SeatButtonAt(3, 1)->isEnabled()) << "one seat at a time";
  Shot(tour, "tournament-window-seat-held");
  tour->close();
  QTest::keyClick(tour, Qt::Key_Escape);
  EXPECT_TRUE(tour->isVisible());
  QTest::mouseClick(tour->SeatButtonAt(2, 1), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return tour->Held().table == 0 && tour->CloseButton()->isEnabled(); }));
  EXPECT_EQ(tour->SeatButtonAt(2, 1)->text(), "Take the place of");
  tour->close();
  EXPECT_TRUE(WaitFor([&] { return window->TournamentWindow() == nullptr; }));
}

TEST_F(TourWindowTest, AServerLostUnderAHeldSeatIsReportedAndTheSeatFreed) {
  window->OpenTournament();
  TourWindow* tour = window->TournamentWindow();
  ASSERT_TRUE(tour);
  ASSERT_TRUE(WaitFor([&] { return tour->ServerUp(); }));
  QTest::mouseClick(tour->SeatButtonAt(4, 1), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return tour->Held().table == 4 && tour->SeatButtonAt(4, 1)->text() == "Log off"; }));
  server.Stop();
  QMessageBox* box = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (box = tour->findChild<QMessageBox*>()) != nullptr; }));
  EXPECT_EQ(box->text(), "Server connection error!");
  box->close();
  EXPECT_EQ(tour->Held().table, 0);
  // Nothing answers now: every seat reads "Server Off" and the window closes.
  ASSERT_TRUE(WaitFor([&] { return tour->InfoLabel()->text() == "No Connect"; }));
  EXPECT_EQ(tour->SeatButtonAt(4, 1)->text(), "Server Off");
  EXPECT_FALSE(tour->SeatButtonAt(4, 1)->isEnabled());
  EXPECT_TRUE(tour->CloseButton()->isEnabled());
  QTest::mouseClick(tour->CloseButton(), Qt::LeftButton);
  EXPECT_TRUE(WaitFor([&] { return window->TournamentWindow() == nullptr; }));
}

// Two copies of the game, each with its own program folder and account,
// meet at one table: both play through the relay and see the same game.
TEST_F(TourWindowTest, TwoCopiesOfTheGamePlayOneGameAndAgree) {
  server.CreateAccount("Second", "secret1");
  const fs::path otherBase = base / "other";
  const fs::path otherDir = otherBase / "Quarlo";
  fs::create_directories(otherDir);
  for (bool net : {false, true}) fs::copy_file(ClubFilePath(base, net), ClubFilePath(otherDir, net));
  std::ofstream(otherDir / std::string(kDeploymentFileName)) << WriteDeployment(DeploymentForServer(Url()));
  ASSERT_TRUE(SaveRememberedAccount(otherBase, {"Second", "secret1"}));
  ASSERT_TRUE(SaveSettings(otherDir, Settings{}).ok());
  auto other = std::make_unique<MainWindow>(otherDir);
  other->confirm = [](const QString&) { return true; };
  other->show();
  ASSERT_TRUE(other->StartUp());
  other->LeaveIntro();
  other->Table()->GamePacing().factor = 0;
  ASSERT_TRUE(WaitFor([&] { return other->Online()->State() == AccountState::SignedIn; }));

  window->OpenTournament();
  other->OpenTournament();
  TourWindow* mine = window->TournamentWindow();
  TourWindow* theirs = other->TournamentWindow();
  ASSERT_TRUE(mine && theirs);
  ASSERT_TRUE(WaitFor([&] { return mine->ServerUp() && theirs->ServerUp(); }));
  QTest::mouseClick(mine->SeatButtonAt(9, 1), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return mine->Held().table == 9; }));
  QTest::mouseClick(theirs->RefreshButton(), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return theirs->SeatButtonAt(9, 2)->isEnabled(); }));
  QTest::mouseClick(theirs->SeatButtonAt(9, 2), Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] {
    return window->CurrentScreen() == MainWindow::Screen::Table && other->CurrentScreen() == MainWindow::Screen::Table;
  }));
  EXPECT_EQ(window->Tour()->OpponentName(), "Second");
  EXPECT_EQ(other->Tour()->OpponentName(), "Tester");
  ASSERT_TRUE(WaitFor([&] { return window->Table()->GameRunning() && other->Table()->GameRunning(); }));
  // The same cards from both sides: one's hand is the other's far hand.
  const auto hand = [](MainWindow& w, int player) { return w.Table()->CurrentGame()->Deal().hands[player].cards; };
  EXPECT_EQ(hand(*window, 2), hand(*other, 1));
  EXPECT_EQ(hand(*window, 1), hand(*other, 2));

  // A chat line goes across in the colour of the sender's seat.
  TableChat* myChat = window->Tour()->Chat();
  TableChat* theirChat = other->Tour()->Chat();
  ASSERT_TRUE(myChat && theirChat);
  myChat->Field()->setText("good # luck");
  QTest::keyClick(myChat->Field(), Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return theirChat->Lines().size() == 1; }));
  EXPECT_EQ(theirChat->Lines()[0], "good   luck") << "a \"#\" would end the text over there";
  EXPECT_EQ(theirChat->LineColor(0), 0x000080u) << "seat 1 writes in maroon";
  theirChat->Field()->setText("thanks");
  QTest::keyClick(theirChat->Field(), Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return myChat->Lines().size() == 2; }));
  EXPECT_EQ(myChat->LineColor(1), 0x800000u) << "seat 2 writes in navy";

  std::array<int, 3> mineAtEnd{}, theirsAtEnd{};
  for (int i = 0; i < 8000; ++i) {
    QTest::qWait(3);
    bool done = true;
    for (auto [w, points] : {std::pair{window.get(), &mineAtEnd}, std::pair{other.get(), &theirsAtEnd}}) {
      if (w->CurrentScreen() != MainWindow::Screen::Table) continue;
      done = false;
      if (const Game* g = w->Table()->CurrentGame(); g && g->CurrentPhase() == Phase::GameOver && !g->State().summed)
        *points = g->State().scores;
      for (auto* notice : w->findChildren<NoticeWindow*>())
        if (notice->isVisible()) notice->accept();
      test::NearSeatStep(*w);
    }
    if (done) break;
  }
  ASSERT_EQ(window->CurrentScreen(), MainWindow::Screen::Menu);
  ASSERT_EQ(other->CurrentScreen(), MainWindow::Screen::Menu);
  EXPECT_GE(std::max(mineAtEnd[1], mineAtEnd[2]), 7);
  EXPECT_EQ(mineAtEnd[2], theirsAtEnd[1]);
  EXPECT_EQ(mineAtEnd[1], theirsAtEnd[2]);
  const int result = 10 * (mineAtEnd[2] - mineAtEnd[1]);
  ExpectHistory(result, "Tester/Second");
  const auto theirRows = ReadHistoryEntries(otherDir, 1);
  ASSERT_TRUE(theirRows.ok() && theirRows.value().size() == 1u);
  EXPECT_EQ(std::stoi(theirRows.value()[0].result), -result);
  other.reset();
}

}  // namespace
}  // namespace quarlo

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QUARLO_PACE", "0");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
