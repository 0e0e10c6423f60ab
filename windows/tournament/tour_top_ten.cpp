/*
 * Shows the tournament's top ten for one of three kinds (score, rating or games), chosen by radio
 * buttons, together with the player's own place in that list. ShowKind clears what is shown, asks
 * the service for the list and, once that answers, asks for the player's place using their own
 * value for the chosen kind. Only the second answer sets loaded_ and repaints. Each ShowKind call
 * takes a new number from asked_, so answers for an earlier choice are dropped, and a QPointer
 * drops answers that arrive after the window is gone. paintEvent draws whatever rows and place are
 * held at that moment.
 */
#include "windows/tournament/tour_top_ten.h"

#include <QPainter>
#include <QPointer>
#include <QRadioButton>

#include "online/reply_reader.h"
#include "resources/countries.h"
#include "resources/pictures/pictures.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/screen_text.h"

namespace quarlo {
namespace {

// The letters sent to the service for kinds 0, 1 and 2, indexed by kind_. Because kind_ is clamped
// first, an out-of-range id cannot read past the table.
constexpr char kKindLetter[] = {'s', 'r', 'k'};
constexpr int kHeaderHeight = 44;

}  // namespace

TourTopTenWindow::TourTopTenWindow(OnlineSession& online, const TourPlayer& own, const Settings& settings,
                                   QWidget* parent, const WindowDress& dress)
    : QDialog(parent), online_(online), own_(own), settings_(settings) {
  setObjectName(QStringLiteral("TFormTourTop10"));
  setWindowTitle(W(WordId::TournamentTopTen, settings_.languageIndex));
  SetFixedClient(this, 600, 450);
  purple_ = dress.look == AuxLook::Purple;
  if (purple_) PaintPurpleWindow(this, dress.background);
  auto* header =
      new DressHeader(dress, QStringLiteral("GCap550"), W(WordId::OnlineTopTen, settings_.languageIndex).toUpper(),
                      DesignFont(settings.fontSerif, ScaledFontHeight(24, settings.scaleSerif), true), this);
  header->setGeometry(0, 0, 600, kHeaderHeight);
  NoticeMissingGraphicsOnShow(this, settings, dress);

  group_ = new QButtonGroup(this);
  const WordId kinds[] = {WordId::Score, WordId::Rating, WordId::Games};
  for (int k = 0; k < 3; ++k) {
    auto* radio = new QRadioButton(W(kinds[k], settings_.languageIndex), this);
    radio->setGeometry(20 + 140 * k, 262, 130, 24);
    if (purple_) radio->setStyleSheet(QStringLiteral("color: %1;").arg(kPurpleText.name()));
    group_->addButton(radio, k);
  }
  // Button 0 is checked and ShowKind(0) runs at once, so the window opens by loading the score
  // list. Later clicks arrive through idClicked with the button id 0..2.
  group_->button(0)->setChecked(true);
  connect(group_, &QButtonGroup::idClicked, this, &TourTopTenWindow::ShowKind);
  ok_ = MakeDressedButton(this, QStringLiteral("Ok"), settings, dress, QRect(200, 395, 200, 40));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ShowKind(0);
}

void TourTopTenWindow::ShowKind(int kind) {
  kind_ = std::clamp(kind, 0, 2);
  // Example: clicking "Rating" and then "Games" quickly moves asked_ from 1 to 2 to 3. Answers
  // tagged 2 are then ignored, because asked_ is already 3.
  const int asked = ++asked_;
  loaded_ = false;
  failed_ = false;
  rows_.clear();
  place_.reset();
  update();
  const char letter = kKindLetter[kind_];
  const std::string& address = online_.Addresses().tournament;
  QPointer<TourTopTenWindow> self(this);
  Send(online_.Transport(), address, TourTopTenRequest(letter), [self, asked, letter, address](WebResult r) {
    if (!self || asked != self->asked_) return;
    self->failed_ = !r.ok;
    if (r.ok) self->rows_ = ReadTourTopTenReply(r.body);
    // The letter picks the player's own value: 's' gives score, 'r' gives rating, and any other
    // letter gives kon.
    const int value = letter == 's' ? self->own_.score : letter == 'r' ? self->own_.rating : self->own_.kon;
    // The place request is chained even when the list request failed, so failed_ reflects only the
    // first request.
    Send(self->online_.Transport(), address, TourPlaceRequest(letter, value), [self, asked](WebResult p) {
      if (!self || asked != self->asked_) return;
      // A failed place request leaves place_ empty. loaded_ still becomes true, but nothing is
      // drawn below the list.
      self->place_ = p.ok ? ReplyNumber(p.body) : std::nullopt;
      self->loaded_ = true;
      self->update();
    });
  });
}

void TourTopTenWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QFont row = font();
  row.setPixelSize(14);
  p.setFont(row);
  p.setPen(purple_ ? kPurpleText : QColor(0, 0, 0x80));
  if (failed_) {
    p.drawText(QRect(0, 190, width(), 20), Qt::AlignCenter, W(WordId::NoConnect, settings_.languageIndex));
  } else {
    // At most ten rows are drawn, and row i sits at y = 50 + 20*(i+1): the first at 70, the tenth
    // at 250. A row whose nick is "#" is skipped but keeps its slot, leaving a gap.
    for (std::size_t i = 0; i < rows_.size() && i < 10; ++i) {
      const ScoreRow& r = rows_[i];
      if (r.nick == "#") continue;
      const int y = 50 + 20 * static_cast<int>(i + 1);
      p.drawText(72, y, QString::number(r.place) + ".");
      // Players join with their account's country, its picture name; a code
      // is taken too.
      if (const std::string_view c = CountryFlagName(r.country); !c.empty()) {
        const QImage flag = BuiltInPicture(QString::fromLatin1(c.data(), static_cast<qsizetype>(c.size())));
        if (!flag.isNull()) p.drawImage(QPoint(100, y - 11), flag);
      }
      // r07 equal to "M" picks the man's face; any other value picks the woman's.
      const QImage face = BuiltInPicture(r.r07 == "M" ? QStringLiteral("FaceMan16") : QStringLiteral("FaceWoman16"));
      if (!face.isNull()) p.drawImage(QRect(130, y - 13, 16, 16), face);
      p.drawText(160, y, Cp1251Text(r.nick));
      p.drawText(310, y, Cp1251Text(r.city));
      p.drawText(QRect(400, y - 15, 130, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(r.score));
    }
  }
  if (!loaded_ || !place_) return;
  // Places 1..10 draw the medal with a number picture centred on it. Example: place 3 becomes
  // "GPlace03", because the argument is padded to two digits with '0'. Other places are written as
  // large text below.
  if (*place_ >= 1 && *place_ <= 10) {
    const QImage medal = BuiltInPicture(QStringLiteral("GMedal"));
    const QImage number = BuiltInPicture(QStringLiteral("GPlace%1").arg(*place_, 2, 10, QChar('0')));
    if (!medal.isNull()) p.drawImage(280, 300, medal);
    if (!number.isNull()) p.drawImage(280 + (medal.width() - number.width()) / 2, 300 + (medal.height() - number.height()) / 2, number);
    return;
  }
  QFont label = font();
  label.setPixelSize(24);
  p.setFont(label);
  p.drawText(QRect(0, 305, width(), 30), Qt::AlignCenter, W(WordId::YourPlace, settings_.languageIndex) + ":");
  label.setPixelSize(48);
  p.setFont(label);
  p.drawText(QRect(0, 325, width(), 55), Qt::AlignCenter, QString::number(*place_));
}

}  // namespace quarlo
