/*
 * Draws small country flags from a table of stripes and marks, and runs the radio dialog on a
 * shared RadioPlayer. The dialog reads the station list once, when it is built. Choosing a country
 * stores its row in the player's state and refills the station list, whose rows are mapped back to
 * stations through ids_. Each station choice, switch click and volume click goes straight to the
 * player, and the player's Changed signal redraws the switch and the panel. filling_ marks refills
 * made by the code, so the country handler neither writes back nor refills again during one.
 */
#include "windows/chat_radio/radio_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <initializer_list>

#include "resources/words.h"
#include "ui/design_font.h"
#include "ui/dialog_look.h"
#include "ui/pack_pictures.h"
#include "ui/screen_text.h"

namespace quarlo {

namespace {

constexpr int kWidth = 560;

enum class Mark { None, Cross, NordicCross, Canton, Disc, Diamond };

// One flag: its code, whether the stripes run top to bottom (vertical) or across, the stripe
// colours in order, and an optional mark painted over them in markColour.
struct FlagDraw {
  std::string_view code;
  bool vertical;
  std::initializer_list<QRgb> stripes;
  Mark mark = Mark::None;
  QRgb markColour = 0;
};

// Stripes, and for a few flags one mark over them; enough to tell the
// countries apart at 14 x 12.
const FlagDraw kFlags[] = {
    {"RUS", false, {0xFFFFFF, 0x0039A6, 0xD52B1E}},
    {"UA0", false, {0x0057B7, 0xFFD700}},
    {"BEL", false, {0xC8313E, 0xC8313E, 0x4AA657}},
    {"MOL", true, {0x0046AE, 0xFFD200, 0xCC092F}},
    {"EST", false, {0x0072CE, 0x000000, 0xFFFFFF}},
    {"LAT", false, {0x9E3039, 0xFFFFFF, 0x9E3039}},
    {"LIT", false, {0xFDB913, 0x006A44, 0xC1272D}},
    {"ARM", false, {0xD90012, 0x0033A0, 0xF2A800}},
    {"GEO", false, {0xFFFFFF}, Mark::Cross, 0xFF0000},
    {"AZE", false, {0x0092BC, 0xE4002B, 0x00AF66}},
    {"KZ0", false, {0x00AFCA}, Mark::Disc, 0xFEC50C},
    {"UZ0", false, {0x0099B5, 0xFFFFFF, 0x1EB53A}},
    {"USA", false, {0xB22234, 0xFFFFFF, 0xB22234, 0xFFFFFF, 0xB22234, 0xFFFFFF, 0xB22234}, Mark::Canton, 0x3C3B6E},
    {"CAN", true, {0xD52B1E, 0xFFFFFF, 0xFFFFFF, 0xD52B1E}, Mark::Disc, 0xD52B1E},
    {"UK0", false, {0x012169}, Mark::Cross, 0xC8102E},
    {"AUS", false, {0x00247D}, Mark::Canton, 0xC8102E},
    {"DE0", false, {0x000000, 0xDD0000, 0xFFCE00}},
    {"FRA", true, {0x0055A4, 0xFFFFFF, 0xEF4135}},
    {"ITA", true, {0x009246, 0xFFFFFF, 0xCE2B37}},
    {"NED", false, {0xAE1C28, 0xFFFFFF, 0x21468B}},
    {"SWE", false, {0x006AA7}, Mark::NordicCross, 0xFECC00},
    {"CZ0", false, {0xFFFFFF, 0xD7141A}, Mark::Diamond, 0x11457E},
    {"ESP", false, {0xAA151B, 0xF1BF00, 0xF1BF00, 0xAA151B}},
    {"BRA", false, {0x009C3B}, Mark::Diamond, 0xFFDF00},
    {"IND", false, {0xFF9933, 0xFFFFFF, 0x138808}},
    {"CHI", false, {0xDE2910}, Mark::Canton, 0xFFDE00},
    {"JAP", false, {0xFFFFFF}, Mark::Disc, 0xBC002D},
    {"SK0", false, {0xFFFFFF}, Mark::Disc, 0xCD2E3A},
};

}  // namespace

// Looks the code up one entry at a time and draws the first match; an unknown code gives a null
// image.
QImage RadioFlag(std::string_view code) {
  for (const FlagDraw& f : kFlags) {
    if (f.code != code) continue;
    QImage flag(14, 12, QImage::Format_RGB32);
    QPainter p(&flag);
    const int n = static_cast<int>(f.stripes.size());
    int i = 0;
    for (const QRgb c : f.stripes) {
      // Stripe edges use integer division, so the stripes tile the image exactly. Three vertical
      // stripes on 14 pixels start at 0, 4 and 9 and are 4, 5 and 5 wide; three horizontal stripes
      // on 12 pixels are 4 each. Every table entry has at least one stripe, so the whole image is
      // painted.
      const QRect r = f.vertical ? QRect(14 * i / n, 0, 14 * (i + 1) / n - 14 * i / n, 12)
                                 : QRect(0, 12 * i / n, 14, 12 * (i + 1) / n - 12 * i / n);
      p.fillRect(r, QColor(c));
      ++i;
    }
    const QColor mark(f.markColour);
    switch (f.mark) {
      case Mark::None: break;
      // The cross is a 2-pixel bar at x 6 and another at y 5, crossing near the centre. The nordic
      // cross moves the upright bar to x 4. The canton fills the top-left 6 x 6 square.
      case Mark::Cross: p.fillRect(6, 0, 2, 12, mark), p.fillRect(0, 5, 14, 2, mark); break;
      case Mark::NordicCross: p.fillRect(4, 0, 2, 12, mark), p.fillRect(0, 5, 14, 2, mark); break;
      case Mark::Canton: p.fillRect(0, 0, 6, 6, mark); break;
      // Disc and diamond are antialiased and have no outline. The disc has radius 3.2 around (7,
      // 6), and the diamond's corners sit one pixel inside the edges.
      case Mark::Disc:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        p.drawEllipse(QPointF(7, 6), 3.2, 3.2);
        break;
      case Mark::Diamond:
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        p.drawPolygon(QPolygonF({QPointF(7, 1), QPointF(13, 6), QPointF(7, 11), QPointF(1, 6)}));
        break;
    }
    return flag;
  }
  return {};
}

RadioWindow::RadioWindow(RadioPlayer& radio, const std::filesystem::path& programDir, const Settings& settings,
                         const WindowDress& dress, QWidget* parent)
    : QDialog(parent), radio_(radio), programDir_(programDir) {
  const LanguageIndex lang = ValidLanguage(settings.languageIndex);
  setObjectName(QStringLiteral("TFormRadio"));
  setWindowTitle(W(WordId::QovInternetRadio, lang));
  // The header height follows the dress look (90, 48 or 64), and everything below is placed
  // relative to top, so the dialog is 420 pixels taller than its header.
  const int top = dress.look == AuxLook::Ribbon ? 90 : dress.look == AuxLook::Concise ? 48 : 64;
  const int height = top + 420;
  SetFixedClient(this, kWidth, height);
  if (dress.look == AuxLook::Purple) PaintPurpleWindow(this, dress.background);
  auto* header = new DressHeader(dress, QStringLiteral("GCap300"), W(WordId::HeaderRadio, lang),
                                 DesignFont(settings.fontSerif, ScaledFontHeight(36, settings.scaleSerif), true), this);
  header->setGeometry(0, 0, kWidth, top);

  const QFont listFont = DesignFont(settings.fontSerif, ScaledFontHeight(15, settings.scaleSerif), false);
  countries_ = new QListWidget(this);
  countries_->setObjectName(QStringLiteral("ListCountries"));
  countries_->setGeometry(10, top + 10, 200, 250);
  countries_->setFont(listFont);
  countries_->setIconSize(QSize(14, 12));
  // One row per country, in kRadioCountries order, so a row number is an index into that table and
  // the value kept in the player's kakStations.
  for (const RadioCountry& c : kRadioCountries)
    countries_->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(RadioFlag(c.code))), Utf8(c.name)));
  stations_ = new QListWidget(this);
  stations_->setObjectName(QStringLiteral("ListStations"));
  stations_->setGeometry(220, top + 10, kWidth - 230, 250);
  stations_->setFont(listFont);
  stations_->setIconSize(QSize(14, 12));

  switch_ = new QLabel(this);
  switch_->setGeometry(10, top + 275, 90, 90);
  switch_->setCursor(Qt::PointingHandCursor);
  switch_->installEventFilter(this);
  minus_ = MakeDressedButton(this, QStringLiteral("-"), settings, dress, QRect(110, top + 305, 36, 30));
  minus_->setObjectName(QStringLiteral("ButtonMinus"));
  plus_ = MakeDressedButton(this, QStringLiteral("+"), settings, dress, QRect(152, top + 305, 36, 30));
  plus_->setObjectName(QStringLiteral("ButtonPlus"));
  panel_ = new QLabel(this);
  panel_->setGeometry(200, top + 270, 350, 100);
  ok_ = MakeDressedButton(this, Utf8(kOkCaption), settings, dress, QRect((kWidth - 100) / 2, height - 42, 100, 32));

  // Each click moves the player's volume by 10.
  connect(minus_, &QPushButton::clicked, this, [this] { radio_.ChangeVolume(-10); });
  connect(plus_, &QPushButton::clicked, this, [this] { radio_.ChangeVolume(10); });
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // Any change in the player, whether made from this window or not, redraws the switch and the
  // panel.
  connect(&radio_, &RadioPlayer::Changed, this, [this] {
    DrawSwitch();
    DrawPanel();
  });
  connect(countries_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Ignored while the lists are being refilled and when the list has no current row (-1).
    if (filling_ || row < 0) return;
    radio_.State().kakStations = row;
    FillStations();
  });
  // Click and activation (double-click or Enter) both choose, so a station plays on the first
  // click.
  connect(stations_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ChooseStation(stations_->row(item)); });
  connect(stations_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { ChooseStation(stations_->row(item)); });

  list_ = radio_.ReadList();
  filling_ = true;
  // The stored country row is clamped into the table: -1 gives 0, and a row past the end gives the
  // last one. While filling_ is set, the row-change handler neither writes the clamped value back
  // nor fills the stations; FillStations is then called once directly.
  countries_->setCurrentRow(std::clamp(radio_.State().kakStations, 0, static_cast<int>(kRadioCountries.size()) - 1));
  filling_ = false;
  FillStations();
  DrawSwitch();
  DrawPanel();
  NoticeMissingGraphicsOnShow(this, settings, dress);
  stations_->setFocus();
}

// Pictures come by name from the radio pack file in the program directory. A missing picture gives
// a null image, and each caller checks for that.
QImage RadioWindow::Pack(const QString& name) const { return LibraryPng(programDir_, kRadioPackFile, name); }

void RadioWindow::FillStations() {
  filling_ = true;
  stations_->clear();
  ids_.clear();
  const int place = countries_->currentRow();
  const std::vector<Station> stations = StationsOfCountry(list_, place);
  // With no current country, the first country's flag is used. Each station's id goes into ids_ at
  // the same index as its list item.
  const QIcon flag(QPixmap::fromImage(RadioFlag(kRadioCountries[static_cast<std::size_t>(std::max(place, 0))].code)));
  for (const Station& s : stations) {
    stations_->addItem(new QListWidgetItem(flag, Cp1251Text(s.name)));
    ids_.push_back(s.id);
  }
  // SelectStation finds the row of the station named in the player's state, and startFirst asks
  // for a station to be played once the list is built. That play happens only after filling_ is
  // cleared, and an index of -1 is turned away by ChooseStation's range check.
  const StationChoice choice = SelectStation(stations, radio_.State().name);
  if (choice.index >= 0) stations_->setCurrentRow(choice.index);
  stations_->setToolTip(Cp1251Text(radio_.State().name));
  filling_ = false;
  if (choice.startFirst) ChooseStation(choice.index);
}

void RadioWindow::ChooseStation(int row) {
  // A row outside ids_ does nothing. Otherwise the first station in the full list with that id is
  // chosen; if none is found, the player is left unchanged.
  if (row < 0 || row >= static_cast<int>(ids_.size())) return;
  // The line is looked up again by its identifier: the list's items carry
  // only names, and two stations may share one.
  for (const Station& s : list_) {
    if (s.id != ids_[static_cast<std::size_t>(row)]) continue;
    radio_.Choose(s);
    stations_->setToolTip(Cp1251Text(radio_.State().name));
    return;
  }
}

void RadioWindow::DrawSwitch() {
  // Uses the green or the red picture depending on whether the radio is on, scaled to the 90 x 90
  // label keeping its shape; a missing picture clears the label.
  const QImage picture = Pack(radio_.State().enabled ? QStringLiteral("RRADIO_MAING") : QStringLiteral("RRADIO_MAINR"));
  switch_->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture.scaled(switch_->size(), Qt::KeepAspectRatio,
                                                                                       Qt::SmoothTransformation)));
}

void RadioWindow::DrawPanel() {
  // The names are stored before drawing, so VolumePictureName and LogoPictureName report what the
  // panel meant to show even when a picture is missing.
  volumeName_ = QString::fromStdString(VolumePicture(radio_.State().volume));
  logoName_ = QString::fromStdString(radio_.State().resurs);
  QPixmap picture(panel_->size());
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  const QImage volume = Pack(volumeName_);
  if (!volume.isNull()) p.drawImage(QRect(0, 35, 130, 30), volume);
  const QImage frame = Pack(QStringLiteral("RRADIO_RAMKA"));
  const QRect box(150, 0, 200, 100);
  if (!frame.isNull()) p.drawImage(box, frame);
  QImage logo = Pack(logoName_);
  // A station without a logo of its own falls back to the no-logo picture.
  if (logo.isNull()) logo = Pack(QString::fromLatin1(kNoLogoPicture.data(), kNoLogoPicture.size()));
  if (!logo.isNull()) {
    // The logo is fitted inside the frame with 12 pixels to spare on each side, keeping its shape,
    // and centred one pixel down and right. A 200 x 100 logo becomes 152 x 76, and with the box
    // centre at (249, 49) it lands at (174, 12).
    const QImage fitted = logo.scaled(box.size() - QSize(24, 24), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage(box.center() - QPoint(fitted.width() / 2, fitted.height() / 2) + QPoint(1, 1), fitted);
  }
  p.end();
  panel_->setPixmap(picture);
  panel_->setToolTip(Cp1251Text(radio_.State().name));
}

bool RadioWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release on the switch toggles the radio, and that event is consumed;
  // presses and other buttons pass through.
  if (watched == switch_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    radio_.SetEnabled(!radio_.State().enabled);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace quarlo
