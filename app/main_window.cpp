/*
 * Builds the main window's three screens (intro, menu and game table) together with the helpers
 * that share its settings and program directory through WindowHost values from Lend, then switches
 * between the screens. screen_ records which screen is up and gates the timers, the song, the
 * redraws and the popup entries. A game runs as one GameSession held in session_: StartGame opens
 * the table and starts it, and ShowMainMenu writes any GIF recording, then abandons the game and
 * ends the session. StartUp must follow construction: it loads the settings, checks both club
 * files, creates the online session and starts the intro.
 */
#include "app/main_window.h"
#include "app/radio_chat.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include "online/online_session.h"
#include "app/sessions/club_session.h"
#include "app/sessions/rated_session.h"
#include "app/sessions/tour_session.h"
#include "records/cp1251.h"
#include "ui/dialog_look.h"
#include "ui/notice_window.h"
#include "records/settings_file.h"
#include "resources/words.h"
#include "ui/cursors.h"
#include "table/decorations.h"
#include "ui/win_color.h"
#include "ui/design_font.h"
#include "windows/options/library_download.h"
#include "ui/screen_text.h"

namespace quarlo {

// Helpers get a pointer to settings_, so the values StartUp loads later reach them all; radioChat_
// must exist before the connections that name it.
MainWindow::MainWindow(const std::filesystem::path& programDir, QWidget* parent)
    : QWidget(parent), programDir_(programDir) {
  // English until StartUp loads the language and LabelWindow relabels.
  setWindowTitle(Utf8(TitleTable(0, kEnglish)));
  resize(760, 500);
  intro_ = new IntroScreen(this);
  menu_ = new MenuScreen(this);
  menu_->SetProgramDir(programDir_);  // the calendar pack lies beside the program
  table_ = new GameTable(this);
  // audio_ owns the output; the sound board and the radio only get its raw pointer.
  audio_ = audio::CreateSystemAudio();
  sounds_ = new SoundBoard(audio_.get(), programDir_, {}, this);
  movies_ = new DealMovies(Lend(), this);
  lan_ = new LanGame(table_, settings_, programDir_, this);
  tour_ = new TourGame(table_, settings_, this);
  ranking_ = new RankingWindows(Lend(), this);
  tourWindows_ = new TourWindows(Lend(), *tour_, *ranking_, this);
  account_ = new AccountWindows(Lend(), menu_, this);
  look_ = new ScreenLook(
      Lend(), [this] { return screen_ == Screen::Intro; }, [this] { return screen_ == Screen::Menu; }, this);
  menu_->hide();
  table_->hide();

  // The popups ask for the current session and whether the table is up through callbacks, so they
  // always see the present state.
  popups_ = new PopupWindows(
      Lend(), table_, [this] { return session_.get(); }, [this] { return screen_ == Screen::Table; },
      [this](const WelcomeInput& input) { return welcome(input); }, this);
  popup_ = new QMenu(this);
  quit_ = popup_->addAction(QString(), this, &MainWindow::LeaveGameToMenu);
  genCount_ = popup_->addAction(QString(), popups_, &PopupWindows::ShowGeneralScore);
  changeName_ = popup_->addAction(QString(), popups_, &PopupWindows::RenamePlayer);
  popup_->addSeparator();
  popup_->addAction(QString(), popups_, &PopupWindows::ShowSpeed)->setObjectName("Speed");
  popup_->addAction(QString(), this, [this] { icons_->ShowHelp(); })->setObjectName("Help");
  popup_->addAction(QString(), popups_, &PopupWindows::ShowAbout)->setObjectName("About");
  // Leaving, the general score and renaming make sense only in a game; StartGame enables them.
  for (QAction* a : {quit_, genCount_, changeName_}) a->setEnabled(false);
  popup_->addSeparator();
  popup_->addActions(table_->AssistActions());  // hint, undo and review: the table keeps them

  // Chat and news, the radio and the music player.
  {
    RadioChat::Host host;
    host.window = this;
    host.menu = menu_;
    host.settings = &settings_;
    host.programDir = programDir_;
    host.audio = audio_.get();
    host.playCue = [this](const QString& cue) { PlayCue(cue); };
    host.notice = [this](const QString& text) { Notice(text); };
    host.editPassport = [this](std::function<void()> done) {
      ShowPassport();
      done();
    };
    host.stopSong = [this] { sounds_->PlaySong(false); };
    host.menuShown = [this] { return screen_ == Screen::Menu; };
    host.gameRunning = [this] { return screen_ == Screen::Table && table_->GameRunning(); };
    // Parented to this window, but the destructor deletes it first.
    radioChat_ = new RadioChat(std::move(host), this);
    popup_->addSeparator();
    mRadio_ = popup_->addAction(QString(), radioChat_, &RadioChat::OpenRadio);
    mChat_ = popup_->addAction(QString(), radioChat_, &RadioChat::OpenChat);
    mRadio_->setObjectName("MRadio");
    mChat_->setObjectName("MChat");
    // Radio and chat stay off until LeaveIntro.
    mRadio_->setEnabled(false);
    mChat_->setEnabled(false);
  }

  // What the options window changes.
  connect(look_, &ScreenLook::LanguageChanged, this, [this] {
    LabelWindow();
    RedrawScreen();
  });
  connect(look_, &ScreenLook::RedrawDue, this, &MainWindow::RedrawScreen);
  connect(look_, &ScreenLook::SoundSwitched, this, &MainWindow::SoundSwitched);
  connect(look_, &ScreenLook::MusicSwitched, this, &MainWindow::MusicSwitched);
  // A new speed reaches the running table at once.
  connect(look_, &ScreenLook::SpeedChanged, this, [this] { table_->GamePacing().cardSpeed = settings_.cardSpeed; });
  connect(look_, &ScreenLook::RadioSourceChanged, radioChat_, &RadioChat::ReloadRadio);
  connect(look_, &ScreenLook::PassportRequested, this, &MainWindow::ShowPassport);

  connect(intro_, &IntroScreen::Left, this, &MainWindow::LeaveIntro);
  connect(menu_, &MenuScreen::MemberChosen, this, &MainWindow::ChoosePlayer);
  connect(menu_, &MenuScreen::ExitClicked, this, &QWidget::close);
  connect(menu_, &MenuScreen::HistoryClicked, popups_, &PopupWindows::ShowHistory);
  connect(menu_, &MenuScreen::ModeClicked, this, [this] {
    // Toggles between modes 1 and 2; any other stored value becomes 1.
    settings_.clubListMode = settings_.clubListMode == 1 ? 2 : 1;
    ShowMainMenu();
  });
  connect(menu_, &MenuScreen::TopTenClicked, this, &MainWindow::ShowLocalTopTen);
  connect(menu_, &MenuScreen::OptionsClicked, this, &MainWindow::ShowOptions);
  // The options window's machine environment, with the screen's available size when the window has
  // a screen.
  optionsEnvironment = [this] {
    OptionsEnvironment env = MachineOptionsEnvironment(programDir_, QString::fromLatin1(kDefaultDownloadHost));
    if (const QScreen* s = screen()) env.screen = s->availableGeometry().size();
    return env;
  };
  connect(menu_, &MenuScreen::IconClicked, this, [this](const QString& name, const QString& title) {
    if (name == "Tour48") return OpenTournament();
    // Without an online session the account icon falls through to icons_->Open like any other
    // icon.
    if (name == "Account48" && online_) {
      ShowAccountWindow(false);
      return;
    }
    if (name == QLatin1String("Earth48"))
      ShowWorldTopTen();
    else if (name == QLatin1String("Stats"))
      ShowStatistics();
    else
      icons_->Open(name, title);
  });
  connect(menu_, &MenuScreen::StatisticsItemDue, account_, &AccountWindows::ReadFigure);
  // Queued, so the tournament game starts after TourGame's own signal handling has returned.
  connect(tour_, &TourGame::GameReady, this, &MainWindow::StartTournamentGame, Qt::QueuedConnection);

  // The menu's caption picture and link icons.
  openPage = [](const QUrl& page) { return QDesktopServices::openUrl(page); };
  saveFileName = [this](const QString& proposed, const QString& filter) {
    return QFileDialog::getSaveFileName(this, QString(), proposed, filter);
  };
  icons_ = new MenuIcons(
      Lend(), [this](const QUrl& page) { return openPage(page); },
      [this](const QString& proposed, const QString& filter) { return saveFileName(proposed, filter); }, this);
  connect(menu_, &MenuScreen::CaptionClicked, this, [this] {
    // Cycles styles 1 to 7: 7 % 7 + 1 gives 1, 3 gives 4, and a stored 0 gives 1.
    settings_.captionStyle = static_cast<std::uint8_t>(settings_.captionStyle % 7 + 1);
    ShowMainMenu();
  });

  connect(table_, &GameTable::GameToRecord, this, [this](const FinishedGame& game) {
    if (session_) session_->Record(game);
  });
  tableDialogs_ = new TableDialogs(Lend(), table_, this);
  // Each table opening asks the look for a new card back.
  table_->View()->SetBackChooser([this] { return look_->NewBack(); });
  connect(table_, &GameTable::ReturnToMenuRequested, this, [this](int) { ShowMainMenu(); });
  // Every deal is its own recording; the one before it is written first.
  connect(table_->View(), &TableView::DealShown, this, [this] {
    // Queued, so recording starts after the deal is drawn; only while saving GIFs and with the
    // table up.
    if (settings_.saveGamesAsGif && screen_ == Screen::Table) movies_->StartDeal();
  }, Qt::QueuedConnection);
  connect(table_, &GameTable::CueRequested, this, [this](const QString& name, bool) { PlayCue(name); });
  connect(table_, &GameTable::SayCardRequested, this,
          [this](CardCode card) { sounds_->SayCard(card, ValidLanguage(settings_.languageIndex)); });
  // The options switch sound and music at once: cues and the table's waits
  // follow the sound switch, the song plays or stops with the music switch.
  connect(this, &MainWindow::SoundSwitched, this, [this](bool on) {
    sounds_->SetSoundOn(on);
    table_->GamePacing().soundOn = on;
  });
  connect(this, &MainWindow::MusicSwitched, this,
          [this](bool on) { sounds_->PlaySong(on && screen_ != Screen::Table); });

  welcome = [this](const WelcomeInput& input) { return popups_->RunWelcome(input); };
  lanWelcome = [this](const WelcomeInput& input) { return lan_->Connect(input); };
  connect(lan_, &LanGame::CueRequested, this, &MainWindow::PlayCue);
  connect(lan_, &LanGame::Interrupted, this, [this](const QString& text) {
    PlayCue("WWrongs");
    // The suit dialog closes as if passed; the pass goes nowhere now.
    tableDialogs_->PassOpenTrump();
    ShowMainMenu();
    // Opened, not run, after the menu is back; it deletes itself on close.
    auto* box = new QMessageBox(QMessageBox::Critical, windowTitle(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  });
  confirm = [this](const QString& text) { return AskInBox(text); };
  askLater = [this](const QString& text, std::function<void(bool)> answer) {
    // These ask whether to try again; a No would give up the game's record,
    // so Enter means Yes here.
    QMessageBox* box = NewQuestionBox(this, text, ValidLanguage(settings_.languageIndex), true);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [answer = std::move(answer)](int code) { answer(code == QMessageBox::Yes); });
    box->open();
  };
  openPassport = [this] { ShowPassport(); };
  startRatedGame = [this] { StartRatedGame(); };

  // A played or discarded card sets off the firework where it was clicked.
  salute_ = new ClickSalute(Lend(), this);
  connect(table_, &GameTable::MoveMade, this, [this](const Moved& m) {
    if (session_) session_->MoveMade(m);
    // Only moves by player 2 of kind Play or Discard set off the firework, and only with
    // saluteCards on.
    if (settings_.saluteCards && m.player == 2 && (m.move.kind == MoveKind::Play || m.move.kind == MoveKind::Discard))
      salute_->AtPointer();
  });

  // The 20 ms tick animates the intro and the menu; the song timer checks every second.
  timer1_.setInterval(20);
  connect(&timer1_, &QTimer::timeout, this, &MainWindow::Timer1Tick);
  songTimer_.setInterval(1000);
  connect(&songTimer_, &QTimer::timeout, this, &MainWindow::SongTick);
}

MainWindow::~MainWindow() {
  // The radio and the music player free their streams while the audio
  // output they play on still exists.
  delete radioChat_;
}

std::filesystem::path MainWindow::ClubFile() const { return ClubFilePath(programDir_, settings_.multiplayerMode); }

bool MainWindow::StartUp() {
  // Replaces the default settings the helpers were built against.
  settings_ = LoadSettings(programDir_).settings;
  ApplyDesignCursor(this, CursorKind::Arrow, settings_.ownCursorOn);

  // Both club files must be in order, or the program ends here. A file
  // whose start-language flag is set starts the run in Russian.
  for (const bool net : {false, true}) {
    const std::filesystem::path path = ClubFilePath(programDir_, net);
    const ClubCheck check = CheckClubFile(path);
    if (!check.ok()) {
      QMessageBox::critical(this, windowTitle(), Cp1251Text(ClubCheckMessage(check, path)));
      return false;
    }
    // Either file with the flag set starts the run in Russian.
    if (check.startInRussian) settings_.languageIndex = kRussian;
    // Only the local file's writability is kept for the sessions.
    if (!net) clubWritable_ = check.writable;
    if (!check.writable) Inform(Cp1251Text(ClubAttributesMessage(path)));
  }

  // The service directory and a remembered account, answered while the
  // intro runs; the start is counted once the addresses are known.
  if (!online_) {
    // Made once; the guard keeps a second call from creating another session.
    online_ = new OnlineSession(programDir_, settings_, this);
    // The addresses the directory gave reach the settings file with the
    // next save, so the next run starts from them.
    connect(online_, &OnlineSession::servicesResolved, this,
            [this] { CopyResolvedAddresses(online_->Services(), settings_); });
    connect(online_, &OnlineSession::accountChanged, this, [this] {
      if (screen_ == Screen::Menu) account_->ShowOnMenu();
    });
    // The local club file decides whether the start is reported, once the services resolve.
    const bool reportOff = CheckClubFile(ClubFilePath(programDir_, false)).startReportOff;
    connect(online_, &OnlineSession::servicesResolved, this, [this, reportOff] { ranking_->ReportStart(reportOff); });
    online_->Start();
    radioChat_->Start(*online_);
  }

  LabelWindow();
  intro_->Start(settings_.languageIndex);
  intro_->setFocus();
  screen_ = Screen::Intro;
  timer1_.start();
  // startedUp_ lets resizeEvent lay out the extras and closeEvent save settings and the radio.
  startedUp_ = true;
  sounds_->SetSoundOn(settings_.soundOn);
  // A song that cannot be prepared only warns; start-up still succeeds.
  if (!sounds_->PrepareSong())
    QMessageBox::warning(this, windowTitle(), W(WordId::CantCreateMusicFile, settings_.languageIndex));
  if (settings_.musicOn) sounds_->PlaySong(true);
  songTimer_.start();
  return true;
}

// Relabels after a language change; Help, Speed and About are found by object name.
void MainWindow::LabelWindow() {
  setWindowTitle(Utf8(TitleTable(0, ValidLanguage(settings_.languageIndex))));
  quit_->setText(W(WordId::ExitToMenu, settings_.languageIndex));
  genCount_->setText(W(WordId::GeneralScore, settings_.languageIndex));
  changeName_->setText(W(WordId::ChangeName, settings_.languageIndex));
  mRadio_->setText(W(WordId::Radio, settings_.languageIndex));
  mChat_->setText(W(WordId::Chat, settings_.languageIndex));
  for (QAction* a : popup_->actions()) {
    if (a->objectName() == "Help") a->setText(W(WordId::Help, settings_.languageIndex));
    if (a->objectName() == "Speed") a->setText(W(WordId::Speed, settings_.languageIndex));
    if (a->objectName() == "About") a->setText(W(WordId::About, settings_.languageIndex));
  }
}

void MainWindow::resizeEvent(QResizeEvent*) {
  // All three screens fill the window, shown or hidden, so a switch needs no resize.
  for (QWidget* w : {static_cast<QWidget*>(intro_), static_cast<QWidget*>(menu_), static_cast<QWidget*>(table_)})
    w->setGeometry(rect());
  // In full screen the layout follows the client area the window got.
  if (startedUp_) LayoutExtras();
  // Window size mode 2 rebuilds the visible screen at the look's full width and height.
  if (settings_.windowSizeMode == 2) {
    const TableLook look = look_->Look();
    if (screen_ == Screen::Menu)
      menu_->Show(settings_, ScaleForMode(2, look.fullWidth, look.fullHeight), ClubFile());
    else if (screen_ == Screen::Table)
      table_->SetLook(look);
  }
}

void MainWindow::Timer1Tick() {
  if (screen_ == Screen::Intro) intro_->Tick();
  if (screen_ == Screen::Menu) menu_->Tick();
}

// Any key release leaves the intro.
void MainWindow::keyReleaseEvent(QKeyEvent* e) {
  if (screen_ == Screen::Intro) {
    LeaveIntro();
    return;
  }
  QWidget::keyReleaseEvent(e);
}

void MainWindow::LeaveIntro() {
  // Both the intro's Left signal and a key reach here, so the guard lets only the first one
  // through.
  if (screen_ != Screen::Intro) return;
  timer1_.stop();
  intro_->hide();
  look_->ApplyWindowSize();
  mRadio_->setEnabled(true);
  radioChat_->LeaveIntro();
  mChat_->setEnabled(true);
  ShowMainMenu();
  timer1_.start();
}

void MainWindow::LayoutExtras() {
  radioChat_->Layout(look_->CurrentScale(), screen_ == Screen::Intro,
                     screen_ == Screen::Menu);
}

void MainWindow::ShowMainMenu() {
  // True when arriving from the intro or the table; the radio and chat get it.
  const bool freshMenu = screen_ != Screen::Menu;
  // The recording is written before the game is abandoned and its session ended.
  movies_->Finish();
  table_->hide();
  table_->AbandonGame();
  EndSession();
  for (QAction* a : {quit_, genCount_, changeName_}) a->setEnabled(false);
  menu_->SetBackground(look_->Packs().menuBackground);
  menu_->Show(settings_, look_->CurrentScale(), ClubFile());
  menu_->show();
  menu_->NewPlayerButton()->setFocus();  // the keyboard starts on "New Player"
  screen_ = Screen::Menu;
  look_->SetWindowColour();
  // OpenTable stopped the tick; the menu needs it again.
  if (!timer1_.isActive()) timer1_.start();
  if (settings_.musicOn) sounds_->PlaySong(true);
  LayoutExtras();
  radioChat_->MenuShown(freshMenu);
  account_->ShowOnMenu();
}

void MainWindow::PlayCue(const QString& name) { sounds_->PlayCue(name); }

void MainWindow::SongTick() {
  // The song repeats for as long as the intro or the menu is up.
  if (settings_.musicOn && screen_ != Screen::Table && !sounds_->SongPlaying()) sounds_->PlaySong(true);
}

void MainWindow::RedrawScreen() {
  if (screen_ == Screen::Menu) {
    menu_->SetBackground(look_->Packs().menuBackground);
    menu_->Show(settings_, look_->CurrentScale(), ClubFile());
  } else if (screen_ == Screen::Table) {
    table_->SetLook(look_->Look());
  }
  LayoutExtras();
}

// Goes through confirm, so every such question uses whatever confirm is set to.
bool MainWindow::Ask(const QString& text) { return confirm(text); }

bool MainWindow::AskInBox(const QString& text) {
  // Every question asked this way is about throwing the game away: a stray
  // Enter (the table's "Ok" is Enter too) must keep it.
  std::unique_ptr<QMessageBox> box(NewQuestionBox(this, text, ValidLanguage(settings_.languageIndex), false));
  // Modal; the box is deleted when this returns.
  return box->exec() == QMessageBox::Yes;
}

void MainWindow::Inform(const QString& text) { QMessageBox::information(this, windowTitle(), text); }

void MainWindow::Notice(const QString& line1, const QString& line2, const QString& line3) {
  ShowNotice(this, settings_, line1, line2, line3);
}

void MainWindow::ChoosePlayer(int seat) {
  // The fifth button is the account's while one is signed in.
  if (seat == 5 && online_ && online_->State() != AccountState::NoAccount && !settings_.multiplayerMode) {
    ShowAccountWindow(true);
    return;
  }
  WelcomeInput input;
  input.seat = seat;
  if (IsMemberSeat(seat)) {
    input.memberLine = menu_->MemberLine(seat);
    // A member line shorter than 33 characters, or with '#' at index 32, is an empty slot: nothing
    // happens, not even the cue.
    if (input.memberLine.size() < 33 || input.memberLine[32] == '#') return;  // an empty slot
  }
  PlayCue("WOpenFo");
  // An empty answer means the welcome was cancelled.
  const std::optional<WelcomeResult> answer = settings_.multiplayerMode ? lanWelcome(input) : welcome(input);
  if (!answer) return;
  ClubPlayer player;
  if (IsMemberSeat(seat)) {
    // A member's record comes from the club file; if it cannot be loaded, the error is shown and
    // no game starts.
    auto loaded = LoadMember(ClubFile(), seat);
    if (!loaded.ok()) {
      Inform(Cp1251Text(loaded.error()));
      return;
    }
    player = loaded.value();
  } else {
    // Any other seat starts with a new player from the nick and password given.
    player = NewClubPlayer(answer->nick, answer->password);
  }
  StartGame(ClubGame(Host(), player, *lan_));
}

void MainWindow::OpenTable() {
  menu_->hide();
  // The table has its own timer for the computer's moves; the menu's
  // animation rests until the menu returns.
  timer1_.stop();
  look_->NewBack();
  table_->SetLook(look_->Look());
  table_->show();
  screen_ = Screen::Table;
  look_->SetWindowColour();
  LayoutExtras();
  table_->GamePacing().cardSpeed = settings_.cardSpeed;
  table_->GamePacing().flyCards = settings_.flyCardsOn;
  table_->GamePacing().soundOn = settings_.soundOn;
  // The song is for the menu; a deal stops it.
  sounds_->PlaySong(false);
}

// Adds the table, the club file and its writability to the shared host; after the top ten writer,
// the table's timeline resumes.
SessionHost MainWindow::Host() {
  SessionHost host;
  static_cast<WindowHost&>(host) = Lend();
  host.table = table_;
  host.clubFile = ClubFile();
  host.clubWritable = clubWritable_;
  host.offerTopTen = [this](int cycleScore) {
    ranking_->ShowTopTenWriter(cycleScore, [this] { openPassport(); }, [this] { table_->ResumeTimeline(); });
  };
  host.openTournament = [this] { OpenTournament(); };
  return host;
}

WindowHost MainWindow::Lend() {
  WindowHost host;
  host.window = this;
  host.settings = &settings_;
  host.programDir = programDir_;
  // A lambda, not a pointer: online_ is still null while the constructor lends hosts, and StartUp
  // creates it later.
  host.online = [this] { return online_; };
  host.cue = [this](const QString& cue) { PlayCue(cue); };
  host.notice = [this](const QString& line1, const QString& line2) { Notice(line1, line2); };
  host.inform = [this](const QString& text) { Inform(text); };
  return host;
}

void MainWindow::StartTournamentGame() {
  // A late queued signal after the tournament stopped starts nothing.
  if (tour_->Playing() == false) return;
  if (TourWindow* window = tourWindows_->Window()) window->close();
  StartGame(std::make_unique<TourSession>(Host(), *tour_));
}

void MainWindow::StartGame(std::unique_ptr<GameSession> session) {
  // The session is set before the table opens, then started and told the table is open.
  session_ = std::move(session);
  OpenTable();
  for (QAction* a : {quit_, genCount_}) a->setEnabled(true);
  // Renaming is offered only when the session has a player who can be renamed.
  changeName_->setEnabled(session_->RenamablePlayer() != nullptr);
  session_->Start();
  session_->Opened();
}

void MainWindow::EndSession() {
  if (!session_) return;
  // session_ is already empty while End runs, so nothing reached during End finds the ending
  // session.
  std::unique_ptr<GameSession> ended = std::move(session_);
  ended->End();
}

void MainWindow::LeaveGameToMenu() {
  if (screen_ != Screen::Table) return;
  PlayCue("WOpenFo");
  if (!Ask(W(WordId::LeaveToMenuQuestion, settings_.languageIndex) + "\n" +
           W(WordId::AllDataLost, settings_.languageIndex)))
    return;
  // The session learns whether a game was still running when the player left.
  if (session_) session_->Leave(table_->GameRunning());
  // A rated game left this way returns the account to signed in, keeping the user.
  if (online_ && online_->State() == AccountState::PlayingRated) online_->SetAccount(online_->User(), AccountState::SignedIn);
  ShowMainMenu();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // Closing asks only while a game is running; a No ignores the event and the window stays.
  if (screen_ == Screen::Table && table_->GameRunning()) {
    PlayCue("WOpenFo");
    if (!Ask(W(WordId::LeaveGameQuestion, settings_.languageIndex) + " " +
             W(WordId::AllDataLost, settings_.languageIndex))) {
      e->ignore();
      return;
    }
    if (session_) session_->Leave(true);
  }
  if (startedUp_) {
    // Settings are written only after a start-up, so a failed start never saves the defaults over
    // the file.
    if (auto saved = SaveSettings(programDir_, settings_); !saved.ok()) Inform(Cp1251Text(saved.error));
  }
  timer1_.stop();
  songTimer_.stop();
  movies_->Finish();
  sounds_->PlaySong(false);
  if (startedUp_) radioChat_->Save();
  e->accept();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* e) {
  // No popup over the intro.
  if (screen_ == Screen::Intro) return;
  // Shown, not run: the table's timers and the game go on while it is open.
  popup_->popup(e->globalPos());
}

void MainWindow::StartRatedGame() {
  RatedGameHooks hooks;
  hooks.cue = [this](const QString& cue) { PlayCue(cue); };
  hooks.ask = [this](const QString& text, std::function<void(bool)> answer) { askLater(text, std::move(answer)); };
  account_->ChargeRatedGame(
      Host(), std::move(hooks), [this](std::unique_ptr<GameSession> session) { StartGame(std::move(session)); },
      [this] {
        // A failed charge redraws the menu only if the menu is still the screen up.
        if (screen_ == Screen::Menu) ShowMainMenu();
      });
}

}  // namespace quarlo
