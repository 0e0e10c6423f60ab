// The desktop game in a LAN game against the computer player of
// quarlo-engine over loopback: as guest and as host, through the real
// connection dialog, wait window and table, with the records written at the
// end and the peer's leaving shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <filesystem>
#include <signal.h>

#include "app/main_window.h"
#include "tests/app/near_seat.h"
#include "tests/app/shots.h"
#include "tests/app/program_dir.h"
#include "records/club_file.h"
#include "records/club_record.h"
#include "records/history_file.h"
#include "records/record_io.h"
#include "records/settings_file.h"
#include "windows/lan/lan_wait_window.h"
#include "table/trump_dialog.h"
#include "windows/welcome/welcome_dialog.h"

namespace quarlo {
namespace {

namespace fs = std::filesystem;

quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

class LanWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test::MakeProgramDir("quarlo-lan-");
    Settings settings;
    settings.multiplayerMode = true;
    ASSERT_TRUE(SaveSettings(dir, settings).ok());
    window = std::make_unique<MainWindow>(dir);
    window->confirm = [](const QString&) { return true; };
    window->show();
    ASSERT_TRUE(window->StartUp());
    window->LeaveIntro();
    window->Table()->GamePacing().factor = 0;
  }
  void TearDown() override {
    window.reset();
    if (tool.state() != QProcess::NotRunning) {
      tool.kill();
      tool.waitForFinished(3000);
    }
    fs::remove_all(dir);
  }

  GameTable& Table() { return *window->Table(); }

  // Fills the connection dialog once it is up; `then` runs on the wait window.
  void AnswerDialog(bool host, quint16 port, std::function<void(LanWaitWindow*)> then = {}) {
    QTimer::singleShot(0, window.get(), [this, host, port, then] {
      auto* dialog = window->findChild<WelcomeDialog*>();
      ASSERT_TRUE(dialog);
      dialog->NameEdit()->setText("Tester");
      (host ? dialog->HostChoice() : dialog->GuestChoice())->setChecked(true);
      if (!host) dialog->AddressEdit()->setText("127.0.0.1");
      dialog->PortEdit()->setText(QString::number(port));
      QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
      if (then) then(dialog->findChild<LanWaitWindow*>());
    });
  }

  bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
    for (int waited = 0; waited < ms && !done(); waited += 5) QTest::qWait(5);
    return done();
  }

  // Plays the near seat with whatever the table offers: the first enabled
  // button, a pass in the suit dialog, the first card it may pick.
  bool PlayToTheMenu(int steps = 4000) {
    for (int i = 0; i < steps; ++i) {
      QTest::qWait(3);
      if (window->CurrentScreen() != MainWindow::Screen::Table) return true;
      test::NearSeatStep(*window);
    }
    return window->CurrentScreen() != MainWindow::Screen::Table;
  }

  quint16 StartTool(const QStringList& args) {
    tool.start(QUARLO_ENGINE_BIN, args);
    if (!tool.waitForStarted(3000)) return 0;
    if (args[1] != "host" || !tool.waitForReadyRead(3000)) return 1;
    const auto m = QRegularExpression("port (\\d+)").match(QString::fromUtf8(tool.readLine()));
    return m.hasMatch() ? static_cast<quint16>(m.captured(1).toUInt()) : 0;
  }

  fs::path dir;
  std::unique_ptr<MainWindow> window;
  QProcess tool;
};

TEST_F(LanWindow, AGuestPlaysAWholeGameAgainstTheComputerHostAndRecordsIt) {
  const quint16 port = StartTool({"lan", "host", "--port", "0", "--pace", "0", "--name", "Hal", "--seed", "8"});
  ASSERT_GT(port, 1);
  AnswerDialog(false, port);
  QTest::mouseClick(window->Menu()->NewPlayerButton(), Qt::LeftButton);
  ASSERT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);
  ASSERT_TRUE(WaitFor([&] { return Table().GameRunning(); }));
  EXPECT_EQ(window->Lan()->OpponentName(), "Hal");
  EXPECT_FALSE(Table().Button7()->isEnabled() && !Table().CurrentGame()->State().dealBegun);  // the host begins

  // Chat both ways: our line shows here; the computer prints what it got.
  ASSERT_TRUE(window->Lan()->Chat());
  window->Lan()->Chat()->Field()->setText("good luck");
  QTest::keyClick(window->Lan()->Chat()->Field(), Qt::Key_Return);
  EXPECT_EQ(window->Lan()->Chat()->Lines(), QStringList{"good luck"});

  ASSERT_TRUE(PlayToTheMenu());
  EXPECT_FALSE(window->findChild<QMessageBox*>());  // no interruption
  ASSERT_TRUE(tool.state() == QProcess::NotRunning || tool.waitForFinished(5000));
  EXPECT_EQ(tool.exitCode(), 0);
  const QString out = QString::fromUtf8(tool.readAllStandardOutput());
  EXPECT_TRUE(out.contains("chat: good luck")) << out.toStdString();
  const int hostResult = QRegularExpression("result (-?\\d+)").match(out).captured(1).toInt();

  // The history has a LAN entry with both names, and the LAN club the player.
  const auto rows = ReadHistoryEntries(dir, 1);
  ASSERT_TRUE(rows.ok());
  ASSERT_EQ(rows.value().size(), 1u);
  EXPECT_EQ(rows.value()[0].kind, 'N');
  EXPECT_EQ(rows.value()[0].player.substr(0, 10), "Tester/Hal");
  EXPECT_EQ(std::stoi(rows.value()[0].result), -hostResult);
  const auto member = LoadMember(ClubFilePath(dir, true), 1);
  ASSERT_TRUE(member.ok());
  EXPECT_EQ(member.value().gamesPlayed, 1);
  EXPECT_TRUE(LoadMember(ClubFilePath(dir, false), 1).ok() == false ||
              LoadMember(ClubFilePath(dir, false), 1).value().gamesPlayed == 0);
}

TEST_F(LanWindow, AHostSeesItsGuestLeaveInTheMiddleOfTheGame) {
  const quint16 port = FreePort();
  bool confirmed = false;
  AnswerDialog(true, port, [&](LanWaitWindow* wait) {
    ASSERT_TRUE(wait);
    EXPECT_FALSE(wait->OkButton()->isEnabled());
    // A guest that does not keep the game through a drop: its loss ends it.
    StartTool({"lan", "join", QString("127.0.0.1:%1").arg(port), "--pace", "30", "--name", "Gus", "--resume", "no"});
    ASSERT_TRUE(WaitFor([&] { return wait->OkButton()->isEnabled(); }));
    EXPECT_FALSE(wait->CancelButton()->isEnabled());
    confirmed = true;
    QTest::mouseClick(wait->OkButton(), Qt::LeftButton);
  });
  QTest::mouseClick(window->Menu()->NewPlayerButton(), Qt::LeftButton);
  ASSERT_TRUE(confirmed);
  ASSERT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);
  EXPECT_EQ(window->Lan()->OpponentName(), "Gus");
  ASSERT_TRUE(WaitFor([&] { return Table().Idle() && Table().Button7()->isEnabled(); }));
  QTest::mouseClick(Table().Button7(), Qt::LeftButton);  // To Begin
  ASSERT_TRUE(WaitFor([&] { return Table().CurrentGame()->State().dealBegun; }));

  tool.kill();
  ASSERT_TRUE(WaitFor([&] { return window->CurrentScreen() == MainWindow::Screen::Menu; }));
  QMessageBox* box = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (box = window->findChild<QMessageBox*>()) != nullptr; }));
  EXPECT_EQ(box->text(), "Client has interrupted game!\nPress OK for exit to the main menu...");
  box->close();
}

// A guest that keeps the game and stops answering: after the silence the
// host's table counts down the wait for it, and once it answers again the
// game goes on.
TEST_F(LanWindow, AFrozenGuestIsWaitedForAndTheGameGoesOn) {
  const quint16 port = FreePort();
  AnswerDialog(true, port, [&](LanWaitWindow* wait) {
    ASSERT_TRUE(wait);
    StartTool({"lan", "join", QString("127.0.0.1:%1").arg(port), "--pace", "30", "--name", "Gus"});
    ASSERT_TRUE(WaitFor([&] { return wait->OkButton()->isEnabled(); }));
    QTest::mouseClick(wait->OkButton(), Qt::LeftButton);
  });
  QTest::mouseClick(window->Menu()->NewPlayerButton(), Qt::LeftButton);
  ASSERT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);
  ASSERT_TRUE(WaitFor([&] { return Table().Idle() && Table().Button7()->isEnabled(); }));
  QTest::mouseClick(Table().Button7(), Qt::LeftButton);  // To Begin
  ASSERT_TRUE(WaitFor([&] { return Table().CurrentGame()->State().dealBegun; }));

  ::kill(static_cast<pid_t>(tool.processId()), SIGSTOP);
  const QRegularExpression waiting("^Waiting for Gus to come back… (\\d+) s$");
  ASSERT_TRUE(WaitFor([&] { return waiting.match(Table().View()->FarNotice()).hasMatch(); }, 15000));
  EXPECT_LE(waiting.match(Table().View()->FarNotice()).captured(1).toInt(), 60);
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Table);
  test::Shot(window.get(), "lan-waiting-for-guest");
  ::kill(static_cast<pid_t>(tool.processId()), SIGCONT);
  ASSERT_TRUE(WaitFor([&] { return Table().View()->FarNotice().isEmpty(); }, 10000));
  // The near seat plays on; the guest answers until the deal is over.
  const int deal = Table().CurrentGame()->State().dealNumber;
  ASSERT_TRUE(WaitFor(
      [&] {
        test::NearSeatStep(*window);
        return Table().CurrentGame()->State().dealNumber > deal || !Table().CurrentGame()->Running();
      },
      30000))
      << "the game goes on";
  test::Shot(window.get(), "lan-guest-back");
}

TEST_F(LanWindow, NoHostListening) {
  const quint16 port = FreePort();
  bool dialogStayed = false;
  AnswerDialog(false, port, [&](LanWaitWindow* wait) {
    ASSERT_TRUE(wait);
    ASSERT_TRUE(WaitFor([&] { return wait->WaitText()->text() == "There are no accessible games"; }, 3000));
    QTest::mouseClick(wait->CancelButton(), Qt::LeftButton);
    auto* dialog = window->findChild<WelcomeDialog*>();
    dialogStayed = dialog && dialog->isVisible() && !window->Lan()->Active();
    if (dialog) dialog->reject();
  });
  QTest::mouseClick(window->Menu()->NewPlayerButton(), Qt::LeftButton);
  EXPECT_TRUE(dialogStayed);
  EXPECT_EQ(window->CurrentScreen(), MainWindow::Screen::Menu);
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
