/*
 * Runs the games chat dialog. It paints ten two-band message slots into an image shown by a label,
 * fills them from the client's asynchronous board read, and sends the typed line through the same
 * client. DrawList is the only path to a redraw: it starts a read, and that read's answer reaches
 * PaintBoard only if no newer read began meanwhile. A repeating 15-second timer reopens what a
 * refresh, a send or a change of order closed: the refresh picture, the edit line and the order
 * box. Closing the dialog stops the timer and marks every message up to the newest as seen.
 */
#include "windows/chat_radio/chat_window.h"

#include <QDate>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTime>

#include "online/account_checks.h"
#include "resources/countries.h"
#include "resources/pictures/pictures.h"
#include "resources/words.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/screen_text.h"

namespace quarlo {

namespace {

constexpr int kWidth = 710;
constexpr int kHeight = 725;
constexpr QRect kListRect{5, 135, 700, 500};
// Height of one message slot: a 25-pixel header band over a 25-pixel text band, so ten slots fill
// the list's 500 pixels.
constexpr int kSlot = 50;

const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);

// Fills r with a vertical gradient from top down to white, then outlines it in frame. The outline
// rectangle is one pixel smaller on the right and bottom because drawRect with a one-pixel pen
// covers one pixel past the width and height.
void Band(QPainter& p, const QRect& r, QColor frame, QColor top) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, Qt::white);
  p.fillRect(r, g);
  p.setPen(frame);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace

ChatWindow::ChatWindow(ChatNewsClient& client, Settings& settings, const WindowDress& dress, QWidget* parent)
    : QDialog(parent), client_(client), settings_(settings) {
  const LanguageIndex lang = ValidLanguage(settings.languageIndex);
  setObjectName(QStringLiteral("TFormChat"));
  setWindowTitle(W(WordId::QovGamesChat, lang));
  SetFixedClient(this, kWidth, kHeight);
  if (dress.look == AuxLook::Purple) PaintPurpleWindow(this, dress.background);
  // The header's height follows the dress look: 90 for Ribbon, 48 for Concise and 64 for any other
  // look. The header is 80 pixels narrower than the dialog, which leaves the corner free for the
  // refresh picture at x 645.
  const int headerHeight = dress.look == AuxLook::Ribbon ? 90 : dress.look == AuxLook::Concise ? 48 : 64;
  auto* header = new DressHeader(dress, QStringLiteral("GCap300"), W(WordId::QovGamesChatTitle, lang),
                                 DesignFont(settings.fontSerif, ScaledFontHeight(36, settings.scaleSerif), true), this);
  header->setGeometry(0, 0, kWidth - 80, headerHeight);

  listLabel_ = new QLabel(this);
  listLabel_->setGeometry(kListRect);

  refresh_ = new QLabel(this);
  refresh_->setGeometry(645, 13, 51, 51);
  refresh_->setCursor(Qt::PointingHandCursor);
  refresh_->setToolTip(W(WordId::QovGamesChat, lang));
  refresh_->installEventFilter(this);
  // The refresh picture is drawn but hidden; the first timer tick, 15 seconds after opening, shows
  // it.
  SetRefreshLook(false, false);
  refresh_->hide();

  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("Edit1"));
  edit_->setMaxLength(static_cast<int>(kChatTextMax));
  edit_->setGeometry(5, 645, 660, 30);
  edit_->setFont(DesignFont(settings.fontSerif, ScaledFontHeight(16, settings.scaleSerif), false));
  connect(edit_, &QLineEdit::returnPressed, this, &ChatWindow::SendMessage);
  send_ = MakeDressedButton(this, QStringLiteral(">"), settings, dress, QRect(675, 645, 30, 30));
  send_->setObjectName(QStringLiteral("Button3"));
  send_->setToolTip(W(WordId::Send, lang));
  connect(send_, &QPushButton::clicked, this, &ChatWindow::SendMessage);

  atBottom_ = new QCheckBox(W(WordId::ChatAtBottom, lang), this);
  atBottom_->setGeometry(5, 682, 400, 20);
  openOnNew_ = new QCheckBox(W(WordId::OpenChatOnNew, lang), this);
  openOnNew_->setGeometry(5, 702, 400, 20);
  atBottom_->setChecked(client_.ChatAtBottom());
  openOnNew_->setChecked(client_.OpenChatOnNew());
  // A change of order is saved at once and the list is redrawn in the new order; the box then
  // stays disabled until the next timer tick.
  connect(atBottom_, &QCheckBox::toggled, this, [this](bool on) {
    client_.SetChatAtBottom(on);
    client_.SaveChatFile();
    DrawList();
    atBottom_->setEnabled(false);
  });
  connect(openOnNew_, &QCheckBox::toggled, this, [this](bool on) {
    client_.SetOpenChatOnNew(on);
    client_.SaveChatFile();
  });

  passport_ = MakeDressedButton(this, W(WordId::Passport, lang), settings, dress, QRect(450, 685, 125, 32));
  passport_->setObjectName(QStringLiteral("Button2"));
  connect(passport_, &QPushButton::clicked, this, [this] {
    emit CueRequested(QStringLiteral("WOpenFo"));
    emit PassportRequested();
  });
  close_ = MakeDressedButton(this, W(WordId::Close, lang), settings, dress, QRect(580, 685, 125, 32));
  close_->setObjectName(QStringLiteral("Button1"));
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);

  // Each tick shows the refresh picture and reopens the order box. It also reopens the edit line,
  // but only if the writer can chat and no send is in flight. So each of these can be used again
  // at most once per tick after it has closed itself.
  timer1_.setInterval(15000);
  connect(&timer1_, &QTimer::timeout, this, [this] {
    refresh_->show();
    EnableEditByWriter();
    atBottom_->setEnabled(true);
  });
  timer1_.start();

  // The default informer shows a box without blocking (open, not exec), and the box deletes itself
  // when closed.
  inform = [this](const QString& text) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  };

  EnableEditByWriter();
  NoticeMissingGraphicsOnShow(this, settings, dress);
  DrawList();
  edit_->setFocus();
}

void ChatWindow::SetAccount(std::function<std::optional<ChatWriter>()> account) {
  account_ = std::move(account);
  // The writer may now come from the account, so the line is opened or closed again.
  EnableEditByWriter();
}

ChatWriter ChatWindow::Writer() const {
  if (account_) {
    // An account source that returns nothing falls back to the passport, just as when no source is
    // set.
    if (std::optional<ChatWriter> signedIn = account_()) return *signedIn;
  }
  return PassportWriter(settings_);
}

void ChatWindow::EnableEditByWriter() {
  // The edit line and the send button stay closed while a send is in flight, even for a known
  // writer. An unknown writer gets the how-to text as placeholder and tooltip; a known one clears
  // both.
  const bool known = Writer().CanChat();
  edit_->setEnabled(known && !sending_);
  send_->setEnabled(known && !sending_);
  const QString how = known ? QString() : W(WordId::ChatHowToWrite, ValidLanguage(settings_.languageIndex));
  edit_->setPlaceholderText(how);
  edit_->setToolTip(how);
}

void ChatWindow::PassportChanged() { EnableEditByWriter(); }

void ChatWindow::SetRefreshLook(bool lit, bool pressed) {
  QPixmap picture(refresh_->size());
  picture.fill(Qt::transparent);
  const QImage image = BuiltInPicture(lit ? QStringLiteral("AdvButG") : QStringLiteral("AdvButR"));
  QPainter p(&picture);
  // Pressed shifts the 51 x 51 picture one pixel down and right inside the transparent pixmap; a
  // missing picture leaves the label transparent.
  if (!image.isNull()) p.drawImage(QRect(QPoint(pressed ? 1 : 0, pressed ? 1 : 0), QSize(51, 51)), image);
  p.end();
  refresh_->setPixmap(picture);
}

bool ChatWindow::eventFilter(QObject* watched, QEvent* event) {
  // Hover lights the picture and a press also shifts it. Only a left-button release that is still
  // inside the label rereads the board, which also hides the picture until the next tick. No event
  // is consumed here: the base filter's answer is returned.
  if (watched == refresh_) {
    switch (event->type()) {
      case QEvent::Enter: SetRefreshLook(true, false); break;
      case QEvent::Leave: SetRefreshLook(false, false); break;
      case QEvent::MouseButtonPress: SetRefreshLook(true, true); break;
      case QEvent::MouseButtonRelease:
        SetRefreshLook(true, false);
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            refresh_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
          DrawList();
          refresh_->hide();
        }
        break;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ChatWindow::PaintSlots(QImage& image) const {
  // Recreates image at the list's 700 x 500 size and paints ten empty slots, a maroon header band
  // over a navy text band. Slot k starts at 50 * (k - 1), so slot 3 starts at y 100.
  image = QImage(kListRect.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  for (int k = 1; k <= 10; ++k) {
    const int y = kSlot * (k - 1);
    Band(p, QRect(0, y, 700, 25), kMaroon, QColor(255, 200, 200));
    Band(p, QRect(0, y + 25, 700, 25), kNavy, QColor(200, 200, 255));
  }
}

void ChatWindow::DrawList() {
  // The empty slots are shown at once, so the list never keeps stale rows while the read is
  // pending.
  PaintSlots(list_);
  listLabel_->setPixmap(QPixmap::fromImage(list_));
  // Only the newest read is drawn: an older answer arriving late is dropped.
  const int generation = ++drawGeneration_;
  // The QPointer turns null if the dialog is destroyed before the read answers, and the callback
  // then does nothing.
  QPointer<ChatWindow> self(this);
  client_.ReadBoard([self, generation](const ChatNewsClient::Board& board) {
    if (!self || generation != self->drawGeneration_) return;
    self->PaintBoard(board);
  });
}

void ChatWindow::PaintBoard(const ChatNewsClient::Board& board) {
  // The slots are repainted first, so rows from an earlier board never show through.
  PaintSlots(list_);
  QPainter p(&list_);
  QFont font = DesignFont(settings_.fontSerif, ScaledFontHeight(16, settings_.scaleSerif), true);
  p.setFont(font);
  const LanguageIndex lang = ValidLanguage(settings_.languageIndex);
  // A board without a value means the read failed, and only the NoConnect line is drawn, in the
  // first slot's band.
  boardShown_ = board.has_value();
  if (!board) {
    p.setPen(Qt::black);
    p.drawText(QRect(0, 4, 700, 25), Qt::AlignHCenter | Qt::AlignTop, W(WordId::NoConnect, lang));
  } else {
    const QImage fresh = BuiltInPicture(QStringLiteral("GNew"));
    // At most ten rows are drawn. A row whose nick is "#" leaves its slot empty.
    for (std::size_t i = 0; i < board->size() && i < 10; ++i) {
      const ScoreRow& row = (*board)[i];
      if (row.nick == "#") continue;
      // ChatSlot maps the row number and the order option to a slot, and the slot gives y; slot 4
      // starts at 50 * 3 = 150.
      const int y = kSlot * (ChatSlot(static_cast<int>(i) + 1, client_.ChatAtBottom()) - 1);
      p.setPen(Qt::red);
      // The header band holds the score with a dot, then a flag if the country and its picture are
      // known, then a face chosen by r07 ("M" gives the man, anything else the woman), then city,
      // r09, r08 and nick. The text band holds r10.
      p.drawText(QRect(5, y + 4, 55, 21), Qt::AlignLeft | Qt::AlignTop, QString::number(row.score) + ".");
      if (const auto country = FindCountry(row.country)) {
        const QImage flag = BuiltInPicture(QString::fromLatin1(country->picture.data(),
                                                               static_cast<qsizetype>(country->picture.size())));
        if (!flag.isNull()) p.drawImage(QRect(60, y + 6, 16, 12), flag);
      }
      const QImage face = BuiltInPicture(row.r07 == "M" ? QStringLiteral("FaceMan16") : QStringLiteral("FaceWoman16"));
      if (!face.isNull()) p.drawImage(QPoint(80, y + 4), face);
      p.setPen(kMaroon);
      p.drawText(QRect(105, y + 4, 540, 21), Qt::AlignLeft | Qt::AlignTop,
                 Cp1251Text(row.city + " : " + ChatShownText(row.r09) + " " + row.r08 + " : " + row.nick));
      p.setPen(kNavy);
      p.drawText(QRect(5, y + 29, 640, 21), Qt::AlignLeft | Qt::AlignTop, Cp1251Text(ChatShownText(row.r10)));
      // The score is compared with the last seen chat number, and a row above it gets the new
      // marker in both bands. With last seen at 120, a row with score 121 is marked and one with
      // 120 is not.
      if (row.score > client_.LastSeenChatNumber() && !fresh.isNull()) {
        p.drawImage(QPoint(650, y + 5), fresh);
        p.drawImage(QPoint(650, y + 30), fresh);
      }
    }
  }
  p.end();
  listLabel_->setPixmap(QPixmap::fromImage(list_));
  emit ListDrawn();
}

void ChatWindow::SendMessage() {
  const QString typed = edit_->text();
  // Both Return and the button arrive here, so these checks stop a second send while the first is
  // pending.
  if (typed.isEmpty() || sending_ || !edit_->isEnabled()) return;
  const QLocale locale = QLocale::system();
  // The stamp takes the system locale's short time and date, converted to CP1251 like the message
  // text, plus the first title entry in English.
  const std::string stamp = ChatStamp(ToCp1251(locale.toString(QTime::currentTime(), QLocale::ShortFormat)),
                                      ToCp1251(locale.toString(QDate::currentDate(), QLocale::ShortFormat)),
                                      std::string(TitleTable(0, kEnglish)));
  // sending_ keeps the line and the button closed until the answer comes, even across timer ticks.
  sending_ = true;
  edit_->setEnabled(false);
  send_->setEnabled(false);
  QPointer<ChatWindow> self(this);
  client_.SendMessage(Writer(), stamp, ToCp1251(typed), [self](std::optional<int> number) {
    if (!self) return;
    self->sending_ = false;
    if (!number) {
      // The text stays for another try.
      self->EnableEditByWriter();
      self->inform(W(WordId::CantSendMessage, ValidLanguage(self->settings_.languageIndex)));
      return;
    }
    // After a successful send the line stays closed until the next timer tick. The refresh picture
    // is hidden because the redraw below already rereads the board.
    self->edit_->clear();
    self->edit_->setEnabled(false);
    self->send_->setEnabled(false);
    self->refresh_->hide();
    // The number returned for the message becomes both the newest and the last seen, so the
    // player's own message is not marked new. The file is saved before the redraw.
    self->client_.SetNewestChatNumber(*number);
    self->client_.SetLastSeenChatNumber(*number);
    self->client_.SaveChatFile();
    self->DrawList();
  });
}

void ChatWindow::done(int result) {
  // Runs for both accept and reject. The timer stops, and every message up to the newest known
  // number counts as seen, so the next open marks only later ones.
  timer1_.stop();
  client_.SetLastSeenChatNumber(client_.NewestChatNumber());
  QDialog::done(result);
}

}  // namespace quarlo
