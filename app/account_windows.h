// The account's windows and its place on the menu: the account window with
// its card editor, the passport, the account's lamp and row on the menu,
// and the statistics figures the menu shows in turn.
#pragma once

#include <QObject>

#include <functional>

#include "app/sessions/game_session.h"
#include "app/sessions/rated_game.h"
#include "app/window_host.h"
#include "table/banner.h"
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

  // A game for the global rating, once the account window closed with the
  // account playing for it: the menu waits while the service charges the
  // game with a loss, then `start` gets the game's session. Without the
  // charge the account is signed out and `failed` runs.
  void ChargeRatedGame(SessionHost host, RatedGameHooks hooks, std::function<void(std::unique_ptr<GameSession>)> start,
                       std::function<void()> failed);

 private:
  WindowHost host_;
  MenuScreen* menu_;
  WebQueue* queue_ = nullptr;
  StatisticsClockReader* clockReader_ = nullptr;
  Banner* waitBanner_;
  bool charging_ = false;
};

}  // namespace quarlo
