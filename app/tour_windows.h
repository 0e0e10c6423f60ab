// The online tournament's windows: the tournament window from the menu's
// picture (and again after every tournament game) with its top ten, and the
// tournament game's requests for a notice and for the opponent's record.
#pragma once

#include <QObject>
#include <QPointer>

#include "app/ranking_windows.h"
#include "app/sessions/tour_game.h"
#include "app/window_host.h"
#include "windows/tournament/tour_window.h"

namespace quarlo {

class TourWindows : public QObject {
  Q_OBJECT
 public:
  TourWindows(WindowHost host, TourGame& tour, RankingWindows& ranking, QObject* parent = nullptr);

  // Nothing without a signed-in account; an open window comes to the front.
  void Open();
  // The open window, if any.
  TourWindow* Window() const { return window_; }

 private:
  WindowHost host_;
  TourGame& tour_;
  RankingWindows& ranking_;
  QPointer<TourWindow> window_;
};

}  // namespace quarlo
