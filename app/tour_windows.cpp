/*
 * Passes the tournament game's cue and notice requests on to the main window, and answers its
 * requests for an opponent's nick from the tournament service. Opens one tournament window at a
 * time, kept in a guarded pointer that empties once the window deletes itself on close. The
 * window's top-ten requests open either the ranking's reader or a tournament top ten.
 */
#include "app/tour_windows.h"

#include "online/online_session.h"
#include "online/tour_requests.h"
#include "resources/words.h"
#include "ui/screen_text.h"
#include "windows/ranking/ranking_access.h"
#include "windows/ranking/top_ten_reader.h"
#include "windows/tournament/tour_top_ten.h"

namespace quarlo {

TourWindows::TourWindows(WindowHost host, TourGame& tour, RankingWindows& ranking, QObject* parent)
    : QObject(parent), host_(std::move(host)), tour_(tour), ranking_(ranking) {
  connect(&tour_, &TourGame::CueRequested, this, [this](const QString& cue) { host_.cue(cue); });
  connect(&tour_, &TourGame::NoticeRequested, this,
          [this](const QString& line1, const QString& line2) { host_.notice(line1, line2); });
  connect(&tour_, &TourGame::OpponentWanted, this, [this](int table, int seat) {
    OnlineSession* online = host_.online();
    // Without web services the answer is an empty nick at once, which OpponentKnown shows as "?".
    // A failed request also answers with an empty nick.
    if (!online) return tour_.OpponentKnown({});
    Send(online->Transport(), online->Addresses().tournament, ReadSeatRequest(table, seat),
         [this](WebResult r) { tour_.OpponentKnown(r.ok ? ReadSeatReply(r.body).nick : std::string()); });
  });
}

void TourWindows::Open() {
  host_.cue("WOpenFo");
  OnlineSession* online = host_.online();
  const Settings& settings = *host_.settings;
  if (!online || online->State() == AccountState::NoAccount) {
    host_.notice(W(WordId::LogInToYourAccount, settings.languageIndex), {});
    return;
  }
  // A second Open only raises the window already open instead of stacking another.
  if (window_) {
    window_->raise();
    return;
  }
  auto* window = new TourWindow(*online, tour_, settings, host_.window, RankingDress(host_.programDir, settings, kTourDress));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setModal(true);
  connect(window, &TourWindow::CueRequested, this, [this](const QString& cue) { host_.cue(cue); });
  // The tournament window is the connection's context, so this handler goes away together with it.
  connect(window, &TourWindow::TopTenRequested, window, [this, window, online](const TourPlayer& own) {
    const Settings& settings = *host_.settings;
    QDialog* top = nullptr;
    if (window->Purple()) {
      // The Purple design keeps one top-ten window for every list: the
      // world reader, opened on the tournament's table.
      top = ranking_.OpenTopTenReader(static_cast<int>(TopTenTable::Tournament), window);
    } else {
      top = new TourTopTenWindow(*online, own, settings, window,
                                 RankingDress(host_.programDir, settings, kTourTopTenDress));
      top->setAttribute(Qt::WA_DeleteOnClose);
    }
    top->setModal(true);
    top->open();
  });
  window_ = window;
  window->open();
}

}  // namespace quarlo
