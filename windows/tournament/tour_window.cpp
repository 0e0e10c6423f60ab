/*
 * Runs the tournament lobby: a seat button for each table and seat, the server's status picture
 * and message, and the player's results in a grid or, in the Purple design, a drawn picture. Every
 * service call goes through Request, which drops answers once the window is gone. timer1_ re-reads
 * the tables and the player's standing every kRefreshMs, while timer2_ checks each second for a
 * link error. RefreshTables reads the tables and then the server info, and ApplyTables turns both
 * into button captions. A seat is recorded in held_ only after the service confirms it, and while
 * held_.table is nonzero the window refuses to close; GameReady clears it and accepts.
 */
#include "windows/tournament/tour_window.h"

#include <QCloseEvent>
#include <algorithm>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>

#include "windows/ranking/ranking_access.h"
#include "online/reply_reader.h"
#include "records/cp1251.h"
#include "resources/pictures/pictures.h"
#include "ui/notice_window.h"
#include "ui/screen_text.h"

namespace quarlo {
namespace {

constexpr int kRowTop = 150;
constexpr int kRowStep = 35;
constexpr int kRowHeight = 30;
constexpr int kHeaderHeight = 56;
constexpr int kPictureRowStep = 43;

// Takes the font by value, so the caller's font is left unchanged and a resized copy is returned.
QFont Sized(QFont f, int pixels) {
  f.setPixelSize(pixels);
  return f;
}

}  // namespace

TourResultsPicture::TourResultsPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Image1"));
}

void TourResultsPicture::SetLines(const QStringList& labels, const QStringList& values) {
  labels_ = labels;
  values_ = values;
  update();
}

void TourResultsPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  // Values end at x 310 or 4 pixels inside the right edge, whichever is smaller. With the Purple
  // width of 325, a value box spans x 120..310, which is 190 pixels.
  const int valueRight = std::min(310, width() - 4);
  for (int r = 0; r < labels_.size(); ++r) {
    const QRect row(0, r * kPictureRowStep, width(), kPictureRowStep);
    p.setPen(kPurpleText);
    p.drawText(row.adjusted(7, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, labels_[r]);
    // A long value (a city, a nick) is cut at the label's end rather than
    // drawn over it.
    if (r < values_.size()) {
      p.setPen(kPurpleValue);
      const QRect value(row.left() + 120, row.top(), valueRight - 120, row.height());
      p.drawText(value, Qt::AlignRight | Qt::AlignVCenter,
                 p.fontMetrics().elidedText(values_[r], Qt::ElideRight, value.width()));
    }
  }
}

TourWindow::TourWindow(OnlineSession& online, TourSeatLink& game, const Settings& settings, QWidget* parent,
                       const WindowDress& dress)
    : QDialog(parent), online_(online), game_(game), settings_(settings) {
  setObjectName(QStringLiteral("TFTour"));
  purple_ = FrameRankingWindow(this, W(WordId::WorldOnlineTournament, settings_.languageIndex),
                               QStringLiteral("GCap550"), 30, settings_, dress, QSize(940, 550), kHeaderHeight);
  notice = [this](const QString& text) { ShowNotice(this, settings_, text); };
  // Everything below lies over the header band, the server picture included.
  auto button = [this, &dress](const QString& text, const QRect& r, int pixels) {
    return MakeDressedButton(this, text, settings_, dress, r, pixels);
  };

  labelWe_ = new QLabel(this);
  labelWe_->setObjectName(QStringLiteral("LabelWe"));
  labelWe_->setGeometry(10, 60, 580, 80);
  labelWe_->setAlignment(Qt::AlignCenter);
  labelWe_->setWordWrap(true);
  image3_ = new QLabel(this);
  image3_->setObjectName(QStringLiteral("Image3"));
  // The server's on/off picture sits at the right end of the header band.
  image3_->setGeometry(880, 4, 48, 48);
  image3_->setAlignment(Qt::AlignCenter);
  labelPl_ = new QLabel(W(WordId::MyResults, settings_.languageIndex), this);
  labelPl_->setObjectName(QStringLiteral("LabelPl"));
  labelPl_->setGeometry(620, 110, 300, 30);
  labelPl_->setAlignment(Qt::AlignCenter);
  labelPl_->setFont(Sized(labelPl_->font(), 20));
  results_ = new QTableWidget(6, 2, this);
  results_->setObjectName(QStringLiteral("SG"));
  // The grid is tall enough for its six 35-pixel rows plus a small frame.
  results_->setGeometry(620, 150, 298, 6 * 35 + 4);
  results_->horizontalHeader()->hide();
  results_->verticalHeader()->hide();
  results_->horizontalHeader()->setDefaultSectionSize(147);
  results_->verticalHeader()->setDefaultSectionSize(35);
  results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  results_->setFocusPolicy(Qt::NoFocus);
  results_->setToolTip(W(WordId::NumberGames, settings_.languageIndex) + " 1");
  // In the Purple design the grid is hidden but ShowResults still fills it, so it and the picture
  // hold the same lines.
  if (purple_) {
    results_->hide();
    image1_ = new TourResultsPicture(this);
    image1_->setGeometry(605, 150, 325, 6 * kPictureRowStep);
    image1_->setFont(Sized(font(), 18));
    image1_->setToolTip(W(WordId::NumberGames, settings_.languageIndex) + " 1");
  }

  const QString rules = W(WordId::NoOptions, settings_.languageIndex);
  // Row n's top is 150 + (n-1)*35; for example, table 3 starts at 220. seats_ is indexed by the
  // real table and seat numbers, leaving index 0 unused. Seats start disabled with "server off"
  // until the first ApplyTables decides them.
  for (int n = 1; n <= kTournamentTables; ++n) {
    const int top = kRowTop + (n - 1) * kRowStep;
    ThemedButton* label =
        button(W(WordId::Table, settings_.languageIndex) + QStringLiteral(" \u2116 ") + QString::number(n),
               QRect(10, top, 100, kRowHeight), 14);
    label->setEnabled(false);
    label->setToolTip(rules);
    for (int s = 1; s <= 2; ++s) {
      ThemedButton* b =
          button(W(WordId::ServerOff, settings_.languageIndex), QRect(s == 1 ? 115 : 355, top, 235, kRowHeight), 14);
      b->setObjectName(QStringLiteral("Seat%1_%2").arg(n).arg(s));
      b->setToolTip(rules);
      b->setEnabled(false);
      connect(b, &QPushButton::clicked, this, [this, n, s] { SeatClicked(n, s); });
      seats_[static_cast<std::size_t>(n)][static_cast<std::size_t>(s)] = b;
    }
  }
  buttonUp_ = button(W(WordId::Refresh, settings_.languageIndex), QRect(8, 500, 280, 45), 18);
  buttonUp_->setObjectName(QStringLiteral("ButtonUp"));
  buttonUp_->setToolTip(W(WordId::NumberGames, settings_.languageIndex) + " 1");
  buttonOk_ = button(W(WordId::Close, settings_.languageIndex), QRect(333, 500, 280, 45), 18);
  buttonOk_->setObjectName(QStringLiteral("ButtonOk"));
  buttonTop_ = button(W(WordId::Top10, settings_.languageIndex), QRect(650, 500, 280, 45), 18);
  buttonTop_->setObjectName(QStringLiteral("ButtonTop"));
  connect(buttonUp_, &QPushButton::clicked, this, &TourWindow::Refresh);
  connect(buttonOk_, &QPushButton::clicked, this, &TourWindow::close);
  // The signal carries own_ as it stands at the click, with the latest standing read.
  connect(buttonTop_, &QPushButton::clicked, this, [this] { emit TopTenRequested(own_); });

  // A socket failure while a seat is held is taken up by the next tick of
  // Timer2, outside the socket's own event.
  connect(&game_, &TourSeatLink::ConnectionError, this, [this] { errorPending_ = true; });
  connect(&game_, &TourSeatLink::GameReady, this, [this] {
    // The game has begun: the seat is no longer the window's to hold.
    held_ = {};
    timer1_.stop();
    timer2_.stop();
    accept();
  });
  timer1_.setInterval(kRefreshMs);
  connect(&timer1_, &QTimer::timeout, this, &TourWindow::Refresh);
  timer2_.setInterval(1000);
  connect(&timer2_, &QTimer::timeout, this, &TourWindow::ConnectionErrorTick);

  // Opening: the tables, then the player's record and results.
  held_ = {};
  errorPending_ = false;
  RefreshTables();
  timer1_.start();
  timer2_.start();
  ReadOwnRecord();
}

TourWindow::~TourWindow() = default;

void TourWindow::Request(const ServiceRequest& request, std::function<void(bool, const std::string&)> done) {
  QPointer<TourWindow> self(this);
  // done runs only while the window exists. A failed call arrives as ok false rather than being
  // skipped.
  Send(online_.Transport(), online_.Addresses().tournament, request, [self, done = std::move(done)](WebResult r) {
    if (self) done(r.ok, r.body);
  });
}

std::string TourWindow::OwnPw() const {
  const auto& user = online_.User();
  // With no signed-in user, the seat requests carry an empty password.
  return user ? user->pw : std::string();
}

// own_ is rebuilt from the signed-in account and then completed from the service: standing first,
// then the IP address. The results appear only after the IP answer, whether or not it succeeded.
void TourWindow::ReadOwnRecord() {
  own_ = TourPlayer{};
  if (const auto& user = online_.User()) {
    own_.nick = user->nick;
    own_.country = user->country1;
    own_.city = user->city;
    own_.sex = user->sex;
  }
  own_.ip.clear();
  Request(TourStandingRequest(own_.nick), [this](bool ok, const std::string& body) {
    if (ok) {
      if (const auto s = ReadTourStandingReply(body)) {
        own_.score = s->score;
        own_.kon = s->kon;
        own_.rating = s->rating;
      }
    }
    QPointer<TourWindow> self(this);
    Download(online_.Transport(), online_.Addresses().getIp, [self](WebResult r) {
      if (!self) return;
      // A failed IP lookup leaves own_.ip empty. That empty value is later compared when someone
      // tries to take a table's second seat.
      QString ip = r.ok ? QString::fromLatin1(r.body.data(), static_cast<int>(r.body.size())).trimmed() : QString();
      self->own_.ip = ip.toStdString();
      self->ShowResults({});
    });
  });
}

// An empty `known` means the place is asked for by score ('s'). If that request fails, the place
// line shows the no-connection text instead.
void TourWindow::ShowResults(const QString& known) {
  auto fill = [this](const QString& place) {
    const QStringList labels = {
        W(WordId::Nick, settings_.languageIndex),      W(WordId::YourScore, settings_.languageIndex),
        W(WordId::YourPlace, settings_.languageIndex), W(WordId::Rating, settings_.languageIndex),
        W(WordId::Game, settings_.languageIndex),      W(WordId::City, settings_.languageIndex)};
    const QStringList values = {Cp1251Text(own_.nick), QString::number(own_.score), place,
                                QString::number(own_.rating), QString::number(own_.kon), Cp1251Text(own_.city)};
    // Each fill puts new items into all twelve cells, replacing the previous ones.
    for (int r = 0; r < 6; ++r) {
      results_->setItem(r, 0, new QTableWidgetItem(labels[r]));
      results_->setItem(r, 1, new QTableWidgetItem(values[r]));
    }
    if (image1_) image1_->SetLines(labels, values);
  };
  if (!known.isEmpty()) return fill(known);
  Request(TourPlaceRequest('s', own_.score), [fill, this](bool ok, const std::string& body) {
    const auto place = ok ? ReplyNumber(body) : std::nullopt;
    fill(place ? QString::number(*place) : W(WordId::NoConnect, settings_.languageIndex));
  });
}

void TourWindow::Refresh() {
  RefreshTables();
  // The standing is re-read only for a real nick; an empty nick or "X" refreshes the tables alone.
  if (!own_.nick.empty() && own_.nick != "X") {
    Request(TourStandingRequest(own_.nick), [this](bool ok, const std::string& body) {
      if (ok)
        if (const auto s = ReadTourStandingReply(body)) {
          own_.score = s->score;
          own_.kon = s->kon;
          own_.rating = s->rating;
        }
      ShowResults({});
    });
  }
}

void TourWindow::RefreshTables() {
  // A refresh still waiting for its answers is not asked again.
  if (refreshing_) return;
  refreshing_ = true;
  Request(ReadTablesRequest(), [this](bool tablesOk, const std::string& tablesBody) {
    // A failed table read resets every table to its default value rather than keeping stale seats.
    tables_ = tablesOk ? ReadTablesReply(tablesBody) : std::array<TourTable, kTournamentTables + 1>{};
    Request(ServerInfoRequest(), [this, tablesOk](bool infoOk, const std::string& infoBody) {
      std::optional<TourServerInfo> info = infoOk ? ReadServerInfoReply(infoBody) : std::nullopt;
      info_ = info.value_or(TourServerInfo{});
      refreshing_ = false;
      ApplyTables(tablesOk, info.has_value());
    });
  });
}

void TourWindow::ApplyTables(bool tablesOk, bool infoOk) {
  // The relay's address and ports come from table 1. Table n's port is basePort_ + n; for example,
  // if table 1 lists port 5001, the base is 5000 and table 4 uses 5004.
  serverAddress_ = tables_[1].ip;
  basePort_ = tables_[1].port - 1;
  // The server counts as up only when both reads succeeded and the info says 'Y'.
  serverUp_ = tablesOk && infoOk && info_.on == 'Y';
  if (!serverUp_ && held_.table != 0) {
    // The server went away under a held seat: free it on the service, once.
    Request(SetSeatRequest(held_.table, held_.seat, 0, ClearedTourPlayer('X'), OwnPw()), [](bool, const std::string&) {});
    held_ = {};
    game_.Drop();
  }
  for (int n = 1; n <= kTournamentTables; ++n)
    for (int s = 1; s <= 2; ++s) {
      const SeatButton b = SeatButtonFor(tables_[static_cast<std::size_t>(n)], n, s, held_, serverUp_);
      ThemedButton* button = SeatButtonAt(n, s);
      switch (b.caption) {
        case SeatCaption::LogOff:
          button->setText(W(WordId::LogOff, settings_.languageIndex));
          break;
        case SeatCaption::Holder: button->setText(Cp1251Text(b.holder)); break;
        case SeatCaption::TakeThePlaceOf:
          button->setText(W(WordId::TakeThePlaceOf, settings_.languageIndex));
          break;
        case SeatCaption::Free:
          button->setText(W(WordId::Free, settings_.languageIndex));
          break;
        case SeatCaption::ServerOff:
          button->setText(W(WordId::ServerOff, settings_.languageIndex));
          break;
      }
      button->setEnabled(b.enabled);
      button->SetLight(b.enabled ? 0 : 50);
    }
  // The status picture follows info_.on alone, even when the table read failed. If the picture is
  // missing, the words "on" or "off" are shown instead.
  const bool on = info_.on == 'Y';
  const QString picture = on ? QStringLiteral("GTourOn") : QStringLiteral("GTourOff");
  const QImage image = BuiltInPicture(picture);
  if (!image.isNull()) {
    image3_->setPixmap(QPixmap::fromImage(image.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  } else {
    image3_->setText(on ? W(WordId::On, settings_.languageIndex) : W(WordId::Off, settings_.languageIndex));
  }
  image3_->setToolTip(W(on ? WordId::ServerOn : WordId::ServerOff, settings_.languageIndex));
  const QString text = infoOk ? Cp1251Text(info_.text) : W(WordId::NoConnect, settings_.languageIndex);
  labelWe_->setText(text);
  // The message's font shrinks with its length: over 54 characters gives 20 px, 40..54 gives 24
  // px, and anything shorter gives 28 px. For example, a 45-character message is drawn at 24 px.
  labelWe_->setFont(Sized(labelWe_->font(), text.size() > 54 ? 20 : text.size() > 39 ? 24 : 28));
  UpdateButtons();
}

void TourWindow::UpdateButtons() {
  // Refresh, Close and Top 10 are disabled only while a seat is held and the server is on.
  const bool free = !(held_.table != 0 && info_.on == 'Y');
  for (ThemedButton* b : {buttonUp_, buttonOk_, buttonTop_}) b->setEnabled(free);
}

void TourWindow::SeatClicked(int table, int seat) {
  // Clicking the seat the player already holds asks to leave it with code 2. On any failure the
  // cue plays and the seat stays held.
  if (held_.table == table && held_.seat == seat) {
    Request(SetSeatRequest(table, seat, 2, ClearedTourPlayer('X'), OwnPw()), [this](bool ok, const std::string& body) {
      if (!ok || ReadSetSeatReply(body) != SeatOutcome::Done) {
        emit CueRequested(QStringLiteral("WWrongs"));
        return;
      }
      held_ = {};
      game_.LeaveSeat();
      RefreshTables();
    });
    return;
  }
  // While one seat is held, clicks on any other seat do nothing.
  if (held_.table != 0) return;
  if (seat == 2) {
    // Before taking seat 2, the occupant of seat 1 is read and its address compared with the
    // player's own. A failed read compares against an empty player.
    Request(ReadSeatRequest(table, 1), [this, table](bool ok, const std::string& body) {
      const TourPlayer first = ok ? ReadSeatReply(body) : TourPlayer{};
      if (SameAddressRefused(first.ip, own_.ip, serverAddress_)) {
        notice(W(WordId::TableTakenByYourIp, settings_.languageIndex));
        return;
      }
      TakeSeat(table, 2);
    });
    return;
  }
  TakeSeat(table, seat);
}

void TourWindow::TakeSeat(int table, int seat) {
  Request(SetSeatRequest(table, seat, 1, own_, OwnPw()), [this, table, seat](bool ok, const std::string& body) {
    // A negative basePort_ means no usable port is known yet, either the initial -1 or table 1
    // listing port 0. Such a seat is treated as a failure.
    if (!ok || ReadSetSeatReply(body) != SeatOutcome::Done || basePort_ < 0) {
      emit CueRequested(QStringLiteral("WWrongs"));
      RefreshTables();
      return;
    }
    held_ = {table, seat};
    // The link opens to basePort_ + table with own_ as it stood before the game.
    game_.Connect(Cp1251Text(serverAddress_), static_cast<quint16>(basePort_ + table), table, seat, own_);
    RefreshTables();
  });
}

// Runs from the timer rather than from the link's signal, so the box and the clean-up happen
// outside the socket's own event. The box is opened without blocking and deletes itself when
// closed.
void TourWindow::ConnectionErrorTick() {
  if (!errorPending_) return;
  errorPending_ = false;
  auto* box = new QMessageBox(QMessageBox::NoIcon, windowTitle(),
                              W(WordId::ServerConnectionError, settings_.languageIndex), QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  if (held_.table != 0) {
    const HeldSeat was = held_;
    // Frees the held seat with a player cleared by 'M'. A player who held seat 1 also frees seat
    // 2, and the answers are ignored.
    Request(SetSeatRequest(was.table, was.seat, 0, ClearedTourPlayer('M'), OwnPw()), [](bool, const std::string&) {});
    if (was.seat == 1)
      Request(SetSeatRequest(was.table, 2, 0, ClearedTourPlayer('M'), OwnPw()), [](bool, const std::string&) {});
  }
  // held_ is cleared and the link dropped even when no seat was held.
  held_ = {};
  game_.Drop();
  RefreshTables();
}

void TourWindow::closeEvent(QCloseEvent* e) {
  // Closing is refused while a seat is held. Otherwise the timers stop, so no refresh fires after
  // the window closes.
  if (held_.table != 0) {
    e->ignore();
    return;
  }
  timer1_.stop();
  timer2_.stop();
  QDialog::closeEvent(e);
}

void TourWindow::reject() {
  if (held_.table != 0) return;  // Esc while a seat is held does nothing
  timer1_.stop();
  timer2_.stop();
  QDialog::reject();
}

}  // namespace quarlo
