/*
 * Builds and paints the main menu: member and command buttons, score panels, side icons, caption
 * pictures, two candlesticks with flames, two GIF animations, two clocks in large windows and the
 * holiday calendar cards. Show lays everything out from Settings and Scale and reads the club
 * file. Tick advances flames, movies and clocks and asks only their rectangles to repaint.
 * paintEvent copies the region from still_, a cached image of the parts that never move that is
 * rebuilt when its size differs from the widget's, then draws movies, clocks and flames over it.
 * Clicks leave through signals; account state, account row and statistics figures come back
 * through setters that refresh hints, icons and clock.
 */
#include "table/menu_screen.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTime>

#include "records/club_file.h"
#include "records/cp1251.h"
#include "resources/pictures/pictures.h"
#include "resources/words.h"
#include "table/club_list.h"
#include "ui/cursors.h"
#include "ui/design_font.h"
#include "ui/paint_helpers.h"
#include "ui/win_color.h"

namespace quarlo {

namespace {

// CaptionStyle recolouring of the caption pictures; style 1 keeps them.
QImage Recoloured(QImage img, int style) {
  // Styles 0 and 1 return the picture untouched. Converting to ARGB32 makes every pixel one QRgb,
  // so the line can be edited in place while alpha is kept.
  if (style <= 1 || img.isNull()) return img;
  img = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
      const int a = qAlpha(line[x]);
      switch (style) {
        case 2:
          // Only reddish pixels change. For r 200, g 50, b 40: b becomes RoundEven(28.0) = 28,
          // then g = 28 + RoundEven(0.4 * 172) = 28 + 69 = 97.
          if (g < r && b < r) {
            b = RoundEven(0.7 * std::min(b, g));
            g = b + RoundEven(0.4 * std::abs(r - b));
          }
          break;
        case 3: g = r; break;
        case 4: std::swap(r, g); break;
        case 5: {
          // The old values are kept first because r is overwritten before g and b read it: (r, g,
          // b) becomes (old b, old r, old r).
          const int oldR = r, oldB = b;
          r = oldB;
          g = oldR;
          b = oldR;
          break;
        }
        case 6: std::swap(r, b); break;
        case 7: b = r; break;
        default: break;
      }
      // Values are clamped to 0..255 before packing, with the original alpha.
      line[x] = qRgba(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255), a);
    }
  }
  return img;
}

// A side icon: a picture with the hand cursor and a hint.
class IconLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    // Only a left-button release counts, and an icon with no function set ignores the click.
    if (e->button() == Qt::LeftButton && onClick) onClick();
  }
};

}  // namespace

int FlameFrame(int phase, int place) {
  static constexpr int kFrames[6][6] = {
      {0, 1, 2, 2, 0, 3}, {1, 2, 3, 1, 5, 0}, {2, 3, 4, 0, 1, 4},
      {3, 4, 5, 5, 4, 1}, {4, 5, 0, 4, 2, 5}, {5, 0, 1, 3, 3, 2},
  };
  // The phase wraps into 0..5 even when negative (-1 gives row 5), and the place is clamped. Every
  // column holds each frame once, so each flame runs through all six frames over six phases.
  // Places 0..2 belong to the left candle and 3..5 to the right one.
  return kFrames[((phase % 6) + 6) % 6][std::clamp(place, 0, 5)];
}

MenuScreen::MenuScreen(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers every pixel it is asked for
  for (int i = 1; i <= 5; ++i) {
    // The member buttons sit at indices 1 to 5 and emit their own number; the new-player button
    // below them emits 6.
    members_[static_cast<std::size_t>(i)] = MakeButton(ColorScheme::DNavy, 0xFFFF00);
    connect(members_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { emit MemberChosen(i); });
  }
  newPlayer_ = MakeButton(ColorScheme::DNavy, 0xFFFF00);
  connect(newPlayer_, &QPushButton::clicked, this, [this] { emit MemberChosen(6); });
  topTen_ = MakeButton(ColorScheme::DRed, 0xFFFFFF);
  connect(topTen_, &QPushButton::clicked, this, &MenuScreen::TopTenClicked);
  options_ = MakeButton(ColorScheme::DRed, 0xFFFFFF);
  connect(options_, &QPushButton::clicked, this, &MenuScreen::OptionsClicked);
  exit_ = MakeButton(ColorScheme::DRed, 0xFFFFFF);
  connect(exit_, &QPushButton::clicked, this, &MenuScreen::ExitClicked);
  mode_ = MakeButton(ColorScheme::DRed, 0xFFFFFF);
  connect(mode_, &QPushButton::clicked, this, &MenuScreen::ModeClicked);
  history_ = MakeButton(ColorScheme::DRed, 0xFFFFFF);
  connect(history_, &QPushButton::clicked, this, &MenuScreen::HistoryClicked);
  for (int i = 1; i <= 4; ++i) {
    // Panels 1 to 3 show the three best cycles; panel 4 is the list header. All four look like
    // labels.
    panels_[static_cast<std::size_t>(i)] = MakeButton(ColorScheme::DNavy, 0xFFC8FF);
    panels_[static_cast<std::size_t>(i)]->SetLabelStyle(true);
  }
  gif1_ = new QLabel(this);
  gif2_ = new QLabel(this);

  // Left column, then right column; rows top to bottom. Texts follow the
  // language in Show().
  for (const char* picture : {"AdvGiftR", "Android", "Help48", "Tour48", "AdvGiftG", "Earth48", "Stats", "Account48"}) {
    auto* label = new IconLabel(this);
    label->setCursor(Qt::PointingHandCursor);
    const QString name = picture;
    // The icon is looked up by name when clicked, so the signal carries the title set by the
    // latest HintIcons.
    label->onClick = [this, name] {
      for (const Icon& icon : icons_)
        if (icon.name == name) emit IconClicked(name, icon.title);
    };
    // The order here is the order of HintIcons' hints, and PlaceIcons puts the first four in the
    // left column.
    icons_.push_back({label, name, QString()});
  }
}

ThemedButton* MenuScreen::MakeButton(ColorScheme scheme, std::uint32_t text) {
  auto* b = new ThemedButton(this);
  b->SetScheme(scheme);
  b->SetTextColor(text);
  // Every button shares the cyan hover colour. Show may later replace the scheme and the text
  // colour.
  b->SetMouseColor(0x00FFFF);
  return b;
}

void MenuScreen::Show(const Settings& settings, const Scale& scale, const std::filesystem::path& clubFile) {
  settings_ = settings;
  scale_ = scale;
  // The red cursors, when chosen, on everything the player can click here.
  for (ThemedButton* b : findChildren<ThemedButton*>())
    if (b->focusPolicy() != Qt::NoFocus) ApplyDesignCursor(b, CursorKind::Hand, settings.ownCursorOn);
  for (const Icon& icon : icons_) ApplyDesignCursor(icon.label, CursorKind::Hand, settings.ownCursorOn);
  // k scales heights and fonts, while X and Y scale design coordinates: with scale.x 1.5, X(400)
  // is 600.
  const double k = scale.card;
  const int H = RoundEven(30 * k);
  auto X = [&](double v) { return RoundEven(v * scale.x); };
  auto Y = [&](double v) { return RoundEven(v * scale.y); };
  const LanguageIndex lang = ValidLanguage(settings.languageIndex);
  auto word = [lang](WordId id) { return Utf8(Word(id, lang)); };

  // Fonts: the large decorative font for the command buttons, the fixed
  // pitch font for the club list.
  const double f = scale.mode == 1 ? 1.0 : 0.9;
  const QFont decor =
      DesignFont(settings.fontDecor, RoundEven(ScaledFontHeight(20, settings.scaleDecor) * k * f), true);
  const QFont fixed = scale.mode == 1 ? DesignFont(settings.fontFixed, ScaledFontHeight(11, settings.scaleFixed), false)
                                      : DesignFont(settings.fontConew,
                                                   ScaledFontHeight(RoundEven(16 * k), settings.scaleConew), true);

  const bool graphics = settings.mainMenuDesign == 1;
  for (int i = 1; i <= 5; ++i) {
    ThemedButton* b = members_[static_cast<std::size_t>(i)];
    // The rows are stacked one height apart from Y(265): at scale 1 and k 1 they sit at 265, 295,
    // 325, 355 and 385.
    b->setGeometry(X(180), Y(265) + (i - 1) * H, X(400), H);
    b->setFont(fixed);
    b->SetScheme(graphics ? ColorScheme::DCards : ColorScheme::DNavy);
    b->SetTextColor(graphics ? 0x32AFC8 : 0xFFFF00);
    b->SetNewLook(settings.newButtonsOn);
  }
  // Below the fifth row with a 10 * k gap: 425 at scale 1.
  newPlayer_->setGeometry(X(280), Y(265) + 5 * H + RoundEven(10 * k), X(200), H);
  newPlayer_->setText(word(WordId::NewPlayer));
  for (int i = 1; i <= 3; ++i) panels_[static_cast<std::size_t>(i)]->setGeometry(X(230), Y(90) + (i - 1) * H, X(300), H);
  // The header sits one row plus the same gap above the first member.
  panels_[4]->setGeometry(X(180), Y(265) - H - RoundEven(10 * k), X(400), H);
  topTen_->setGeometry(X(40), Y(225), X(100), H);
  options_->setGeometry(X(620), Y(225), X(100), H);
  history_->setGeometry(X(40), Y(255), X(100), H);
  mode_->setGeometry(X(620), Y(255), X(100), H);
  exit_->setGeometry(X(330), Y(465), X(100), H);
  topTen_->setText(word(WordId::TopTen));
  options_->setText(word(WordId::Options));
  history_->setText(word(WordId::History));
  mode_->setText(word(WordId::Mode));
  exit_->setText(word(WordId::Exit));
  topTen_->setToolTip(word(WordId::GamesInCycle) + ": 20");
  for (ThemedButton* b : {newPlayer_, topTen_, options_, history_, mode_, exit_}) {
    b->setFont(decor);
    b->SetNewLook(settings.newButtonsOn);
    if (graphics) {
      b->SetScheme(ColorScheme::DCards);
      b->SetTextColor(0x32AFC8);
    }
  }
  // The loop only sets schemes in the graphic design, so this line puts the navy scheme back after
  // a switch away from it.
  newPlayer_->SetScheme(graphics ? ColorScheme::DCards : ColorScheme::DNavy);

  // The club list and the three best completed cycles.
  const QFontMetrics fm(fixed);
  // Rows are fitted in pixels, measured in the list's own font after CP1251 decoding.
  const TextWidth width = [&fm](const std::string& s) {
    return fm.horizontalAdvance(Cp1251Text(s));
  };
  const auto lines = ReadClubLines(clubFile);
  for (int i = 1; i <= 5; ++i) {
    const std::string line = lines.ok() ? lines.value()[static_cast<std::size_t>(i) - 1] : std::string();
    memberLines_[static_cast<std::size_t>(i)] = line;
    const std::string row = ClubMemberRow(line, settings.clubListMode, width, RoundEven(361 * k));
    members_[static_cast<std::size_t>(i)]->setText(Cp1251Text(row));
  }
  // The fifth row is kept so ShowAccountRow can put it back when the account row is cleared.
  memberRow5_ = members_[5]->text();
  for (int i = 1; i <= 3; ++i) {
    const std::string line = lines.ok() ? lines.value()[static_cast<std::size_t>(i) + 4] : std::string();
    const std::string row = ClubCycleRow(line, width, RoundEven(251 * k));
    ThemedButton* p = panels_[static_cast<std::size_t>(i)];
    p->setFont(fixed);
    p->setText(Cp1251Text(row));
    p->SetTextColor(settings.newButtonsOn ? 0xFFFFFF : 0xFFC8FF);
    // Medals appear only in large windows (k of at least 1.6) with the new buttons.
    p->SetGlyph(k >= 1.6 && settings.newButtonsOn ? BuiltInPicture(QString("GMEDAL0%1").arg(i)) : QImage());
  }
  panels_[4]->setFont(fixed);
  panels_[4]->setText(Utf8(ClubListHeader(settings.clubListMode, lang)));
  panels_[4]->SetTextColor(graphics ? 0x323280 : settings.newButtonsOn ? 0xFF0000 : 0xFFFFC8);
  panels_[4]->SetLight(graphics ? 50 : 0);

  // Pictures drawn by paintEvent.
  background_ = packBackground_.isNull() ? BuiltInPicture(scale.mode == 1 ? "FonG" : "FonGB") : packBackground_;
  titleRect_ = QRect(X(230), Y(90) - RoundEven(5 * k), X(300), 3 * H);
  title_ = BuiltInPicture("GTitle");
  // PlaceControl gives the position, while the size is scaled by k alone.
  const Rect cap = PlaceControl(scale, {180, 12, 400, 70});
  captionRect_ = QRect(cap.left, cap.top, RoundEven(400 * k), RoundEven(70 * k));
  caption_ = Recoloured(BuiltInPicture(QString::fromStdString(LanguagePictureName("Cap", lang))), settings.captionStyle);
  const Rect el = PlaceControl(scale, {205, 183, 350, 40});
  eliteRect_ = QRect(el.left, el.top, RoundEven(350 * k), RoundEven(40 * k));
  elite_ = Recoloured(BuiltInPicture(QString::fromStdString(
                          LanguagePictureName(settings.multiplayerMode ? "Net__" : "Elite", lang))),
                      settings.captionStyle);
  candle_ = BuiltInPicture("Candle");
  // Flames are drawn over green, which is made transparent.
  for (int i = 0; i < 6; ++i) {
    // Pure green becomes transparent, and the premultiplied format suits repeated drawing with
    // alpha.
    flames_[static_cast<std::size_t>(i)] = KeyedOut(BuiltInPicture(QString("Flame%1").arg(i)), qRgb(0, 0x80, 0))
                                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  // On the calendar's days the candlesticks make room for its cards.
  PlaceCandles(ShowCalendar() ? 20 : 0);

  // The two GIF animations, not scaled.
  auto gx = [&](double v) { return RoundEven(v * scale.x) + RoundEven((scale.x - 1) * 160 / 2); };
  const int gy = RoundEven(290 * scale.y) + RoundEven((scale.y - 1) * 200 / 2);
  gif1_->setGeometry(gx(7), gy, 160, 200);
  gif2_->setGeometry(gx(592), gy, 160, 200);
  // Drawn by the menu itself, each frame repainting only what it changes;
  // the labels stay for their place and their clicks.
  auto movie = [this](QLabel* label, MoviePainter*& m, const char* name) {
    // The painter from an earlier Show is deleted before a new one takes its place. The new one is
    // parented to the menu and repaints only the rectangle it reports.
    delete m;
    m = new MoviePainter(BuiltInPicturePath(name), [this](const QRect& r) { update(r); }, this);
    m->Place(label->geometry().topLeft());
    m->SetRunning(settings_.gifAnimationOn);
  };
  movie(gif1_, movie1_, "GifMenu1");
  movie(gif2_, movie2_, "GifMenu2");
  HintIcons();
  ShowAccountRow();
  PlaceIcons();
  // An empty still_ forces paintEvent to rebuild it for the new layout. A minute of -1 makes the
  // next Tick redraw both clocks and emit StatisticsItemDue.
  still_ = QImage();
  clockMinute_ = -1;
  update();
}

void MenuScreen::HintIcons() {
  const LanguageIndex lang = ValidLanguage(settings_.languageIndex);
  auto word = [lang](WordId id) { return Utf8(Word(id, lang)); };
  // Balloon hints of the side icons: a title and a text.
  const QString title = Utf8(TitleTable(0, kEnglish));
  // Account states 3 and 2 show the nick, and any other state asks the player to log in or create
  // an account.
  const std::pair<QString, QString> account =
      accountState_ == 3   ? std::pair{word(WordId::RatingGameRunning), accountNick_}
      : accountState_ == 2 ? std::pair{word(WordId::LoggedIn), accountNick_}
                           : std::pair{word(WordId::NotLoggedIn),
                                       word(WordId::LoginToAccount) + " / " + word(WordId::CreateAccount)};
  const std::pair<QString, QString> hints[] = {
      {word(WordId::MoreGames), word(WordId::PlayOtherGames)},
      {word(WordId::Download), "\"" + title + ".apk\""},
      {word(WordId::Help), word(WordId::OnlinePrefix) + word(WordId::Help)},
      {word(WordId::OnlineTournament), word(WordId::TakeThePlaceOf)},
      {word(WordId::SupportUs), word(WordId::ThanksForSupport)},
      {word(WordId::WorldTop10), word(WordId::WindowsAndroidAccount)},
      {word(WordId::Statistics), word(WordId::WorldPrefix) + word(WordId::Statistics)},
      account,
  };
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    icons_[i].title = hints[i].first;
    // Both texts are HTML-escaped, so characters like < in a nick cannot break the rich-text
    // tooltip.
    icons_[i].label->setToolTip(QString("<p style='color:#800000'><b>%1</b></p><p style='color:#FF0000'>%2</p>")
                                    .arg(hints[i].first.toHtmlEscaped(), hints[i].second.toHtmlEscaped()));
  }
}

QString MenuScreen::IconHint(const QString& name) const {
  // Returns the tooltip's HTML, or an empty string when no icon has that name.
  for (const Icon& icon : icons_)
    if (icon.name == name) return icon.label->toolTip();
  return {};
}

void MenuScreen::SetAccount(int state, const QString& nick) {
  accountState_ = state >= 1 && state <= 3 ? state : 1;  // anything else reads as not signed in
  accountNick_ = nick;
  // The hint and the lamp on the account icon both depend on the state, so both are redone.
  HintIcons();
  PlaceIcons();
}

void MenuScreen::SetAccountRow(const QString& row) {
  accountRow_ = row;
  ShowAccountRow();
}

void MenuScreen::ShowAccountRow() {
  ThemedButton* b = members_[5];
  const bool graphics = settings_.mainMenuDesign == 1;
  // An empty row gives the fifth member button back its own text and scheme. A set row replaces
  // the text and turns red in the plain design only.
  if (accountRow_.isEmpty()) {
    b->SetScheme(graphics ? ColorScheme::DCards : ColorScheme::DNavy);
    b->setText(memberRow5_);
    return;
  }
  b->setText(accountRow_);
  if (!graphics) b->SetScheme(ColorScheme::DRed);
}

void MenuScreen::PlaceCandles(int s) {
  const Scale& scale = scale_;
  const int cy = RoundEven(30 * scale.y) + RoundEven((scale.y - 1) * 200 / 2);
  // s moves each candlestick s design pixels outward. Like the GIFs, the 100 x 200 picture is
  // unscaled and kept centred.
  candleLeft_ = QRect(RoundEven((60 - s) * scale.x) + RoundEven((scale.x - 1) * 100 / 2), cy, 100, 200);
  candleRight_ = QRect(RoundEven((600 + s) * scale.x) + RoundEven((scale.x - 1) * 100 / 2), cy, 100, 200);

  // The clocks, in large windows only: 36 pixels above the middle between
  // the candlestick's bottom and the button below it.
  clocks_ = scale.card >= 1.6;
  // At scale.y 2: cy is 160, the candle's bottom edge is 359, and (360 + 450) / 2 - 36 gives 369.
  const int clockTop = (candleLeft_.bottom() + 1 + RoundEven(225 * scale.y)) / 2 - 36;
  clock1_ = QRect(candleLeft_.left() - 7, clockTop, 115, 64);
  clock2_ = QRect(candleRight_.left() - 7, clockTop, 115, 64);
  // The hint label is made once and reused, and it is hidden when there are no clocks.
  if (!clock2Hint_) clock2Hint_ = new QLabel(this);
  clock2Hint_->setGeometry(clock2_);
  clock2Hint_->setVisible(clocks_);
}

// ---- holiday calendar ----

bool MenuScreen::ShowCalendar() {
  // The labels and the timer are made on the first call only, so the timer is connected once.
  if (!calLeft_) {
    calLeft_ = new QLabel(this);
    calLeft_->setObjectName("ImCalL");
    calRight_ = new QLabel(this);
    calRight_->setObjectName("ImCalR");
    calendarTimer_.setInterval(10000);
    connect(&calendarTimer_, &QTimer::timeout, this, &MenuScreen::CalendarTick);
  }
  // clock_, when set, replaces the system time.
  const QDate today = (clock_ ? clock_() : QDateTime::currentDateTime()).date();
  calendar_ = BuildCalendar(programDir_, {today.year(), today.month(), today.day()},
                            ValidLanguage(settings_.languageIndex));
  // Without the pack the cards are hidden and the timer stopped. The false result keeps the
  // candlesticks unshifted.
  if (!calendar_.loaded) {
    calLeft_->hide();
    calRight_->hide();
    calendarTimer_.stop();
    return false;
  }
  // Not scaled; kept in place the way the candlesticks are.
  auto at = [this](double x, double y) {
    return QPoint(RoundEven(x * scale_.x) + RoundEven((scale_.x - 1) * kCalendarCardWidth / 2),
                  RoundEven(y * scale_.y) + RoundEven((scale_.y - 1) * kCalendarCardHeight / 2));
  };
  const QSize size(kCalendarCardWidth, kCalendarCardHeight);
  calLeft_->setGeometry(QRect(at(150, 95), size));
  calRight_->setGeometry(QRect(at(550, 95), size));
  // The left card is always card 1; the right one cycles from card 2.
  calLeft_->setPixmap(QPixmap::fromImage(calendar_.images[0]));
  calLeft_->setToolTip(calendar_.hints[0]);
  ShowCalendarCard(2);
  calLeft_->show();
  calRight_->show();
  calendarTimer_.start();  // the right card starts over at the year
  return true;
}

void MenuScreen::ShowCalendarCard(int card) {
  const int count = static_cast<int>(calendar_.images.size());
  // Any card outside 2..count wraps to 2: with four cards, card 5 becomes 2.
  calendarCard_ = card > count || card < 2 ? 2 : card;
  const auto i = static_cast<std::size_t>(calendarCard_ - 1);
  // This guards the case of fewer than two cards.
  if (i >= calendar_.images.size()) return;
  calRight_->setPixmap(QPixmap::fromImage(calendar_.images[i]));
  calRight_->setToolTip(calendar_.hints[i]);
}

void MenuScreen::CalendarTick() {
  // Nothing happens until ShowCalendar has run once.
  if (!calLeft_) return;
  if (!isVisible()) {
    calLeft_->hide();
    calRight_->hide();
    return;
  }
  // A new day (past midnight, or after the machine slept) builds the
  // cards anew; the candlesticks follow when the pack went away meanwhile.
  const QDate today = (clock_ ? clock_() : QDateTime::currentDateTime()).date();
  if (CivilDate{today.year(), today.month(), today.day()} != calendar_.date) {
    PlaceCandles(ShowCalendar() ? 20 : 0);
    still_ = QImage();
    update();
    return;
  }
  // With nothing for today the year card simply stays.
  if (calendar_.images.size() > 2) ShowCalendarCard(calendarCard_ + 1);
}

void MenuScreen::PlaceIcons() {
  // Icons are 48 pixels and unscaled, placed at fixed rows. The right column follows the widget's
  // right edge, so resizing must place them again.
  const int rows[] = {5, 58, 111, 164, 217};
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    const bool left = i < 4;
    const int row = static_cast<int>(left ? i : i - 4);
    QLabel* l = icons_[i].label;
    l->setGeometry(left ? 5 : width() - 53, rows[row], 48, 48);
    QImage pic = BuiltInPicture(icons_[i].name);
    if (icons_[i].name == "Account48" && !pic.isNull()) {
      // The account lamp: red, yellow or green by the account's state.
      QPainter p(&pic);
      // The lamp covers the top right 24 pixels of the icon.
      p.drawImage(24, 0, BuiltInPicture(accountState_ == 3   ? "LampG24"
                                        : accountState_ == 2 ? "LampY24"
                                                             : "LampR24"));
    }
    l->setPixmap(QPixmap::fromImage(pic));
  }
}

void MenuScreen::resizeEvent(QResizeEvent*) {
  PlaceIcons();
  // A new size needs a new still image; paintEvent builds it on demand.
  still_ = QImage();
}

void MenuScreen::Tick() {
  flamePhase_ = (flamePhase_ + 1) % 6;
  // The GIFs step on the same tick, so one repaint serves them all.
  for (MoviePainter* m : {movie1_, movie2_})
    if (m) m->Advance(20);
  for (const QRect& candle : {candleLeft_, candleRight_})
    for (const QPoint& at : kFlamePlaces) update(QRect(candle.topLeft() + at, kFlameSize));
  if (clocks_) {
    // The clocks change with the minute and the blinking colon only.
    const QTime now = QTime::currentTime();
    // Minutes of the day, compared with the last shown value, so the clock is only redrawn when
    // its picture changes.
    const int shown = now.hour() * 60 + now.minute();
    const bool colon = now.msec() > 500;
    if (shown != clockMinute_ || colon != clockColon_) update(clock1_);
    if (shown != clockMinute_) {
      update(clock2_);
      const int item = StatisticsClockItem(now.minute());
      // The item is requested when it differs from the stored figure's item, and on the first tick
      // after Show.
      if (item != figureItem_ || clockMinute_ < 0) emit StatisticsItemDue(item);
    }
    clockMinute_ = shown;
    clockColon_ = colon;
  }
}

void MenuScreen::PaintClocks(QPainter& p) {
  if (!clocks_) return;
  const QTime now = QTime::currentTime();
  // The time: hours (tens left out when 0) and minutes; the colon blinks.
  const QImage plate = BuiltInPicture("GClockBG");
  p.drawImage(clock1_.topLeft(), plate);
  const QPoint o = clock1_.topLeft();
  auto digit = [&](const QString& set, int d, int x, int y) { p.drawImage(o + QPoint(x, y), BuiltInPicture(set + QString::number(d))); };
  // The tens of the hour are left out below 10, so 9:05 shows as 9 05.
  if (now.hour() / 10 != 0) digit("GBClock", now.hour() / 10, 14, 15);
  digit("GBClock", now.hour() % 10, 34, 15);
  digit("GBClock", now.minute() / 10, 61, 15);
  digit("GBClock", now.minute() % 10, 81, 15);
  // The colon shows during the second half of each second, matching clockColon_ in Tick.
  if (now.msec() > 500) p.drawImage(o + QPoint(55, 24), BuiltInPicture("GBClockP"));

  // The statistics clock: a different figure every minute, read from the
  // services when its item comes up; "00" until then or when unreadable.
  static const char* kSets[] = {"", "GRClock", "GAClock", "GGClock", "GYClock", "GVClock", "GLClock", "GNClock"};
  static const char* kIcons[] = {"", "Windows", "Windows", "Windows", "Android", "Account48", "Account48", "Account48"};
  static const WordId kHints[] = {WordId::DynamicIq, WordId::DynamicIq,         WordId::GamesWithPc,
                                  WordId::BestWindowsPlayer, WordId::BestAndroidPlayer, WordId::BestAccountPlayer,
                                  WordId::ClubMembers,       WordId::ClubMembers};
  // The item picks the entry in the three tables in step.
  const int item = StatisticsClockItem(now.minute());
  const QPoint o2 = clock2_.topLeft();
  p.drawImage(o2, plate);
  p.drawImage(QRect(o2 + QPoint(10, 10), QSize(16, 16)), BuiltInPicture(kIcons[item]));
  // A figure stored for another item is not shown, and neither is a missing one.
  const bool known = figureItem_ == item && figure_.has_value();
  const std::string text = known ? *figure_ : std::string("00");
  // Right-aligned glyphs ending where the minutes' units stand; a minus is
  // the set's "M" picture, the thousands letters are written.
  int x = 81 - 20 * (static_cast<int>(text.size()) - 1);
  const QImage zero = BuiltInPicture(QString(kSets[item]) + "0");
  for (const char c : text) {
    const QPoint at = o2 + QPoint(x, 15);
    if (c >= '0' && c <= '9') {
      p.drawImage(at, BuiltInPicture(QString(kSets[item]) + QChar(c)));
    } else if (c == '-') {
      p.drawImage(at, BuiltInPicture(QString(kSets[item]) + "M"));
    } else {
      // The letter's colour is sampled from the set's zero glyph, at its middle and one fifth
      // down. White is used when that glyph is missing or transparent there.
      const QColor lit = zero.isNull() ? QColor(Qt::white) : zero.pixelColor(zero.width() / 2, zero.height() / 5);
      p.setPen(lit.alpha() > 0 ? lit : QColor(Qt::white));
      p.setFont(DesignFont("Arial", std::max(12, zero.height() - 4), true));
      p.drawText(QRect(at, zero.isNull() ? QSize(18, 30) : zero.size()), Qt::AlignCenter, QString(QChar(c)));
    }
    x += 20;
  }
  const LanguageIndex lang = ValidLanguage(settings_.languageIndex);
  const QString hint = Utf8(Word(kHints[item], lang)).trimmed();
  clock2Hint_->setToolTip(known ? Utf8(Word(kHints[item], lang)) + figureWho_
                                : hint + Utf8(Word(WordId::NoConnectSuffix, lang)));
}

void MenuScreen::SetStatisticsFigure(int item, std::optional<std::string> text, const QString& who) {
  // A missing figure is stored too, and the clock then reads as unreadable until a new one
  // arrives.
  figureItem_ = item;
  figure_ = std::move(text);
  figureWho_ = who;
  if (clocks_) update(clock2_);
}

// The parts of the menu that do not move, drawn once per layout: the
// animation then only copies the pieces it uncovers.
void MenuScreen::BuildStill() {
  // The background is stretched to the whole widget, or replaced by green when there is none.
  still_ = QImage(size(), QImage::Format_RGB32);
  QPainter p(&still_);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (background_.isNull())
    p.fillRect(still_.rect(), WinColor(0x008000));
  else
    p.drawImage(still_.rect(), background_);
  if (!title_.isNull()) p.drawImage(titleRect_, title_);
  if (!caption_.isNull()) p.drawImage(captionRect_, caption_);
  if (!elite_.isNull()) p.drawImage(eliteRect_, elite_);
  if (!candle_.isNull())
    for (const QRect& c : {candleLeft_, candleRight_}) p.drawImage(c.topLeft(), candle_);
}

QRect MenuScreen::FlameArea(const QRect& candle) const {
  QRect area;
  // The union of the three flame rectangles, used to skip candles the paint region misses.
  for (const QPoint& at : kFlamePlaces) area |= QRect(candle.topLeft() + at, kFlameSize);
  return area;
}

void MenuScreen::paintEvent(QPaintEvent* e) {
  if (still_.size() != size()) BuildStill();
  QPainter p(this);
  // The still image goes down first, then movies, clocks and flames in that order over it.
  for (const QRect& r : e->region()) p.drawImage(r.topLeft(), still_, r);
  for (const MoviePainter* m : {movie1_, movie2_})
    if (m) m->Paint(p, e->region());
  if (clocks_ && (e->region().intersects(clock1_) || e->region().intersects(clock2_))) PaintClocks(p);
  const QRect candles[2] = {candleLeft_, candleRight_};
  for (int c = 0; c < 2; ++c) {
    if (!e->region().intersects(FlameArea(candles[c]))) continue;
    for (int i = 0; i < 3; ++i) {
      // Places 0..2 are the left candle and 3..5 the right one, so the six flames stay out of
      // step.
      const QImage& flame = flames_[static_cast<std::size_t>(FlameFrame(flamePhase_, c * 3 + i))];
      if (!flame.isNull()) p.drawImage(candles[c].topLeft() + kFlamePlaces[static_cast<std::size_t>(i)], flame);
    }
  }
}

// The caption picture is part of the still background, so its clicks come
// to the menu itself.
void MenuScreen::mousePressEvent(QMouseEvent* e) {
  // A left press on the caption is taken by the menu, and every other press goes to QWidget.
  if (e->button() == Qt::LeftButton && captionRect_.contains(e->position().toPoint())) {
    emit CaptionClicked();
    return;
  }
  QWidget::mousePressEvent(e);
}

}  // namespace quarlo
