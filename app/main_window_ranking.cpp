// The main window's side of the ranking services: the rated game's charge,
// the report of a start, and the top ten, statistics and writer windows.
#include <QMessageBox>

#include "app/main_window.h"
#include "online/online_session.h"
#include "windows/ranking/local_top_ten.h"
#include "app/sessions/rated_session.h"
#include "windows/ranking/statistics_window.h"
#include "windows/ranking/top_ten_reader.h"
#include "windows/ranking/top_ten_writer.h"
#include "records/history_file.h"
#include "records/settings_file.h"
#include "ui/design_font.h"
#include "windows/scores/end_of_cycle_window.h"
#include "ui/window_dress.h"
#include "ui/screen_text.h"

namespace quarlo {

// Builds what the ranking windows are given. Without an online session only the program folder is
// filled in, so the windows get no transport, services or tournament address. The account is
// passed only when the account state is something other than NoAccount.
RankingAccess MainWindow::Ranking() const {
  RankingAccess access;
  access.programDir = programDir_;
  if (!online_) return access;
  access.transport = &online_->Transport();
  access.services = online_->Services();
  access.tournament = online_->Addresses().tournament;
  if (online_->State() != AccountState::NoAccount) access.account = online_->User();
  return access;
}

// Hiding needs no text. Showing puts the "please wait" word, in the interface language, on a 350 x
// 80 banner, using the decor font scaled from a 32-point design height.
void MainWindow::ShowWaitBanner(bool on) {
  if (!on) {
    waitBanner_->hide();
    return;
  }
  waitBanner_->Show(W(WordId::PleaseWait, settings_.languageIndex), {350, 80},
                    DesignFont(settings_.fontDecor, ScaledFontHeight(32, settings_.scaleSerif), true), 22);
}

// Reports this start to the statistics service unless reporting is off or there is no online
// session. Whether it counts as a first start is fixed before the request, from `startReported`.
void MainWindow::ReportStart(bool reportOff) {
  if (reportOff || !online_) return;
  const bool first = !settings_.startReported;
  Send(online_->Transport(), online_->Services().statistics, CountStartRequest(first), [this, first](WebResult r) {
    // A first start counts as unique only once the service has it.
    if (!first || !r.ok || !ReplyDone(r.body)) return;
    // The flag is saved at once, so the next run reports an ordinary start. If saving fails, the
    // error is shown, but the flag stays set in memory for this run.
    settings_.startReported = true;
    if (auto saved = SaveSettings(programDir_, settings_); !saved.ok()) Inform(Cp1251Text(saved.error));
  });
}

// Does nothing unless the account is playing rated and a user is known.
void MainWindow::StartRatedGame() {
  if (!online_ || online_->State() != AccountState::PlayingRated || !online_->User()) return;
  if (charging_) return;  // a charge is already under way
  RatedGameHooks hooks;
  hooks.cue = [this](const QString& cue) { PlayCue(cue); };
  hooks.ask = [this](const QString& text, std::function<void(bool)> answer) { askLater(text, std::move(answer)); };
  // The menu waits for the service: a second click must not start a second
  // charge.
  charging_ = true;
  menu_->setEnabled(false);
  ShowWaitBanner(true);
  // The callback gets a null session when the charge failed. In that case a notice is shown, the
  // account is dropped to NoAccount, and the menu is drawn again only if it is the current screen.
  RatedSession::Charge(Host(), std::move(hooks), [this](std::unique_ptr<GameSession> session) {
    // The menu and the banner are restored before either outcome is handled, so a failed charge
    // never leaves the menu disabled.
    charging_ = false;
    menu_->setEnabled(true);
    ShowWaitBanner(false);
    if (!session) {
      Notice(W(WordId::CantConnectServer, settings_.languageIndex));
      online_->SetAccount(std::nullopt, AccountState::NoAccount);
      if (screen_ == Screen::Menu) ShowMainMenu();
      return;
    }
    StartGame(std::move(session));
  });
}

// The writer's passport button opens the passport editor through `openPassport`, then reloads the
// writer's passport from the settings.
void MainWindow::ShowTopTenWriter(int cycleScore) {
  auto* writer = new TopTenWriter(Ranking(), settings_, cycleScore, this,
                                  RankingDress(programDir_, settings_, kTopTenWriterDress));
  writer->setAttribute(Qt::WA_DeleteOnClose);
  connect(writer, &TopTenWriter::PassportRequested, this, [this, writer] {
    PlayCue("WOpenFo");
    openPassport();
    writer->RefreshPassport(settings_);
  });
  // Whenever the writer closes, whatever its result, the table's timeline resumes.
  connect(writer, &QDialog::finished, table_, &GameTable::ResumeTimeline);
  writer->open();
}

// The world top ten needs an online session and a ranking service that is not paused; otherwise a
// notice says it is unavailable. The reader opens on the list held in `topTenChoice_`.
void MainWindow::ShowWorldTopTen() {
  PlayCue("WOpenFo");
  if (!online_ || online_->Services().rankingPaused) {
    Notice(W(WordId::TopTenUnavailable, settings_.languageIndex));
    return;
  }
  auto* reader = new TopTenReader(Ranking(), settings_, topTenChoice_, this,
                                  RankingDress(programDir_, settings_, kTopTenReaderDress));
  reader->setAttribute(Qt::WA_DeleteOnClose);
  reader->open();
}

// The statistics window gets a callback that saves the settings and shows any failure. The account
// nick is set only for a signed-in user.
void MainWindow::ShowStatistics() {
  PlayCue("WOpenFo");
  auto* window = new StatisticsWindow(
      Ranking(), settings_,
      [this] {
        if (auto saved = SaveSettings(programDir_, settings_); !saved.ok()) Inform(Cp1251Text(saved.error));
      },
      this, RankingDress(programDir_, settings_, kStatisticsDress));
  if (online_ && online_->State() != AccountState::NoAccount && online_->User()) window->SetAccountNick(online_->User()->nick);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->open();
}

// The local top ten reads from the program folder and needs no online session.
void MainWindow::ShowLocalTopTen() {
  PlayCue("WOpenFo");
  auto* window = new LocalTopTen(programDir_, settings_, this, RankingDress(programDir_, settings_, kLocalTopTenDress));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->open();
}

}  // namespace quarlo
