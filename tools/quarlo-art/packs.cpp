// The optional packs: further decks, backs and table backgrounds, and the
// "Purple" graphics design. Each picture is named as the game asks for it,
// and goes into the library that the game looks in for it.
#include "tools/quarlo-art/art.h"
#include "tools/quarlo-art/card_art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "resources/words.h"

namespace quarlo::art {

namespace {

// ---- decks -----------------------------------------------------------------

struct PackDeck {
  const char* code;
  DeckStyle style;
  bool narrow;
  bool numbers = true;  // nines and tens, and then also the suit symbols
  bool courts = true;   // jacks, queens, kings and aces
};

// Hearts red, Diamonds blue, Clubs green, Spades black: no two suits share
// a colour, so suits stay apart without telling red from green alone (the
// blue and the black carry most of the difference).
const std::array<QColor, 4> kFourColours = {QColor(0xD0, 0x10, 0x20), QColor(0x10, 0x4C, 0xD8),
                                            QColor(0x0E, 0x7A, 0x2A), QColor(0x10, 0x10, 0x14)};

std::vector<PackDeck> DecksOfA() {
  DeckStyle modern;
  modern.suits = {QColor(0xE0, 0x22, 0x2E), QColor(0xE0, 0x22, 0x2E), QColor(0x22, 0x2A, 0x3A), QColor(0x22, 0x2A, 0x3A)};
  modern.courtLight = QColor(0xE4, 0xEE, 0xFA);
  modern.courtDark = QColor(0xB8, 0xCC, 0xEA);

  DeckStyle celtic;
  celtic.paper = QColor(0xFB, 0xF6, 0xE6);
  celtic.suits = {QColor(0xB0, 0x1E, 0x1E), QColor(0xB0, 0x1E, 0x1E), QColor(0x1A, 0x3C, 0x24), QColor(0x1A, 0x3C, 0x24)};
  celtic.courtLight = QColor(0xE6, 0xF2, 0xD8);
  celtic.courtDark = QColor(0xB6, 0xD4, 0x9A);
  celtic.serif = true;

  DeckStyle london;  // large print, four colours
  london.suits = kFourColours;
  london.indexScale = 1.45;
  london.courtLight = QColor(0xFF, 0xFF, 0xF4);
  london.courtDark = QColor(0xF0, 0xEC, 0xD8);

  DeckStyle epic;
  epic.paper = QColor(0xF6, 0xEB, 0xD2);
  epic.suits = {QColor(0xA8, 0x14, 0x3A), QColor(0xA8, 0x14, 0x3A), QColor(0x2C, 0x1A, 0x3E), QColor(0x2C, 0x1A, 0x3E)};
  epic.courtLight = QColor(0xEE, 0xDC, 0xF6);
  epic.courtDark = QColor(0xC8, 0xA8, 0xE0);
  epic.serif = true;

  DeckStyle plastic;
  plastic.suits = {QColor(0xF0, 0x30, 0x40), QColor(0xF0, 0x30, 0x40), QColor(0x10, 0x10, 0x10), QColor(0x10, 0x10, 0x10)};
  plastic.courtLight = QColor(0xFF, 0xF4, 0xE0);
  plastic.courtDark = QColor(0xFF, 0xD8, 0x90);

  DeckStyle corona;  // court cards and aces that deck 6 puts beside the Modern numbers
  corona.courtLight = QColor(0xFF, 0xF0, 0xC8);
  corona.courtDark = QColor(0xF2, 0xC4, 0x5C);
  corona.serif = true;

  return {
      {"Mod", modern, false},
      {"Cel", celtic, false},
      {"Lon", london, false},
      {"Epi", epic, false},
      {"Pla", plastic, true},
      {"Cor", corona, false, false, true},
  };
}

std::vector<PackDeck> DecksOfB() {
  DeckStyle diana;
  diana.paper = QColor(0xFF, 0xFA, 0xF6);
  diana.suits = {QColor(0xC0, 0x20, 0x50), QColor(0xC0, 0x20, 0x50), QColor(0x24, 0x30, 0x50), QColor(0x24, 0x30, 0x50)};
  diana.courtLight = QColor(0xFC, 0xE6, 0xEE);
  diana.courtDark = QColor(0xF0, 0xB8, 0xCC);
  diana.serif = true;
  return {{"Dia", diana, true}};
}

void AddDeck(Catalog& catalog, const PackDeck& deck) {
  static const char* symbolNames[] = {"Cher", "Bubi", "Kres", "Piki"};
  for (int s = 0; s < 4; ++s) {
    for (int r = 0; r < 6; ++r) {
      if (r < 2 ? !deck.numbers : !deck.courts) continue;
      const QString name = CardStem(s, r) + deck.code;
      AddPng(catalog, name, DeckFace(deck.style, s, r, false, deck.narrow));
      AddPng(catalog, name + "B", DeckFace(deck.style, s, r, true, deck.narrow));
    }
    if (!deck.numbers) continue;
    const SuitPaletteScope palette(deck.style.suits);
    // The Epic deck's small Diamonds symbol stands on a slightly different
    // grey, which the game turns transparent by a flood fill.
    const bool epicDiamonds = QString(deck.code) == "Epi" && s == 1;
    const QColor key = epicDiamonds ? QColor(0xC3, 0xC3, 0xC3) : colour::kSilver;
    AddPng(catalog, QString(symbolNames[s]) + deck.code, KeyOut(SuitSymbol(kSuits[s], 20), key));
    AddPng(catalog, QString(symbolNames[s]) + deck.code + "B", SuitSymbol(kSuits[s], 40));
  }
}

// ---- backs -----------------------------------------------------------------

QImage ShiftHue(const QImage& source, int degrees, double saturation = 1.0) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      QColor c = QColor::fromRgba(line[x]);
      int h, s, v, a;
      c.getHsv(&h, &s, &v, &a);
      if (h >= 0) h = (h + degrees + 360) % 360;
      s = std::clamp(static_cast<int>(s * saturation), 0, 255);
      c.setHsv(h, s, v, a);
      line[x] = c.rgba();
    }
  }
  return image;
}

struct BackSet {
  const char* code;
  int backs;      // 7, or 10 for the sets that change at every deal
  int hue;        // turn of the built-in patterns' colours
  int patternShift;
  bool narrowOnly = false;  // the program's own backs in the narrow size
};

void AddBackSet(Catalog& catalog, const BackSet& set) {
  static const char* names[] = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su",
                                "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};
  QTransform quarter;
  quarter.rotate(90);
  for (int b = 0; b < set.backs; ++b) {
    const int pattern = b + set.patternShift;
    // Backs 8 to 10 repeat patterns; a further turn of hue tells them apart.
    const int hue = set.hue + (b >= 7 ? 150 : 0);
    const struct { const char* suffix; int w, h; bool border; } sizes[] = {
        {"", 69, 94, false}, {"B", 146, 198, true}, {"U", 126, 198, true}};
    for (const auto& size : sizes) {
      if (set.narrowOnly && QString(size.suffix) != "U") continue;
      const QImage back = ShiftHue(PatternBack(pattern, size.w, size.h, size.border), hue);
      AddPng(catalog, QString(names[b]) + set.code + size.suffix, back);
      AddPng(catalog, QString(names[b]) + "R" + set.code + size.suffix, back.transformed(quarter));
    }
  }
}

// ---- table backgrounds -----------------------------------------------------

// The colour variants, in the order of their codes.
struct Variant {
  const char* code;
  QColor base;
};
const Variant kVariants[] = {
    {"Gr", QColor(0x1F, 0x72, 0x3D)}, {"Re", QColor(0x8E, 0x1C, 0x22)}, {"Or", QColor(0xB8, 0x5C, 0x14)},
    {"Ye", QColor(0xB0, 0x96, 0x1C)}, {"B1", QColor(0x2A, 0x7C, 0xB8)}, {"B2", QColor(0x16, 0x2C, 0x78)},
    {"Fi", QColor(0x5C, 0x2A, 0x8C)},
};

// Smooth value noise on a coarse grid, for cloth and clouds.
double Smooth01(double t) { return t * t * (3 - 2 * t); }

class Grid {
 public:
  Grid(int width, int height, double cell, unsigned seed) : cell_(cell) {
    cols_ = static_cast<int>(width / cell) + 2;
    rows_ = static_cast<int>(height / cell) + 2;
    Noise n(seed);
    values_.resize(static_cast<std::size_t>(cols_ * rows_));
    for (double& v : values_) v = n.Next();
  }
  double At(double x, double y) const {
    const double gx = x / cell_, gy = y / cell_;
    const int ix = static_cast<int>(gx), iy = static_cast<int>(gy);
    const double fx = Smooth01(gx - ix), fy = Smooth01(gy - iy);
    auto v = [&](int cx, int cy) { return values_[static_cast<std::size_t>(cy * cols_ + cx)]; };
    const double top = v(ix, iy) * (1 - fx) + v(ix + 1, iy) * fx;
    const double bottom = v(ix, iy + 1) * (1 - fx) + v(ix + 1, iy + 1) * fx;
    return top * (1 - fy) + bottom * fy;
  }

 private:
  double cell_;
  int cols_ = 0, rows_ = 0;
  std::vector<double> values_;
};

// Set 1 sun rays, 2 felt, 3 gradient, 4 cloth, 8 pattern: a shade per pixel
// over the variant's colour, with the light falling off towards the edges.
QImage Background(int set, QColor base, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  const double unit = width / 760.0;
  const Grid clouds(width, height, 90 * unit, 21 + set);
  const Grid weave(width, height, 3.2 * unit, 22 + set);
  Noise grain(23 + set);
  const double cx = width / 2.0, cy = height / 2.0;
  for (int y = 0; y < height; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const double dx = (x - cx) / cx, dy = (y - cy) / cy;
      double shade = 1.08 - 0.3 * (dx * dx * 0.8 + dy * dy) / 1.8;
      switch (set) {
        case 1: {
          const double angle = std::atan2(dy * height, dx * width);
          shade *= 0.92 + 0.12 * (std::sin(angle * 16) > 0 ? 1 : 0) + 0.04 * clouds.At(x, y);
          break;
        }
        case 2: shade *= (0.93 + 0.1 * clouds.At(x, y)) * (0.95 + 0.07 * weave.At(x, y)); break;
        case 3: shade = 0.7 + 0.5 * (1.0 - static_cast<double>(y) / height) * (0.96 + 0.04 * clouds.At(x, y)); break;
        case 4: {
          const double thread = std::fabs(std::sin(x / (2.2 * unit))) * std::fabs(std::sin(y / (2.2 * unit)));
          shade *= (0.9 + 0.12 * thread) * (0.95 + 0.08 * clouds.At(x, y));
          break;
        }
        default: {
          // A lattice of small diamonds.
          const double u = std::fmod(std::fabs(x + y) / (26 * unit), 1.0);
          const double v = std::fmod(std::fabs(x - y + 10000) / (26 * unit), 1.0);
          const bool line = u < 0.06 || v < 0.06;
          shade *= (line ? 1.14 : 0.97) * (0.96 + 0.06 * clouds.At(x, y));
        }
      }
      shade *= 0.97 + 0.06 * grain.Next();
      auto channel = [&](int value) { return std::clamp(static_cast<int>(value * shade), 0, 255); };
      line[x] = qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
    }
  }
  return image;
}

// ---- the Purple design -----------------------------------------------------

const QColor kPurpleDeep(0x3A, 0x12, 0x5E);
const QColor kPurpleMid(0x6A, 0x2C, 0x9C);
const QColor kLilac(0xC8, 0xA0, 0xF0);

QImage PurpleField(int width, int height, unsigned seed) {
  QImage image(width, height, QImage::Format_RGB32);
  const double unit = std::max(width, height) / 760.0;
  const Grid clouds(width, height, 120 * unit, seed);
  const double cx = width * 0.5, cy = height * 0.35;
  const double reach = std::hypot(width, height) * 0.7;
  for (int y = 0; y < height; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const double d = std::hypot(x - cx, y - cy) / reach;
      const double t = std::clamp(1.0 - d, 0.0, 1.0) * (0.85 + 0.3 * clouds.At(x, y));
      const double u = std::fmod(std::fabs(x + 2.0 * y) / (40 * unit), 1.0);
      const double glow = (u < 0.03 ? 0.08 : 0.0);
      auto mix = [&](int a, int b) { return std::clamp(static_cast<int>(a + (b - a) * t + 255 * glow * t), 0, 255); };
      line[x] = qRgb(mix(kPurpleDeep.red(), kPurpleMid.red()), mix(kPurpleDeep.green(), kPurpleMid.green()),
                     mix(kPurpleDeep.blue(), kPurpleMid.blue()));
    }
  }
  // A thin gold frame, as the design's windows have.
  QPainter p(&image);
  Smooth(p);
  p.setPen(QPen(colour::kGold, std::max(2.0, 3 * unit)));
  p.setBrush(Qt::NoBrush);
  const double inset = 6 * unit;
  p.drawRoundedRect(QRectF(inset, inset, width - 2 * inset, height - 2 * inset), 10 * unit, 10 * unit);
  return image;
}

QImage TitleText(const QString& text, int width, int height, QColor fill, QColor outline) {
  QImage image = NewImage(width, height);
  QPainter p(&image);
  Smooth(p);
  const bool cjk = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
  QFont font = cjk ? CjkFont(height * 0.62) : SerifFont(height * 0.62, true);
  // Shrink long texts until they fit.
  for (int size = font.pixelSize(); size > 8; --size) {
    font.setPixelSize(size);
    QPainterPath probe;
    probe.addText(0, 0, font, text);
    if (probe.boundingRect().width() <= width - 12) break;
  }
  QLinearGradient g(0, 0, 0, height);
  g.setColorAt(0, fill.lighter(130));
  g.setColorAt(1, fill.darker(115));
  DrawOutlinedText(p, QRectF(0, 0, width, height), text, font, g, outline, std::max(2.0, height / 14.0));
  return image;
}

QImage HeaderPlate(const QString& text, int width, int height) {
  QImage image = NewImage(width, height);
  QPainter p(&image);
  Smooth(p);
  DrawGlossPlate(p, QRectF(0, 0, width, height), height / 3.0, kPurpleMid);
  p.end();
  QImage title = TitleText(text, width - 20, height - 8, colour::kGoldLight, kPurpleDeep);
  QPainter q(&image);
  q.drawImage(10, 4, title);
  return image;
}

QImage PurpleIcon(const QString& glyph) {
  QImage image = NewImage(48, 48);
  QPainter p(&image);
  Smooth(p);
  QRadialGradient g(QPointF(18, 15), 34);
  g.setColorAt(0, kLilac);
  g.setColorAt(1, kPurpleDeep);
  p.setPen(QPen(colour::kGold, 2));
  p.setBrush(g);
  p.drawEllipse(QPointF(24, 24), 22, 22);
  DrawOutlinedText(p, QRectF(4, 4, 40, 40), glyph, SansFont(24, true), QBrush(colour::kGoldLight), kPurpleDeep, 2);
  return image;
}

// A turning suit inside a lilac ring: the design's mode emblems.
std::vector<QImage> Emblem(Suit suit, QColor ring) {
  std::vector<QImage> frames;
  for (int i = 0; i < 12; ++i) {
    QImage frame = NewImage(64, 64, kPurpleDeep);
    QPainter p(&frame);
    Smooth(p);
    p.setPen(QPen(ring, 3));
    p.setBrush(kPurpleMid);
    p.drawEllipse(QPointF(32, 32), 28, 28);
    const double squeeze = std::fabs(std::cos(i * M_PI / 12));
    const double w = 30 * std::max(0.12, squeeze);
    p.fillPath(SuitPath(suit, QRectF(32 - w / 2, 17, w, 30)), i < 6 ? colour::kGoldLight : colour::kGold);
    frames.push_back(frame);
  }
  return frames;
}

// Thirty 100 x 100 frames side by side: sparks flying out and fading.
QImage TouchStrip() {
  QImage strip = NewImage(3000, 100);
  QPainter p(&strip);
  Smooth(p);
  Noise n(77);
  std::vector<std::pair<double, double>> sparks;  // angle, speed
  for (int i = 0; i < 18; ++i) sparks.emplace_back(i * 2 * M_PI / 18 + n.Next() * 0.2, 0.7 + 0.5 * n.Next());
  for (int f = 0; f < 30; ++f) {
    const double t = f / 29.0;
    const QPointF c(f * 100 + 50, 50);
    const int alpha = static_cast<int>(255 * (1 - t));
    for (std::size_t i = 0; i < sparks.size(); ++i) {
      const double r = 44 * t * sparks[i].second;
      const QPointF at = c + QPointF(std::cos(sparks[i].first), std::sin(sparks[i].first)) * r;
      QColor colour = i % 2 ? colour::kGoldLight : kLilac;
      colour.setAlpha(alpha);
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawPath(StarPath(at, 4.5 * (1 - t * 0.5)));
    }
  }
  return strip;
}

QString Word8(WordId id, int language) { return QString::fromUtf8(Word(id, static_cast<LanguageIndex>(language)).data(),
                                                                  static_cast<int>(Word(id, static_cast<LanguageIndex>(language)).size())); }

// The languages that have pictures of their own; the others show English.
const struct { const char* code; int language; } kPictureLanguages[] = {
    {"Eng", 0}, {"Rus", 1}, {"Deu", 2}, {"Fra", 3}, {"Spa", 4}, {"Chi", 5}, {"Ita", 6}, {"Cze", 7}};

void AddGraphics(Catalog& catalog) {
  AddJpeg(catalog, "BGLilu", PurpleField(1520, 1000, 41));
  const struct { const char* name; int w, h; } windows[] = {
      {"GFormAbout", 500, 400},   {"GFormAcc1", 640, 560},     {"GFormAdv", 600, 520},    {"GFormChat", 710, 725},
      {"GFormCount", 470, 370},   {"GFormEndG", 540, 520},     {"GFormHistory", 800, 450}, {"GFormMastDeb", 370, 260},
      {"GFormOpt", 600, 420},     {"GFormPass", 640, 560},     {"GFormPw", 440, 295},     {"GFormRadio", 700, 560},
      {"GFormServerW", 440, 260}, {"GFormSpeed", 420, 300},    {"GFormStat", 640, 520},   {"GFormThank", 520, 360},
      {"GFormTopTen", 640, 600},  {"GFormTour", 940, 550},     {"GFormWait", 420, 200},
  };
  unsigned seed = 50;
  for (const auto& w : windows) AddJpeg(catalog, w.name, PurpleField(w.w, w.h, seed++));

  // Titles and headers that exist per language.
  const struct { const char* base; WordId word; } titles[] = {
      {"GFormAcc1", WordId::MyAccount},   {"GFormAdv", WordId::InfoAboutYourGames}, {"GFormEndG", WordId::CompletionOfGame},
      {"GFormHistory", WordId::HistoryOfGames},  {"GFormMast", WordId::ChoiceTrump},     {"GFormOpt", WordId::Options},
      {"GFormPass", WordId::Passport},    {"GFormSpeed", WordId::Speed},            {"GFormThank", WordId::ThanksForSupport},
  };
  const struct { const char* base; WordId word; } headers[] = {
      {"EndGame", WordId::CompletionOfGame}, {"CountInfo", WordId::HeaderInfo}, {"History", WordId::History},   {"MyAccount", WordId::MyAccount},
      {"MyAccountR", WordId::MyAccount},  {"Options", WordId::Options},   {"OurGames", WordId::InfoAboutYourGames},
      {"Passport", WordId::Passport},     {"Speed", WordId::Speed},       {"SupportUs", WordId::SupportUs},
  };
  for (const auto& language : kPictureLanguages) {
    for (const auto& t : titles) {
      AddPng(catalog, QString(t.base) + language.code,
             TitleText(Word8(t.word, language.language), 360, 48, colour::kGoldLight, kPurpleDeep));
    }
    for (const auto& h : headers) {
      AddPng(catalog, QString(h.base) + language.code, HeaderPlate(Word8(h.word, language.language).toUpper(), 380, 48));
    }
    AddPng(catalog, QString("GFormCountL") + language.code,
           TitleText(Word8(WordId::InfoAboutGame, language.language).toUpper(), 300, 40, Qt::white, kPurpleDeep));
  }
  const struct { const char* name; const char* text; } plainHeaders[] = {
      {"CountInfo", "INFO"},         {"OnlineTopTen", "ONLINE TOP TEN"}, {"Pw", "WELCOME"},
      {"Radio", "RADIO"},            {"WorldOnlineTournament", "WORLD ONLINE TOURNAMENT"},
      {"WorldStats", "WORLD STATISTICS"}, {"WorldTopTen1", "WORLD TOP TEN"}, {"WorldTopTen2", "WORLD TOP TEN"},
  };
  for (const auto& h : plainHeaders) AddPng(catalog, h.name, HeaderPlate(h.text, 380, 48));
  const struct { const char* name; const char* text; } ribbons[] = {
      {"GFormChatL", "CHAT"},      {"GFormCountL", "INFO"},        {"GFormPwL", "WELCOME"},
      {"GFormRadioL", "RADIO"},    {"GFormServerWL", "SERVER"},    {"GFormStatL", "STATISTICS"},
      {"GFormTopTenL", "TOP TEN"}, {"GFormTourL", "TOURNAMENT"},
  };
  for (const auto& r : ribbons) AddPng(catalog, r.name, TitleText(r.text, 300, 40, Qt::white, kPurpleDeep));

  const struct { const char* name; const char* glyph; } icons[] = {
      {"GIcon48Acc", "\u263A"},   {"GIcon48Adv", "\u2605"},     {"GIcon48COunt", "\u2211"}, {"GIcon48Chat", "\u2709"},
      {"GIcon48History", "\u2630"}, {"GIcon48KeyN", "\u2718"},  {"GIcon48KeyY", "\u2714"},  {"GIcon48Opt", "\u2699"},
      {"GIcon48Pass", "\u2116"},  {"GIcon48Speed", "\u27A4"},   {"GIcon48Stat", "%"},       {"GIcon48Thank", "\u2665"},
      {"GIcon48Tour", "\u265B"},  {"GIcon48WT", "10"},
  };
  for (const auto& icon : icons) AddPng(catalog, icon.name, PurpleIcon(QString::fromUtf8(icon.glyph)));

  const struct { const char* name; Suit suit; QColor ring; } emblems[] = {
      {"GifA", Suit::Spades, colour::kGold},          {"GifB", Suit::Hearts, colour::kGold},
      {"GifC", Suit::Clubs, kLilac},                  {"GifE", Suit::Diamonds, QColor(0x80, 0xE0, 0xA0)},
      {"GifF", Suit::Diamonds, kLilac},               {"GifG", Suit::Spades, QColor(0x80, 0xC0, 0xFF)},
  };
  for (const auto& e : emblems) AddGif(catalog, e.name, Emblem(e.suit, e.ring), 80);
  AddPng(catalog, "GTouch", TouchStrip());
}

}  // namespace

std::vector<PackCatalog> DrawPacks() {
  PackCatalog decksA{"QovCards06A.dll", {}};
  for (const PackDeck& deck : DecksOfA()) AddDeck(decksA.pictures, deck);

  PackCatalog decksB{"QovCards06B.dll", {}};
  for (const PackDeck& deck : DecksOfB()) AddDeck(decksB.pictures, deck);
  for (const BackSet& set : {BackSet{"", 7, 0, 0, true}, BackSet{"Cl1", 7, 200, 0}, BackSet{"Car", 7, 120, 3}, BackSet{"Cro", 7, 280, 5},
                             BackSet{"Flo", 10, 60, 2}}) {
    AddBackSet(decksB.pictures, set);
  }

  PackCatalog backgrounds{"QovBackG03.dll", {}};
  for (int set : {1, 2, 3, 4, 8}) {
    for (int v = 0; v < 7; ++v) {
      // Set 2 in green is the program's own background.
      if (set == 2 && v == 0) continue;
      const QString name = QString("Fon%1%2").arg(set, 2, 10, QChar('0')).arg(kVariants[v].code);
      AddJpeg(backgrounds.pictures, name, Background(set, kVariants[v].base, 760, 500));
      AddJpeg(backgrounds.pictures, name + "B", Background(set, kVariants[v].base, 1520, 1000));
    }
  }

  PackCatalog graphics{"QovCGraph1.dll", {}};
  AddGraphics(graphics.pictures);
  std::vector<PackCatalog> all = {decksA, decksB, backgrounds, graphics};
  // The holiday calendar.
  all.push_back(DrawCalendarPack());
  return all;
}

}  // namespace quarlo::art
