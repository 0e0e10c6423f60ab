// The main window: three screens in turn (intro, main menu, game table),
// the 20 ms timer that animates them, the popup menu, the settings, the
// session of the game on the table and the wiring of the windows it opens.
#pragma once

#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <filesystem>

#include "app/sessions/game_session.h"
#include "app/sessions/lan_game.h"
#include "app/sessions/tour_game.h"
#include "app/account_windows.h"
#include "app/click_salute.h"
#include "app/popup_windows.h"
#include "app/ranking_windows.h"
#include "app/table_dialogs.h"
#include "app/screen_look.h"
#include "app/tour_windows.h"
#include "app/window_host.h"
#include "windows/tournament/tour_window.h"
#include "app/menu_icons.h"
#include "engine/game.h"
#include "online/service_requests.h"
#include "records/club_file.h"
#include "records/club_record.h"
#include "records/settings.h"
#include "resources/words.h"
#include "windows/scores/history_view.h"
#include "windows/options/options_dialog.h"
#include "windows/welcome/welcome_checks.h"
#include "table/game_table.h"
#include "table/banner.h"
#include "app/deal_movies.h"
#include "table/intro_screen.h"
#include "table/menu_screen.h"
#include "ui/sound_board.h"

namespace quarlo {

class OnlineSession;
class RatedGameService;
class StatisticsClockReader;
struct RankingAccess;
class RadioChat;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(const std::filesystem::path& programDir, QWidget* parent = nullptr);
  ~MainWindow() override;

  enum class Screen { Intro, Menu, Table };
  Screen CurrentScreen() const { return screen_; }
  GameTable* Table() { return table_; }
  LanGame* Lan() { return lan_; }
  TourGame* Tour() { return tour_; }
  MenuScreen* Menu() { return menu_; }
  IntroScreen* Intro() { return intro_; }
  const Settings& CurrentSettings() const { return settings_; }
  SoundBoard* Sounds() { return sounds_; }
  GifRecorder* Recorder() { return movies_->Recorder(); }
  // The web services and the signed-in account; made by StartUp.
  OnlineSession* Online() { return online_; }
  // The account window from the menu's icon (`ratedEntrance` false) or from
  // the account's club button; it runs window-modal and returns at once.
  void ShowAccountWindow(bool ratedEntrance) {
    const bool gameUnderWay = screen_ == Screen::Table && table_->GameRunning();
    account_->Show(gameUnderWay, ratedEntrance && startRatedGame ? [this] {
      if (startRatedGame) startRatedGame();
    } : std::function<void()>());
  }
  // Starts a rated game once the account window closed with the global
  // rating chosen; while nothing is set, the window does not offer it.
  std::function<void()> startRatedGame;
  void ShowPassport() { account_->ShowPassport(); }
  // Chat and news, the radio and the music player.
  RadioChat* Extras() { return radioChat_; }
  // Start-up: settings, club checks, intro. False when the program must end.
  bool StartUp();
  void LeaveIntro();
  // The popup item "Quit": leave a running game for the menu (asks first).
  void LeaveGameToMenu();
  // Answers for the confirmation boxes; tests replace the question.
  std::function<bool(const QString& text)> confirm;
  // The confirmation box itself, answering No unless Yes is chosen.
  bool AskInBox(const QString& text);
  // Runs the welcome dialog; tests replace it. Nothing on cancel.
  std::function<std::optional<WelcomeResult>(const WelcomeInput& input)> welcome;
  // The same dialog in network mode: connects before it answers.
  std::function<std::optional<WelcomeResult>(const WelcomeInput& input)> lanWelcome;

  // A game for the global rating, once the account window closed with the
  // account playing for it: the service is charged with a loss first, and
  // only then does the table open.
  void StartRatedGame();
  // Yes/no questions that must not stop the window (the retries of the
  // rated game); `answer` runs once. Tests answer them.
  std::function<void(const QString& text, std::function<void(bool)> answer)> askLater;
  // The passport editor, from the top ten writer.
  std::function<void()> openPassport;
  // The world top ten, the statistics and the local top ten windows.
  void ShowWorldTopTen() { ranking_->ShowWorldTopTen(); }
  void ShowStatistics() { ranking_->ShowStatistics(); }
  void ShowLocalTopTen() { ranking_->ShowLocalTopTen(); }

  // The options window over the main menu; tests drive it through the
  // environment they give.
  void ShowOptions() { look_->ShowOptions(optionsEnvironment()); }
  std::function<OptionsEnvironment()> optionsEnvironment;

  // The tournament window from the menu's tournament picture, and again
  // after every tournament game. Nothing without a signed-in account.
  void OpenTournament() { tourWindows_->Open(); }
  TourWindow* TournamentWindow() const { return tourWindows_->Window(); }

  // The menu's link icons (app/menu_links.h). Tests replace the browser and
  // the save dialog: the dialog gets the proposed path and a filter and
  // answers the chosen path, empty on cancel.
  std::function<bool(const QUrl& page)> openPage;
  std::function<QString(const QString& proposed, const QString& filter)> saveFileName;
  MenuLinks* Links() { return icons_->Links(); }

 signals:
  // The sound and music switches of the options window, as they change;
  // the sound layer follows them.
  void SoundSwitched(bool on);
  void MusicSwitched(bool on);

 protected:
  void resizeEvent(QResizeEvent*) override;
  void closeEvent(QCloseEvent*) override;
  void contextMenuEvent(QContextMenuEvent*) override;
  void keyReleaseEvent(QKeyEvent*) override;

 private:
  void ShowMainMenu();
  void ChoosePlayer(int seat);
  // The session's game on the table.
  void StartGame(std::unique_ptr<GameSession> session);
  // What the sessions use of this window.
  SessionHost Host();
  // The menu again: the session of the game that was on the table ends.
  void EndSession();
  // The table instead of the menu, paced by the options.
  void OpenTable();
  void Timer1Tick();
  bool Ask(const QString& text);
  void Inform(const QString& text);
  void Notice(const QString& line1, const QString& line2 = {}, const QString& line3 = {});
  void PlayCue(const QString& name);
  // The one-second check that keeps the song going on the intro and menu.
  void SongTick();
  // The link icons of the menu and the popup's "Help".
  MenuIcons* icons_ = nullptr;
  std::filesystem::path ClubFile() const;
  // What the wiring of the windows uses of this window.
  WindowHost Lend();

  std::filesystem::path programDir_;
  Settings settings_;
  Screen screen_ = Screen::Intro;
  IntroScreen* intro_;
  MenuScreen* menu_;
  GameTable* table_;
  LanGame* lan_;
  std::unique_ptr<GameSession> session_;  // the game on the table
  QTimer timer1_;
  std::unique_ptr<audio::Audio> audio_;
  SoundBoard* sounds_;
  QTimer songTimer_;
  DealMovies* movies_;
  // The suit and review dialogs the table asks for (app/table_dialogs.h).
  TableDialogs* tableDialogs_ = nullptr;
  // The firework at the mouse pointer (app/click_salute.h).
  ClickSalute* salute_ = nullptr;
  QMenu* popup_;
  QAction* quit_;
  QAction* genCount_;
  QAction* changeName_;
  // The popup's small windows and the welcome (app/popup_windows.h).
  PopupWindows* popups_;
  bool clubWritable_ = true;
  bool closing_ = false;
  bool startedUp_ = false;
  OnlineSession* online_ = nullptr;
  // The account window, the passport and the account on the menu.
  AccountWindows* account_;
  RankingWindows* ranking_;

  // The online tournament (app/sessions/tour_game.h, app/tour_windows.h).
  void StartTournamentGame();
  TourGame* tour_;
  TourWindows* tourWindows_;

  // Chat and news, radio and music player (app/radio_chat.h): the popup's
  // "Radio" and "Chat" items and the pictures on the menu.
  RadioChat* radioChat_ = nullptr;
  QAction* mRadio_ = nullptr;
  QAction* mChat_ = nullptr;
  void LayoutExtras();

  // Texts of the window and its popup in the interface language.
  void LabelWindow();
  // The menu or table drawn again after an option changed.
  void RedrawScreen();
  // The look of the screens and the options window (app/screen_look.h).
  ScreenLook* look_;
};

}  // namespace quarlo
