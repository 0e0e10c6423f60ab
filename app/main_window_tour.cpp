// The main window's part of the online tournament: the window from the menu
// and the table on the first deal.
#include <QMessageBox>

#include "app/main_window.h"
#include "windows/tournament/tour_top_ten.h"
#include "windows/tournament/tour_window.h"
#include "app/sessions/tour_session.h"
#include "windows/ranking/ranking_access.h"
#include "windows/ranking/top_ten_reader.h"
#include "online/online_session.h"
#include "online/tour_requests.h"
#include "records/cp1251.h"
#include "ui/notice_window.h"
#include "ui/screen_text.h"

namespace quarlo {

// When the game wants an opponent and there is no online session, it is answered at once with an
// empty nick. Otherwise the tournament service is asked about the seat, and a failed request also
// answers empty.
void MainWindow::WireTournament() {
  connect(tour_, &TourGame::CueRequested, this, &MainWindow::PlayCue);
  connect(tour_, &TourGame::NoticeRequested, this,
          [this](const QString& line1, const QString& line2) { Notice(line1, line2); });
  connect(tour_, &TourGame::OpponentWanted, this, [this](int table, int seat) {
    if (!online_) return tour_->OpponentKnown({});
    Send(online_->Transport(), online_->Addresses().tournament, ReadSeatRequest(table, seat),
         [this](WebResult r) { tour_->OpponentKnown(r.ok ? ReadSeatReply(r.body).nick : std::string()); });
  });
  // Queued, so the table opens from the event loop after the code that emitted GameReady has
  // returned, not inside it.
  connect(tour_, &TourGame::GameReady, this, &MainWindow::StartTournamentGame, Qt::QueuedConnection);
}

// Opening needs an account. If a tournament window is already open, it is raised instead of a
// second one being made. The window is modal and deletes itself on close.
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
  // The top-ten window is a child of the tournament window, so Qt deletes it along with it. In the
  // Purple design, `topTenChoice_` stays on the tournament table, so a later world top ten from
  // the menu also opens there.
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

// Ignores a late GameReady when the tournament no longer plays. The tournament window is closed
// before the table takes the screen.
void MainWindow::StartTournamentGame() {
  if (tour_->Playing() == false) return;
  if (tourWindow_) tourWindow_->close();
  StartGame(std::make_unique<TourSession>(Host(), *tour_));
}

}  // namespace quarlo
