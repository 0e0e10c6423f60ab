/*
 * Opens the small windows of the popup, each modally with exec and each dressed from the program
 * folder and the settings. The table, the current session and whether the table is the screen come
 * through callbacks, read at the moment they are used. The welcome used for renaming is an
 * injected function, which RunWelcome can back.
 */
#include "app/popup_windows.h"

#include "ui/window_dress.h"
#include "windows/menu/about_window.h"
#include "windows/options/speed_window.h"
#include "windows/scores/general_score_window.h"
#include "windows/scores/history_window.h"
#include "windows/welcome/welcome_dialog.h"

namespace quarlo {

PopupWindows::PopupWindows(WindowHost host, GameTable* table, std::function<GameSession*()> session,
                           std::function<bool()> tableShown, Welcome welcome, QObject* parent)
    : QObject(parent),
      host_(std::move(host)),
      table_(table),
      session_(std::move(session)),
      tableShown_(std::move(tableShown)),
      welcome_(std::move(welcome)) {}

void PopupWindows::ShowSpeed() {
  host_.cue("WOpenFo");
  Settings& settings = *host_.settings;
  SpeedWindow window(settings, DressWindow(host_.programDir, settings, kSpeedDress), host_.window);
  window.exec();
  // The speed window edits the settings. Copying cardSpeed into the table's pacing makes the
  // change apply to the game already running.
  table_->GamePacing().cardSpeed = settings.cardSpeed;
}

void PopupWindows::ShowAbout() {
  host_.cue("WOpenFo");
  AboutWindow window(*host_.settings, host_.window);
  window.exec();
}

void PopupWindows::ShowHistory() {
  host_.cue("WOpenFo");
  Settings& settings = *host_.settings;
  // `historyState_` outlives each window, so the next history window starts from the state the
  // last one left.
  HistoryWindow window(host_.programDir, settings, historyState_, host_.window,
                       DressWindow(host_.programDir, settings, kHistoryDress));
  window.exec();
}

// Works only while the table is shown with a game on it. The session builds the input from the
// third entry of the view's scores.
void PopupWindows::ShowGeneralScore() {
  if (!tableShown_() || !table_->CurrentGame()) return;
  host_.cue("WOpenFo");
  GameSession* session = session_();
  if (!session) return;
  const GeneralScoreInput input = session->Score(table_->View()->Scores().scores[2]);
  Settings& settings = *host_.settings;
  GeneralScoreWindow window(input, settings, host_.window,
                            DressWindow(host_.programDir, settings, kGeneralScoreDress));
  window.exec();
}

// Needs a running game whose session has a renamable player. The dialog opens in renaming mode
// with that player's current name.
void PopupWindows::RenamePlayer() {
  GameSession* session = session_();
  if (!tableShown_() || !table_->GameRunning() || !session || !session->RenamablePlayer()) return;
  host_.cue("WOpenFo");
  WelcomeInput input;
  input.seat = kNewPlayerSeat;
  input.renaming = true;
  input.playerNick = session->RenamablePlayer()->name;
  const std::optional<WelcomeResult> answer = welcome_(input);
  // The game may have ended while the dialog was open.
  session = session_();
  if (!answer || !session) return;
  session->Rename(answer->nick, answer->password);
}

// Gives a result only when the dialog was accepted.
std::optional<WelcomeResult> PopupWindows::RunWelcome(const WelcomeInput& input) {
  Settings& settings = *host_.settings;
  WelcomeDialog dialog(input, settings, host_.window, DressWindow(host_.programDir, settings, kWelcomeDress));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Result();
}

}  // namespace quarlo
