// The main window's side of the ranking services: the rated game from its
// charge to its settlement and cycle, the reports of starts and games, and
// the top ten, statistics and writer windows.
#include <QMessageBox>

#include "app/main_window.h"
#include "online/online_session.h"
#include "windows/ranking/local_top_ten.h"
#include "app/sessions/rated_game.h"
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

void MainWindow::ShowWaitBanner(bool on) {
  if (!on) {
    waitBanner_->hide();
    return;
  }
  waitBanner_->Show(W(WordId::PleaseWait, settings_.languageIndex), {350, 80},
                    DesignFont(settings_.fontDecor, ScaledFontHeight(32, settings_.scaleSerif), true), 22);
}

void MainWindow::ReportStart(bool reportOff) {
  if (reportOff || !online_) return;
  const bool first = !settings_.startReported;
  Send(online_->Transport(), online_->Services().statistics, CountStartRequest(first), [this, first](WebResult r) {
    // A first start counts as unique only once the service has it.
    if (!first || !r.ok || !ReplyDone(r.body)) return;
    settings_.startReported = true;
    if (auto saved = SaveSettings(programDir_, settings_); !saved.ok()) Inform(Cp1251Text(saved.error));
  });
}

void MainWindow::ReportGame(const FinishedGame& game) {
  if (!online_) return;
  PlayedGameKind kind = PlayedGameKind::Computer;
  if (lanGame_) kind = lan_->Role() == LinkRole::Host ? PlayedGameKind::LanHost : PlayedGameKind::LanGuest;
  Send(online_->Transport(), online_->Services().statistics,
       CountGameRequest(GameCounters(kind, game.result, game.gameNumber)), [](WebResult) {});
}

void MainWindow::StartRatedGame() {
  if (!online_ || online_->State() != AccountState::PlayingRated || !online_->User()) return;
  if (rated_) return;  // a charge is already under way
  RatedGameHooks hooks;
  hooks.cue = [this](const QString& cue) { PlayCue(cue); };
  hooks.ask = [this](const QString& text, std::function<void(bool)> answer) { askLater(text, std::move(answer)); };
  rated_ = new RatedGameService(online_->Transport(), online_->Services().account, online_->Services().ranking,
                                *online_->User(), std::move(hooks), this);
  rated_->language = settings_.languageIndex;
  // The menu waits for the service: a second click must not start a second
  // charge.
  menu_->setEnabled(false);
  ShowWaitBanner(true);
  rated_->Precharge([this](std::optional<GameRecord> start) {
    menu_->setEnabled(true);
    ShowWaitBanner(false);
    if (!start) {
      rated_->deleteLater();
      rated_ = nullptr;
      Notice(W(WordId::CantConnectServer, settings_.languageIndex));
      online_->SetAccount(std::nullopt, AccountState::NoAccount);
      if (screen_ == Screen::Menu) ShowMainMenu();
      return;
    }
    ratedStart_ = *start;
    ClubPlayer player;
    player.seat = kAccountSeat;
    player.name = rated_->User().nick;
    player.gamesPlayed = start->konL;
    player.initialScore = start->score;
    player.initialRating = start->rating;
    StartGame(player);
  });
}

void MainWindow::FinishRatedGame(const FinishedGame& game) {
  table_->HoldTimeline();
  table_->View()->ShowWaitBanner(true);
  RatedGameService* service = rated_;
  rated_ = nullptr;
  if (!service) {
    table_->View()->ShowWaitBanner(false);
    table_->ResumeTimeline();
    return;
  }
  const GameRecord start = ratedStart_;
  service->Settle(start, game.result, [this, service, start, game](std::optional<GameRecord> settled) {
    const HisStr entry = FinishedGameEntry(GameKind::kAccount, service->User().nick, {}, game.result,
                                           settled ? settled->rating : start.rating);
    if (auto written = AppendHistoryEntries(programDir_, {entry}, HistoryStampNow()); !written.ok())
      Inform(Cp1251Text(written.error()));
    table_->View()->ShowWaitBanner(false);
    const bool cycle = settled && start.konL + 1 >= kGamesPerCycle;
    if (!cycle) {
      service->deleteLater();
      table_->ResumeTimeline();
      return;
    }
    const int cycleScore = start.score + game.result;
    service->SubmitCycle(cycleScore, [this, service, cycleScore](std::optional<int> place) {
      service->deleteLater();
      // Without a place the player gave up sending; there is nothing true
      // to announce.
      if (!place) {
        table_->ResumeTimeline();
        return;
      }
      auto* window = new EndOfCycleWindow(*place, cycleScore, CycleMode::kRated, settings_, this,
                                          DressWindow(programDir_, settings_, kEndOfCycleDress));
      window->setAttribute(Qt::WA_DeleteOnClose);
      connect(window, &QDialog::finished, table_, &GameTable::ResumeTimeline);
      PlayCue(QString::fromStdString(window->Content().cue));
      window->open();
    });
  });
}

void MainWindow::ShowTopTenWriter(int cycleScore) {
  auto* writer = new TopTenWriter(Ranking(), settings_, cycleScore, this,
                                  RankingDress(programDir_, settings_, kTopTenWriterDress));
  writer->setAttribute(Qt::WA_DeleteOnClose);
  connect(writer, &TopTenWriter::PassportRequested, this, [this, writer] {
    PlayCue("WOpenFo");
    openPassport();
    writer->RefreshPassport(settings_);
  });
  connect(writer, &QDialog::finished, table_, &GameTable::ResumeTimeline);
  writer->open();
}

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

void MainWindow::ShowLocalTopTen() {
  PlayCue("WOpenFo");
  auto* window = new LocalTopTen(programDir_, settings_, this, RankingDress(programDir_, settings_, kLocalTopTenDress));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->open();
}

}  // namespace quarlo
