// The main window's part of the online tournament: the window from the menu,
// the table on the first deal, the finished game's history entry and the
// window again after the game.
#include <QMessageBox>

#include "app/main_window.h"
#include "windows/tournament/tour_top_ten.h"
#include "windows/tournament/tour_window.h"
#include "net/peer_seat_one.h"
#include "windows/ranking/ranking_access.h"
#include "windows/ranking/top_ten_reader.h"
#include "online/online_session.h"
#include "online/tour_requests.h"
#include "records/cp1251.h"
#include "records/history_file.h"
#include "ui/notice_window.h"
#include "ui/screen_text.h"

namespace quarlo {

void MainWindow::WireTournament() {
  connect(tour_, &TourGame::CueRequested, this, &MainWindow::PlayCue);
  connect(tour_, &TourGame::NoticeRequested, this,
          [this](const QString& line1, const QString& line2) { Notice(line1, line2); });
  connect(tour_, &TourGame::OpponentWanted, this, [this](int table, int seat) {
    if (!online_) return tour_->OpponentKnown({});
    Send(online_->Transport(), online_->Addresses().tournament, ReadSeatRequest(table, seat),
         [this](WebResult r) { tour_->OpponentKnown(r.ok ? ReadSeatReply(r.body).nick : std::string()); });
  });
  connect(tour_, &TourGame::GameReady, this, &MainWindow::StartTournamentGame, Qt::QueuedConnection);
}

void MainWindow::OpenTournament() {
  PlayCue("WOpenFo");
  if (!online_ || online_->State() == AccountState::NoAccount) {
    Notice(W(WordId::LogInToYourAccount, settings_.languageIndex));
    return;
  }
  if (tourWindow_) {
    tourWindow_->raise();
    return;
  }
  auto* window = new TourWindow(*online_, *tour_, settings_, this, RankingDress(programDir_, settings_, kTourDress));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setModal(true);
  connect(window, &TourWindow::CueRequested, this, &MainWindow::PlayCue);
  connect(window, &TourWindow::TopTenRequested, window, [this, window](const TourPlayer& own) {
    QDialog* top = nullptr;
    if (window->Purple()) {
      // The Purple design keeps one top-ten window for every list: the
      // world reader, opened on the tournament's table.
      topTenChoice_ = static_cast<int>(TopTenTable::Tournament);
      top = new TopTenReader(Ranking(), settings_, topTenChoice_, window,
                             RankingDress(programDir_, settings_, kTopTenReaderDress));
    } else {
      top = new TourTopTenWindow(*online_, own, settings_, window,
                                 RankingDress(programDir_, settings_, kTourTopTenDress));
    }
    top->setAttribute(Qt::WA_DeleteOnClose);
    top->setModal(true);
    top->open();
  });
  tourWindow_ = window;
  window->open();
}

void MainWindow::StartTournamentGame() {
  if (tour_->Playing() == false) return;
  if (tourWindow_) tourWindow_->close();
  OpenTable();
  quit_->setEnabled(true);
  genCount_->setEnabled(true);
  changeName_->setEnabled(false);
  GameSetup setup;
  setup.showCardsAtEnd = settings_.showCardsAtEnd;
  tour_->Prepare(setup);
  tourGame_ = true;
  table_->StartGame(setup, std::make_unique<PeerSeatOne>());
  tour_->Opened();
}

void MainWindow::RecordTournamentGame() {
  // The service has the game once the relay has recorded it: the history
  // gets the difference of the tournament scores and the new rating.
  table_->HoldTimeline();
  table_->View()->ShowWaitBanner(true);
  const TourPlayer before = tour_->Own();
  const std::string opponent = tour_->OpponentName();
  const bool seatOne = tour_->Seat() == 1;
  auto write = [this, before, opponent](std::optional<TourStanding> after) {
    const HisStr entry = FinishedGameEntry(GameKind::kTournament, before.nick, opponent,
                                           after ? after->score - before.score : 0,
                                           after ? after->rating : before.rating);
    if (auto written = AppendHistoryEntries(programDir_, {entry}, HistoryStampNow()); !written.ok())
      Inform(Cp1251Text(written.error()));
    table_->View()->ShowWaitBanner(false);
    reopenTour_ = true;
    table_->ResumeTimeline();
  };
  if (!online_) return write(std::nullopt);
  if (seatOne)
    Send(online_->Transport(), online_->Services().statistics,
         CountGameRequest(GameCounters(PlayedGameKind::TournamentSeat1, 0, 0)), [](WebResult) {});
  ReadStandingAfter(before, 0, write);
}

void MainWindow::ReadStandingAfter(const TourPlayer& before, int attempt,
                                   std::function<void(std::optional<TourStanding>)> done) {
  // The relay records the game when seat 1 reports it, which may be a moment
  // after this side has finished: until the record counts the game, ask again.
  constexpr int kAttempts = 30;
  constexpr int kPauseMs = 100;
  Send(online_->Transport(), online_->Addresses().tournament, TourStandingRequest(before.nick),
       [this, before, attempt, done](WebResult r) {
         const std::optional<TourStanding> after = r.ok ? ReadTourStandingReply(r.body) : std::nullopt;
         if (after && after->kon == before.kon && attempt + 1 < kAttempts) {
           QTimer::singleShot(kPauseMs, this, [this, before, attempt, done] { ReadStandingAfter(before, attempt + 1, done); });
           return;
         }
         done(after);
       });
}

void MainWindow::EndTournamentGame() {
  const bool wasTournament = tourGame_;
  tourGame_ = false;
  tour_->End();
  if (wasTournament && reopenTour_) {
    reopenTour_ = false;
    // After the game, the tables again.
    QTimer::singleShot(0, this, &MainWindow::OpenTournament);
  }
}

}  // namespace quarlo
