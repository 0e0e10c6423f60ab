// The tournament window: ten tables with two seats each, the server's word,
// the player's own results, and the buttons "Refresh", "Close" and "Top 10".
// Seats are taken and left here; once the relay deals, the window closes and
// the game runs on the main window's table. It cannot be closed while a seat
// is held. Nothing here waits: every request answers through a callback.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <array>
#include <functional>

#include "online/online_session.h"
#include "online/tour_seats.h"
#include "resources/words.h"
#include "ui/themed_button.h"
#include "ui/window_dress.h"
#include "windows/tournament/tour_seat_link.h"

namespace quarlo {

inline constexpr DressNames kTourDress = {"GFormTour", "", "WorldOnlineTournament", "GLenta380x120", "GFormTourL"};

// The player's results drawn on the window's picture, as the Purple design
// shows them in place of the grid.
class TourResultsPicture : public QWidget {
 public:
  explicit TourResultsPicture(QWidget* parent);
  void SetLines(const QStringList& labels, const QStringList& values);
  const QStringList& Values() const { return values_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QStringList labels_;
  QStringList values_;
};

class TourWindow : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kRefreshMs = 10000;

  TourWindow(OnlineSession& online, TourSeatLink& game, const Settings& settings, QWidget* parent = nullptr,
             const WindowDress& dress = {});
  ~TourWindow() override;

  ThemedButton* SeatButtonAt(int table, int seat) const {
    return seats_[static_cast<std::size_t>(table)][static_cast<std::size_t>(seat)];
  }
  ThemedButton* RefreshButton() const { return buttonUp_; }
  ThemedButton* CloseButton() const { return buttonOk_; }
  ThemedButton* TopButton() const { return buttonTop_; }
  QLabel* InfoLabel() const { return labelWe_; }
  QTableWidget* Results() const { return results_; }
  // The Purple design's results picture; null in the grey designs.
  TourResultsPicture* ResultsPicture() const { return image1_; }
  bool Purple() const { return purple_; }
  HeldSeat Held() const { return held_; }
  const TourPlayer& Own() const { return own_; }
  bool ServerUp() const { return serverUp_; }

  // "Refresh": the tables, the server's word and the player's results.
  void Refresh();
  // Shows a notice ("Attention"); tests replace it.
  std::function<void(const QString&)> notice;

 signals:
  void CueRequested(const QString& name);
  void TopTenRequested(const TourPlayer& own);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Request(const ServiceRequest& request, std::function<void(bool ok, const std::string& body)> done);
  // The signed-in account's password, which every seat request carries.
  std::string OwnPw() const;
  void ReadOwnRecord();
  void RefreshTables();
  void ApplyTables(bool tablesOk, bool infoOk);
  void ShowResults(const QString& place);
  void SeatClicked(int table, int seat);
  void TakeSeat(int table, int seat);
  void FreeAfterFailure(char sex);
  void ConnectionErrorTick();
  void UpdateButtons();

  OnlineSession& online_;
  TourSeatLink& game_;
  const Settings& settings_;
  std::array<std::array<ThemedButton*, 3>, kTournamentTables + 1> seats_{};
  ThemedButton* buttonUp_;
  ThemedButton* buttonOk_;
  ThemedButton* buttonTop_;
  QLabel* labelWe_;
  QLabel* labelPl_;
  QLabel* image3_;
  QTableWidget* results_;
  TourResultsPicture* image1_ = nullptr;
  bool purple_ = false;
  QTimer timer1_;
  QTimer timer2_;
  std::array<TourTable, kTournamentTables + 1> tables_{};
  TourServerInfo info_;
  bool serverUp_ = false;
  bool refreshing_ = false;
  bool errorPending_ = false;
  HeldSeat held_;
  TourPlayer own_;
  std::string serverAddress_ = "0.0.0.0";
  int basePort_ = -1;
};

}  // namespace quarlo
