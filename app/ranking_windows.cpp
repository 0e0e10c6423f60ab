/*
 * Opens the ranking windows from the menu and after a game, each built over the RankingAccess that
 * Access assembles from the host's online session and settings. Every dialog made here is set to
 * delete itself on close, and ShowWorldTopTen, ShowStatistics and ShowLocalTopTen play the
 * "WOpenFo" cue first. ReportStart sends one start count to the statistics service; for a first
 * start, it marks the start reported in the settings and saves them only once the service's reply
 * says it is done. A failure to save the settings reaches the host's inform callback as text.
 */
#include "app/ranking_windows.h"

#include <QDialog>

#include "online/online_session.h"
#include "records/settings_file.h"
#include "resources/words.h"
#include "ui/screen_text.h"
#include "ui/window_dress.h"
#include "windows/ranking/local_top_ten.h"
#include "windows/ranking/statistics_window.h"
#include "windows/ranking/top_ten_reader.h"
#include "windows/ranking/top_ten_writer.h"

namespace quarlo {

RankingWindows::RankingWindows(WindowHost host, QObject* parent) : QObject(parent), host_(std::move(host)) {}

// With no online session the access carries only the program directory; transport, services and
// tournament address come from the session, and the account is added only when the session's state
// is not NoAccount.
RankingAccess RankingWindows::Access() const {
  RankingAccess access;
  access.programDir = host_.programDir;
  OnlineSession* online = host_.online();
  if (!online) return access;
  access.transport = &online->Transport();
  access.services = online->Services();
  access.tournament = online->Addresses().tournament;
  if (online->State() != AccountState::NoAccount) access.account = online->User();
  return access;
}

void RankingWindows::SaveSettings() {
  // The namespace qualifier picks the free settings writer rather than this member of the same
  // name.
  if (auto saved = quarlo::SaveSettings(host_.programDir, *host_.settings); !saved.ok())
    host_.inform(Cp1251Text(saved.error));
}

void RankingWindows::ReportStart(bool reportOff) {
  OnlineSession* online = host_.online();
  if (reportOff || !online) return;
  // `first` is read before sending and captured, so the reply is judged by the state at send time,
  // not by a later change.
  const bool first = !host_.settings->startReported;
  Send(online->Transport(), online->Services().statistics, CountStartRequest(first), [this, first](WebResult r) {
    // A first start counts as unique only once the service has it.
    if (!first || !r.ok || !ReplyDone(r.body)) return;
    host_.settings->startReported = true;
    SaveSettings();
  });
}

// The passport is refreshed in the writer from the settings right after editPassport returns.
void RankingWindows::ShowTopTenWriter(int cycleScore, std::function<void()> editPassport,
                                      std::function<void()> closed) {
  const Settings& settings = *host_.settings;
  auto* writer = new TopTenWriter(Access(), settings, cycleScore, host_.window,
                                  RankingDress(host_.programDir, settings, kTopTenWriterDress));
  writer->setAttribute(Qt::WA_DeleteOnClose);
  connect(writer, &TopTenWriter::PassportRequested, this, [this, writer, editPassport] {
    host_.cue("WOpenFo");
    editPassport();
    writer->RefreshPassport(*host_.settings);
  });
  // `closed` runs on every finish, whatever result code the dialog ends with.
  connect(writer, &QDialog::finished, this, [closed = std::move(closed)] { closed(); });
  writer->open();
}

QDialog* RankingWindows::OpenTopTenReader(int table, QWidget* parent) {
  // The chosen table is remembered, so the next ShowWorldTopTen reopens the same list; the caller
  // must open the returned dialog itself.
  topTenChoice_ = table;
  auto* reader = new TopTenReader(Access(), *host_.settings, topTenChoice_, parent,
                                  RankingDress(host_.programDir, *host_.settings, kTopTenReaderDress));
  reader->setAttribute(Qt::WA_DeleteOnClose);
  return reader;
}

void RankingWindows::ShowWorldTopTen() {
  host_.cue("WOpenFo");
  OnlineSession* online = host_.online();
  // With no session, or with the ranking paused by the services, only a notice is shown and no
  // reader is made.
  if (!online || online->Services().rankingPaused) {
    host_.notice(W(WordId::TopTenUnavailable, host_.settings->languageIndex), {});
    return;
  }
  OpenTopTenReader(topTenChoice_, host_.window)->open();
}

void RankingWindows::ShowStatistics() {
  host_.cue("WOpenFo");
  auto* window = new StatisticsWindow(
      Access(), *host_.settings, [this] { SaveSettings(); }, host_.window,
      RankingDress(host_.programDir, *host_.settings, kStatisticsDress));
  OnlineSession* online = host_.online();
  if (online && online->State() != AccountState::NoAccount && online->User()) window->SetAccountNick(online->User()->nick);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->open();
}

void RankingWindows::ShowLocalTopTen() {
  host_.cue("WOpenFo");
  auto* window = new LocalTopTen(host_.programDir, *host_.settings, host_.window,
                                 RankingDress(host_.programDir, *host_.settings, kLocalTopTenDress));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->open();
}

}  // namespace quarlo
