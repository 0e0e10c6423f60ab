/*
 * Implements the main-window services a session uses once a game is over: one history entry is
 * appended (a failure is told to the player), the game is reported to the statistics service only
 * while an online session exists, and the end-of-cycle window opens and hands control back through
 * a callback when it closes.
 */
#include "app/sessions/game_session.h"

#include <QDialog>

#include "online/online_session.h"
#include "records/cp1251.h"
#include "ui/screen_text.h"
#include "ui/window_dress.h"
#include "windows/scores/end_of_cycle_window.h"

namespace quarlo {

void SessionHost::WriteHistory(const HisStr& entry) const {
  if (auto written = AppendHistoryEntries(programDir, {entry}, HistoryStampNow()); !written.ok())
    inform(Cp1251Text(written.error()));
}

void SessionHost::ReportPlayed(PlayedGameKind kind, int result, int gameNumber) const {
  OnlineSession* services = online();
  if (!services) return;
  Send(services->Transport(), services->Services().statistics, CountGameRequest(GameCounters(kind, result, gameNumber)),
       [](WebResult) {});
}

void SessionHost::ShowEndOfCycle(int place, int cycleScore, CycleMode mode, std::function<void()> closed) const {
  auto* end = new EndOfCycleWindow(place, cycleScore, mode, *settings, window,
                                   DressWindow(programDir, *settings, kEndOfCycleDress));
  end->setAttribute(Qt::WA_DeleteOnClose);
  // The callback runs whenever the dialog finishes, whatever its result. Because the main window
  // is the context, the connection lasts only as long as that window.
  QObject::connect(end, &QDialog::finished, window, [closed = std::move(closed)] { closed(); });
  cue(QString::fromStdString(end->Content().cue));
  end->open();
}

}  // namespace quarlo
