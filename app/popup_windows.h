// The small windows of the popup menu and the menu: the game's speed, the
// about box, the history of games, the general score of the game on the
// table and the renaming of its player, and the welcome that asks for a
// player's name.
#pragma once

#include <QObject>

#include <functional>
#include <optional>

#include "app/sessions/game_session.h"
#include "app/window_host.h"
#include "table/game_table.h"
#include "windows/scores/history_view.h"
#include "windows/welcome/welcome_checks.h"

namespace quarlo {

class PopupWindows : public QObject {
  Q_OBJECT
 public:
  using Welcome = std::function<std::optional<WelcomeResult>(const WelcomeInput& input)>;
  // `session` is the game on the table, none without one; `tableShown`
  // tells whether the table is the screen; `welcome` asks for a name.
  PopupWindows(WindowHost host, GameTable* table, std::function<GameSession*()> session,
               std::function<bool()> tableShown, Welcome welcome, QObject* parent = nullptr);

  void ShowSpeed();
  void ShowAbout();
  void ShowHistory();
  void ShowGeneralScore();
  void RenamePlayer();
  // The welcome dialog itself; nothing on cancel.
  std::optional<WelcomeResult> RunWelcome(const WelcomeInput& input);

 private:
  WindowHost host_;
  GameTable* table_;
  std::function<GameSession*()> session_;
  std::function<bool()> tableShown_;
  Welcome welcome_;
  HistoryViewState historyState_;
};

}  // namespace quarlo
