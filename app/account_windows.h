// The account's windows and its place on the menu: the account window with
// its card editor, the passport, the account's lamp and row on the menu,
// and the statistics figures the menu shows in turn.
#pragma once

#include <QObject>

#include <functional>

#include "app/window_host.h"
#include "table/menu_screen.h"

namespace quarlo {

class StatisticsClockReader;
class WebQueue;

class AccountWindows : public QObject {
  Q_OBJECT
 public:
  AccountWindows(WindowHost host, MenuScreen* menu, QObject* parent = nullptr);

  // The account window; it runs window-modal and returns at once. From the
  // account's club button (`startRated` set) it may end with the account
  // playing for the global rating: `startRated` then runs.
  void Show(bool gameUnderWay, std::function<void()> startRated);
  // The passport editor; returns once it is closed.
  void ShowPassport();
  // The account's lamp and, unless in network mode, its row as the service
  // keeps it on the fifth club button.
  void ShowOnMenu();
  // The statistics figure `item` the menu asked for.
  void ReadFigure(int item);

 private:
  WindowHost host_;
  MenuScreen* menu_;
  WebQueue* queue_ = nullptr;
  StatisticsClockReader* clockReader_ = nullptr;
};

}  // namespace quarlo
