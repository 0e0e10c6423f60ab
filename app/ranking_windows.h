// The ranking services' windows from the menu and after a game: the world
// and the local top ten, the statistics, the top ten's writer after a cycle,
// and the count of a start.
#pragma once

#include <QObject>

#include <functional>

#include "app/window_host.h"
#include "windows/ranking/ranking_access.h"

namespace quarlo {

class RankingWindows : public QObject {
  Q_OBJECT
 public:
  explicit RankingWindows(WindowHost host, QObject* parent = nullptr);

  // What the ranking windows reach: the services and the account.
  RankingAccess Access() const;
  void ShowWorldTopTen();
  void ShowStatistics();
  void ShowLocalTopTen();
  // The world top ten's reader on `table`'s list, over `parent`.
  QDialog* OpenTopTenReader(int table, QWidget* parent);
  // The writer offered a cycle's score; `closed` runs once it is closed.
  void ShowTopTenWriter(int cycleScore, std::function<void()> editPassport, std::function<void()> closed);
  // The statistics service hears of every start; the first is counted as
  // unique once the service has it.
  void ReportStart(bool reportOff);

 private:
  void SaveSettings();

  WindowHost host_;
  int topTenChoice_ = 3;  // the world top ten's table, remembered for the run
};

}  // namespace quarlo
