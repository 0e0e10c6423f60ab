/*
 * Drives the account's windows and its place on the menu through the online session that host_
 * lends. ShowOnMenu sets the account lamp and asks the account service for the record row,
 * ReadFigure fills statistics figures, Show opens the account window, and ChargeRatedGame locks
 * the menu under a wait banner while RatedSession charges the game. Each method that needs the
 * online session returns at once when host_.online() gives null. queue_ and clockReader_ are made
 * on first use, parented to this object and reused afterwards, while charging_ blocks a second
 * charge until the first one answers.
 */
#include "app/account_windows.h"

#include <QDialog>

#include "app/sessions/rated_session.h"
#include "online/online_session.h"
#include "resources/words.h"
#include "ui/design_font.h"
#include "online/web_queue.h"
#include "ui/screen_text.h"
#include "ui/window_dress.h"
#include "windows/account/account_window.h"
#include "windows/account/card_editor.h"
#include "windows/account/passport_window.h"
#include "windows/ranking/statistics_clock.h"

namespace quarlo {

// The wait banner lives on the main window and stays hidden until ChargeRatedGame shows it.
AccountWindows::AccountWindows(WindowHost host, MenuScreen* menu, QObject* parent)
    : QObject(parent), host_(std::move(host)), menu_(menu), waitBanner_(new Banner(host_.window)) {
  waitBanner_->hide();
}

void AccountWindows::ShowOnMenu() {
  OnlineSession* online = host_.online();
  if (!online) return;
  const auto& user = online->User();
  // The lamp takes the account state as an int; with no user the name is an empty string.
  menu_->SetAccount(static_cast<int>(online->State()), user ? Cp1251Text(user->nick) : QString());
  // Without a signed-in user, or in multiplayer mode, the row is cleared and no request goes out.
  if (!user || host_.settings->multiplayerMode) {
    menu_->SetAccountRow({});
    return;
  }
  // The fifth club button shows the account as the service keeps it; the
  // member's row stays when the record cannot be read.
  if (!queue_) queue_ = new WebQueue(online->Transport(), this);
  // A copy of the user goes into the reply handler, so the answer can be checked against whoever
  // is signed in when it arrives.
  const AccountUser account = *user;
  queue_->Send(online->Services().account, ReadGameRecordRequest(account.nick, account.pw),
               [this, online, account](WebResult result) {
                 const auto record = result.ok ? ReadGameRecordReply(result.body) : std::nullopt;
                 const auto& now = online->User();
                 // A failed read, a sign-out or a different nick while the request waited all
                 // clear the row, so a late reply never shows another account's record.
                 if (!record || !now || now->nick != account.nick) {
                   menu_->SetAccountRow({});
                   return;
                 }
                 QString nick = Cp1251Text(account.nick);
                 // Fixed columns: the nick padded to 20, konL in 4, score in 7 and the rating with
                 // two decimals in 10, so a rating of 3.5 shows as "3.50" right-aligned in ten
                 // places.
                 menu_->SetAccountRow(nick.leftJustified(20, ' ') + QString::number(record->konL).rightJustified(4) +
                                      QString::number(record->score).rightJustified(7) +
                                      QString::number(record->rating, 'f', 2).rightJustified(10));
               });
}

void AccountWindows::Show(bool gameUnderWay, std::function<void()> startRated) {
  OnlineSession* online = host_.online();
  if (!online) return;
  host_.cue("WOpenFo");
  Settings& settings = *host_.settings;
  const std::filesystem::path& dir = host_.programDir;
  AccountWindow::Options options;
  // A non-empty startRated marks the window as opened from the account's club button.
  options.ratedEntrance = static_cast<bool>(startRated);
  options.gameUnderWay = gameUnderWay;
  auto* window = new AccountWindow(*online, settings, options, host_.window, DressWindow(dir, settings, kAccountDress));
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The card editor is parented to the account window and deletes itself on close; the window gets
  // it back to keep track of it.
  window->openCardEditor = [online, &settings, dir, window]() -> QDialog* {
    auto* editor = new CardEditor(*online, settings, window, DressWindow(dir, settings, kCardEditorDress));
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
    return editor;
  };
  // startRated runs only if the account is playing for the rating when the window finishes,
  // however the window was closed.
  connect(window, &QDialog::finished, this, [online, startRated = std::move(startRated)] {
    if (startRated && online->State() == AccountState::PlayingRated) startRated();
  });
  window->open();
}

void AccountWindows::ShowPassport() {
  host_.cue("WOpenFo");
  // A stack window run modally: ShowPassport returns only after it closes, and it is destroyed
  // then.
  PassportWindow window(*host_.settings, host_.window, DressWindow(host_.programDir, *host_.settings, kPassportDress));
  window.exec();
}

void AccountWindows::ReadFigure(int item) {
  OnlineSession* online = host_.online();
  if (!online) return;
  if (!clockReader_) clockReader_ = new StatisticsClockReader(online->Transport(), this);
  clockReader_->Read(item, online->Services(), [this, item](std::optional<ClockReading> reading) {
    // A failed read clears that figure.
    if (!reading) return menu_->SetStatisticsFigure(item, std::nullopt);
    // A who of "#" shows as an empty name.
    QString who = Cp1251Text(reading->who == "#" ? std::string() : reading->who);
    // From item 6 upward, the number takes the place of the name.
    if (item >= 6) who = QString::number(reading->number);
    menu_->SetStatisticsFigure(item, ClockNumberText(reading->number), who);
  });
}

void AccountWindows::ChargeRatedGame(SessionHost host, RatedGameHooks hooks,
                                     std::function<void(std::unique_ptr<GameSession>)> start,
                                     std::function<void()> failed) {
  OnlineSession* online = host_.online();
  // When these checks fail, neither start nor failed runs; the caller simply gets no answer.
  if (!online || online->State() != AccountState::PlayingRated || !online->User()) return;
  if (charging_) return;  // a charge is already under way
  // The menu waits for the service: a second click must not start a second
  // charge.
  charging_ = true;
  menu_->setEnabled(false);
  const Settings& settings = *host_.settings;
  // The banner is 350 by 80 with the decor font at a scaled height of 32.
  waitBanner_->Show(W(WordId::PleaseWait, settings.languageIndex), {350, 80},
                    DesignFont(settings.fontDecor, ScaledFontHeight(32, settings.scaleSerif), true), 22);
  RatedSession::Charge(std::move(host), std::move(hooks),
                       [this, online, start = std::move(start), failed = std::move(failed)](
                           std::unique_ptr<GameSession> session) {
                         // Menu and banner are restored before either callback, so both find the
                         // menu usable and free for a new charge.
                         charging_ = false;
                         menu_->setEnabled(true);
                         waitBanner_->hide();
                         if (!session) {
                           host_.notice(W(WordId::CantConnectServer, host_.settings->languageIndex), {});
                           // A charge that fails signs the account out before failed runs.
                           online->SetAccount(std::nullopt, AccountState::NoAccount);
                           return failed();
                         }
                         start(std::move(session));
                       });
}

}  // namespace quarlo
