/*
 * Runs the menu's extras: a radio set, a music player, news and chat sirens, and the chat, radio
 * and news windows. The constructor builds the players and the pictures. Start, given the online
 * session, makes the chat and news client, loads the station list and the music, and starts a
 * ten-second tick whose schedule decides when news and chat are checked again. Layout and
 * ShowNewsChatIndicators place the pictures for the scale and the screen, and one event filter
 * turns mouse releases on them into actions.
 */
#include "app/radio_chat.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include "online/online_session.h"
#include "resources/pictures/pictures.h"
#include "resources/words.h"
#include "windows/chat_radio/chat_window.h"
#include "ui/dialog_look.h"
#include "windows/chat_radio/radio_window.h"
#include "ui/design_font.h"
#include "table/menu_screen.h"
#include "ui/screen_text.h"

namespace quarlo {

// A bold 20-point design font, made smaller by FittedFont until the text fits the width.
QFont ShelfCaptionFont(const QString& text, int width) {
  return FittedFont(DesignFont("Comic Sans MS", 20, true), text, width);
}

namespace {

constexpr QSize kPanel{220, 125};

// A shelf caption ("News", "Chat") in the player's language: coloured
// letters outlined in white, centred in its 72 x 40 box and made smaller
// where a language's word is long.
void DrawShelfCaption(QPainter& p, const QRect& box, const QString& text, QColor colour) {
  // Six pixels of the width are kept back for the 3-pixel white outline on both sides.
  const QFont font = ShelfCaptionFont(text, box.width() - 6);
  QPainterPath path;
  path.addText(0, 0, font, text);
  // The text is added at the origin, then shifted so its bounding box's centre lands on the box's
  // centre, whatever size the fitted font came out.
  path.translate(QRectF(box).center() - path.boundingRect().center());
  p.setRenderHint(QPainter::Antialiasing, true);
  // The outline is stroked first and the fill laid over it, so the coloured letters keep their
  // full shape with white showing around them.
  p.strokePath(path, QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(path, colour);
}

// Pictures start hidden; Layout and ShowNewsChatIndicators decide when they show.
QLabel* NewPicture(QWidget* parent, const QString& hint) {
  auto* label = new QLabel(parent);
  label->setCursor(Qt::PointingHandCursor);
  label->setToolTip(hint);
  label->hide();
  return label;
}

}  // namespace

RadioChat::RadioChat(Host host, QObject* parent) : QObject(parent), host_(std::move(host)) {
  radio_ = new RadioPlayer(host_.audio, host_.programDir, this);
  music_ = new MusicPlayer(host_.audio, this);
  connect(radio_, &RadioPlayer::Changed, this, &RadioChat::DrawRadioPicture);
  // A music change can change whether the player exists, so the layout is redone with the last
  // scale and screens kept by Layout.
  connect(music_, &MusicPlayer::Changed, this, [this] {
    DrawMusicPictures();
    Layout(scale_, introUp_, menuUp_);
  });

  QWidget* menu = host_.menu;
  newsPanel_ = new QLabel(menu);
  newsPanel_->hide();
  newsSiren_ = NewPicture(menu, {});
  chatSiren_ = NewPicture(menu, {});
  // The sirens, the radio set and the player's buttons all go through the one eventFilter, which
  // tells them apart by pointer.
  for (QLabel* siren : {newsSiren_, chatSiren_}) siren->installEventFilter(this);
  newsMovie_ = new QMovie(BuiltInPicturePath(QStringLiteral("GSirenaB")), QByteArray(), this);
  chatMovie_ = new QMovie(BuiltInPicturePath(QStringLiteral("GSirenaR")), QByteArray(), this);
  newsSiren_->setMovie(newsMovie_);
  chatSiren_->setMovie(chatMovie_);
  radioPicture_ = NewPicture(menu, {});
  radioPicture_->installEventFilter(this);
  // The player's buttons are children of the main window rather than the menu, since Layout shows
  // them on every screen but the intro.
  mpPlay_ = NewPicture(host_.window, {});
  mpNext_ = NewPicture(host_.window, {});
  mpVolume_ = NewPicture(host_.window, {});
  for (QLabel* l : {mpPlay_, mpNext_, mpVolume_}) l->installEventFilter(this);
  DrawMusicPictures();

  // Ticks with the calendar: every ten seconds for the whole run.
  tick_.setInterval(10000);
  connect(&tick_, &QTimer::timeout, this, &RadioChat::Tick);
}

RadioChat::~RadioChat() = default;

// Until Start runs, `client_` and `online_` are null, so the news and chat checks, OpenNews,
// OpenChat and ReloadRadio do nothing.
void RadioChat::Start(OnlineSession& online) {
  online_ = &online;
  client_ = new ChatNewsClient(online.Transport(), online.SharedFolder(),
                               {[this] { return online_->Services().ranking; },
                                [this] { return online_->Addresses().news; }, [this] { return SignedInUser(); }},
                               this);
  ReloadRadio();
  music_->Build(online.Transport(), online.Addresses().music);
  tick_.start();
}

// A user only when the state is not NoAccount; even then it is empty if the session has no user.
std::optional<AccountUser> RadioChat::SignedInUser() const {
  if (!online_ || online_->State() == AccountState::NoAccount) return std::nullopt;
  return online_->User();
}

void RadioChat::ReloadRadio() {
  if (!online_) return;
  radio_->Load(host_.settings->radioListFromServerFirst, online_->Transport(),
               online_->Addresses().downloads + std::string(kStationListFileName));
}

// When the radio is usable and switched on, it replaces the song on leaving the intro: the song
// stops, musicOn is cleared in the settings, and the radio starts.
void RadioChat::LeaveIntro() {
  introUp_ = false;
  if (!radio_->State().canUse || !radio_->State().enabled) return;
  if (host_.stopSong) host_.stopSong();
  host_.settings->musicOn = false;
  radio_->Start();
}

// Only a fresh showing of the menu, once a client exists, asks the services again; otherwise the
// sirens are redrawn from the last flags.
void RadioChat::MenuShown(bool fresh) {
  menuUp_ = true;
  if (!fresh || !client_) {
    ShowNewsChatIndicators(newsFlag_, newChatFlag_);
    return;
  }
  RunCheckNews();
  RunCheckChat(false);
}

void RadioChat::RunCheckNews() {
  if (!client_) return;
  client_->CheckNews([this](bool news) {
    newsFlag_ = news;
    ShowNewsChatIndicators(newsFlag_, newChatFlag_);
    emit FlagsChanged();
  });
}

// Scheduled checks also play a cue on new chat. During a game they open the chat window when the
// client says new messages should open it and none is open. Checks made when the menu is shown
// only update the flags.
void RadioChat::RunCheckChat(bool fromSchedule) {
  if (!client_) return;
  client_->CheckChat([this, fromSchedule](bool chat) {
    newChatFlag_ = chat;
    if (host_.menuShown()) ShowNewsChatIndicators(newsFlag_, newChatFlag_);
    if (fromSchedule) {
      if (chat) host_.playCue(QStringLiteral("WToMenK"));
      if (host_.gameRunning() && client_->OpenChatOnNew() && chat && !chatWindow_) OpenChat();
    }
    emit FlagsChanged();
  });
}

// The schedule decides from both flags and whether the menu is shown which checks are due on this
// tick.
void RadioChat::Tick() {
  const NewsChatSchedule::Due due = schedule_.Tick(newsFlag_, newChatFlag_, host_.menuShown());
  if (due.news) RunCheckNews();
  if (due.chat) RunCheckChat(true);
}

void RadioChat::ShowNewsChatIndicators(bool news, bool chat) {
  menuUp_ = host_.menuShown();
  const LanguageIndex lang = ValidLanguage(host_.settings->languageIndex);
  newsSiren_->setToolTip(W(WordId::QovNews, lang));
  chatSiren_->setToolTip(W(WordId::QovChat, lang));
  // Uses the same 1.6 threshold as the radio set in Layout. At that scale or above, the sirens sit
  // on a drawn shelf with captions; below it they are two bare sirens beside "New Player".
  const bool large = scale_.card >= 1.6;
  QWidget* menu = host_.menu;
  // Right of "New Player", below the club list: the one corner of the
  // menu that no button or animation takes at any size.
  const QRect newPlayer = host_.menu->NewPlayerButton()->geometry();
  // Large: the panel's centre is 8 px plus half its width right of the button, with the panel's
  // top level with the button's top. A button whose right edge is 400 and top is 300 gives (518,
  // 362). Small: 50 px right of the button, at its vertical centre.
  const QPoint point = large ? QPoint(newPlayer.right() + 8 + kPanel.width() / 2, newPlayer.top() + kPanel.height() / 2)
                             : QPoint(newPlayer.right() + 50, newPlayer.center().y());
  auto animate = [](QLabel* siren, QMovie* movie, bool on) {
    if (on) {
      movie->start();
    } else {
      movie->stop();
      movie->jumpToFrame(0);
    }
    (void)siren;
  };
  // Small: the sirens go back onto the menu. The chat siren's left edge sits 5 px right of the
  // point and the news siren 40 px left of it, each shown only while its flag is set and the menu
  // is up.
  if (!large) {
    newsPanel_->hide();
    for (QLabel* siren : {newsSiren_, chatSiren_}) siren->setParent(menu);
    chatSiren_->setGeometry(point.x() - 15 + 20, point.y() - 16, 30, 33);
    newsSiren_->setGeometry(chatSiren_->x() - 40, chatSiren_->y(), 30, 33);
    newsSiren_->setVisible(news && menuUp_);
    chatSiren_->setVisible(chat && menuUp_);
  } else {
    QImage panel(kPanel, QImage::Format_ARGB32_Premultiplied);
    panel.fill(Qt::transparent);
    QPainter p(&panel);
    p.drawImage(QPoint(0, 71), BuiltInPicture(QStringLiteral("GPolkaNw")));
    DrawShelfCaption(p, QRect(30, 20, 72, 40), W(WordId::News, lang), QColor(0x20, 0x50, 0xC0));
    DrawShelfCaption(p, QRect(107, 22, 72, 40), W(WordId::Chat, lang), QColor(0xC0, 0x20, 0x20));
    p.end();
    newsPanel_->setPixmap(QPixmap::fromImage(panel));
    newsPanel_->setGeometry(QRect(QPoint(point.x() - kPanel.width() / 2, point.y() - kPanel.height() / 2), kPanel));
    // Large: the sirens move onto the panel and stay shown; only the panel follows the menu, and
    // the flags decide only whether each siren animates.
    for (QLabel* siren : {newsSiren_, chatSiren_}) siren->setParent(newsPanel_);
    newsSiren_->setGeometry(50, 55, 30, 33);
    chatSiren_->setGeometry(140, 55, 30, 33);
    newsSiren_->show();
    chatSiren_->show();
    newsPanel_->setVisible(menuUp_);
  }
  // A cleared flag stops the movie on its first frame, so an idle siren rests on a fixed picture.
  animate(newsSiren_, newsMovie_, news);
  animate(chatSiren_, chatMovie_, chat);
}

// Scale and screens are remembered so later redraws, such as after a music change, reuse them.
void RadioChat::Layout(const Scale& scale, bool intro, bool menu) {
  scale_ = scale;
  introUp_ = intro;
  menuUp_ = menu;
  // The radio set stands left of "New Player", below the club list,
  // mirroring the sirens' shelf.
  const bool radioShown = menu && scale.card >= 1.6;
  if (radioShown) {
    const QRect newPlayer = host_.menu->NewPlayerButton()->geometry();
    radioPicture_->setGeometry(newPlayer.left() - 8 - kPanel.width(), newPlayer.top(), kPanel.width(),
                               kPanel.height());
    DrawRadioPicture();
  }
  radioPicture_->setVisible(radioShown);
  ShowNewsChatIndicators(newsFlag_, newChatFlag_);

  // The player needs a built music player, a scale of at least 1.5 and a screen other than the
  // intro. The buttons are raised so widgets of the menu or table do not cover them.
  const bool player = music_->Created() && scale.card >= 1.5 && !intro;
  // The buttons sit 8 px above the bottom edge: play at x 8, next at 42, and the 60-wide volume at
  // 76.
  const int bottom = host_.window->height() - 8;
  mpPlay_->setGeometry(8, bottom - 30, 30, 30);
  mpNext_->setGeometry(42, bottom - 30, 30, 30);
  mpVolume_->setGeometry(76, bottom - 30, 60, 30);
  for (QLabel* l : {mpPlay_, mpNext_, mpVolume_}) {
    l->setVisible(player);
    if (player) l->raise();
  }
}

void RadioChat::DrawRadioPicture() {
  const TRadio& r = radio_->State();
  QImage picture(kPanel, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.drawImage(QPoint(0, 71), BuiltInPicture(QStringLiteral("GPolkaNw")));
  p.drawImage(QPoint(35, 0), BuiltInPicture(QStringLiteral("GRadioA")));
  // The lamp shows three states: radio unusable, switched on, or switched off.
  const QString lamp = !r.canUse ? QStringLiteral("GRadioB") : r.enabled ? QStringLiteral("GRadioG") : QStringLiteral("GRadioR");
  p.drawImage(QPoint(180, 52), BuiltInPicture(lamp));
  p.end();
  radioPicture_->setPixmap(QPixmap::fromImage(picture));
  radioPicture_->setToolTip(W(WordId::QovInternetRadio, ValidLanguage(host_.settings->languageIndex)) + ": " +
                            Cp1251Text(r.name));
}

void RadioChat::DrawMusicPictures() {
  mpPlay_->setPixmap(QPixmap::fromImage(BuiltInPicture(music_->Playing() ? QStringLiteral("MP_Pause")
                                                                          : QStringLiteral("MP_Play"))));
  mpNext_->setPixmap(QPixmap::fromImage(BuiltInPicture(QStringLiteral("MP_Next"))));
  mpVolume_->setPixmap(QPixmap::fromImage(BuiltInPicture(QStringLiteral("MP_Volume"))));
  mpPlay_->setToolTip(music_->Hint());
  mpVolume_->setToolTip(QString::number(music_->Volume()) + " %");
}

// Only mouse releases are handled here; every other event passes on. On the radio set, left
// toggles it and right opens its window, and a release with any other button is still taken. The
// volume click gets the x position within its picture.
bool RadioChat::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return QObject::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  const bool left = mouse->button() == Qt::LeftButton;
  if (watched == newsSiren_ && left) {
    OpenNews();
  } else if (watched == chatSiren_ && left) {
    OpenChat();
  } else if (watched == radioPicture_) {
    if (left) ToggleRadio();
    if (mouse->button() == Qt::RightButton) OpenRadio();
  } else if (watched == mpPlay_ && left) {
    music_->PlayPause();
  } else if (watched == mpNext_ && left) {
    music_->Next();
  } else if (watched == mpVolume_ && left) {
    music_->VolumeClick(mouse->position().toPoint().x());
  } else {
    return QObject::eventFilter(watched, event);
  }
  return true;
}

// The news opens in the desktop's browser at the address the client gives. The flag is cleared so
// the news siren stops.
void RadioChat::OpenNews() {
  if (!client_) return;
  const std::string address = client_->OpenNews();
  host_.playCue(QStringLiteral("WOpenFo"));
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
  newsFlag_ = false;
  ShowNewsChatIndicators(false, newChatFlag_);
}

// The cue plays even when nothing opens. There is at most one chat window, a paused chat service
// gets a notice instead, and the chat file is saved before the window opens.
void RadioChat::OpenChat() {
  host_.playCue(QStringLiteral("WOpenFo"));
  if (!client_ || chatWindow_) return;
  const LanguageIndex lang = ValidLanguage(host_.settings->languageIndex);
  if (online_->Services().chatPaused) {
    host_.notice(W(WordId::ChatUnavailable, lang));
    return;
  }
  client_->SaveChatFile();
  if (host_.menuShown()) ShowNewsChatIndicators(newsFlag_, false);
  auto* window = new ChatWindow(*client_, *host_.settings,
                                DressWindow(host_.programDir, *host_.settings, kChatDress), host_.window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  chatWindow_ = window;
  window->SetAccount([this]() -> std::optional<ChatWriter> {
    if (!online_ || online_->State() == AccountState::NoAccount || !online_->User()) return std::nullopt;
    return AccountWriter(*online_->User());
  });
  connect(window, &ChatWindow::CueRequested, this, [this](const QString& cue) { host_.playCue(cue); });
  connect(window, &ChatWindow::PassportRequested, this, [this, window] {
    // The passport editor may answer after the chat window has closed and deleted itself; the
    // QPointer is then null and nothing is refreshed.
    QPointer<ChatWindow> open(window);
    host_.editPassport([open] {
      if (open) open->PassportChanged();
    });
  });
  // However the chat window closes, the new-chat flag is cleared.
  connect(window, &QDialog::finished, this, [this] {
    newChatFlag_ = false;
    if (host_.menuShown()) ShowNewsChatIndicators(newsFlag_, false);
  });
  window->open();
}

// The notice names both files the radio needs: the station list and the radio pack.
void RadioChat::RadioUnavailable() {
  host_.notice("Can`t find " + QString::fromLatin1(kStationListFileName.data(), kStationListFileName.size()) + " + " +
               QString::fromLatin1(kRadioPackFile.data(), kRadioPackFile.size()));
}

void RadioChat::ToggleRadio() {
  if (!radio_->State().canUse) {
    RadioUnavailable();
    return;
  }
  radio_->SetEnabled(!radio_->State().enabled);
}

// The radio window opens only for a usable radio, and only when none is already open.
void RadioChat::OpenRadio() {
  if (!radio_->State().canUse) {
    RadioUnavailable();
    return;
  }
  if (radioWindow_) return;
  auto* window = new RadioWindow(*radio_, host_.programDir, *host_.settings,
                                 DressWindow(host_.programDir, *host_.settings, kRadioDress), host_.window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  radioWindow_ = window;
  window->open();
}

// The player saves the radio's own state.
void RadioChat::Save() { radio_->Save(); }

}  // namespace quarlo
