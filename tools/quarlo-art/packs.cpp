// The optional packs: further decks, backs and table backgrounds, and the
// "Purple" graphics design. Each picture is named as the game asks for it,
// and goes into the library that the game looks in for it.
#include "tools/quarlo-art/art.h"
#include "tools/quarlo-art/card_art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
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
  bool courts = true;   // jacks, queens, kings
  bool aces = true;
};

// Hearts red, Diamonds blue, Clubs green, Spades black: no two suits share
// a colour, so suits stay apart without telling red from green alone (the
// blue and the black carry most of the difference).
const std::array<QColor, 4> kFourColours = {QColor(0xD0, 0x10, 0x20), QColor(0x10, 0x4C, 0xD8),
                                            QColor(0x0E, 0x7A, 0x2A), QColor(0x10, 0x10, 0x14)};

// Suit colours of the drawn decks, Hearts, Diamonds, Clubs, Spades. All are
// dark enough to read on the paper.
enum class Inks { Classic, Four, Deep, German, Tournament, Warm, Royal, Earth };
// Returns the four inks in suit order Hearts, Diamonds, Clubs, Spades, which is the index order
// used for s in AddDeck. The two helper gives the first two suits one ink and the last two the
// other. Classic breaks out of the switch, so it, and any value not listed, gets the shared
// default suit colours from the final return.
std::array<QColor, 4> InkColours(Inks inks) {
  auto two = [](QColor red, QColor black) { return std::array<QColor, 4>{red, red, black, black}; };
  switch (inks) {
    case Inks::Classic: break;
    case Inks::Four: return kFourColours;
    case Inks::Deep: return two(QColor(0x9A, 0x10, 0x30), QColor(0x22, 0x2A, 0x55));
    // Hearts, bells, acorns and leaves.
    case Inks::German:
      // Four separate inks, one per suit index 0 to 3, so no two suits share a colour here, unlike
      // the two-ink sets.
      return {QColor(0xC8, 0x14, 0x1E), QColor(0xC0, 0x74, 0x00), QColor(0x6A, 0x3A, 0x10), QColor(0x1E, 0x7A, 0x2A)};
    case Inks::Tournament:
      return {QColor(0xC8, 0x14, 0x1E), QColor(0xC8, 0x80, 0x00), QColor(0x10, 0x10, 0x14), QColor(0x1E, 0x8A, 0x2E)};
    case Inks::Warm: return two(QColor(0xC0, 0x3C, 0x14), QColor(0x4E, 0x2C, 0x14));
    case Inks::Royal: return two(QColor(0xB0, 0x00, 0x20), QColor(0x14, 0x20, 0x4A));
    case Inks::Earth: return two(QColor(0xA0, 0x32, 0x1E), QColor(0x2E, 0x3A, 0x1A));
  }
  // Reached by Inks::Classic and by any enum value no case returns for.
  return two(colour::kSuitRed, colour::kSuitBlack);
}

using Ground = DeckStyle::Ground;
using Ace = DeckStyle::Ace;

// A deck's look from a few choices: the hue of its court grounds, robes
// and ace ornament, its inks, index letters, patterns and paper.
DeckStyle Style(int hue, Inks inks, bool serif, Ground ground, Ace ace, bool shaded = false,
                QColor paper = colour::kPaper) {
  // Every hue-based colour takes the same hue with fixed saturation and value, so a deck changes
  // its whole look through one number. The hues passed here are all within 0 to 359, the range
  // QColor::fromHsv expects.
  DeckStyle style;
  style.suits = InkColours(inks);
  style.paper = paper;
  // Court grounds are pale, with saturation 26 for the light one and 80 for the dark one, so the
  // court figures drawn on them keep their contrast.
  style.courtLight = QColor::fromHsv(hue, 26, 252);
  style.courtDark = QColor::fromHsv(hue, 80, 238);
  style.accent = QColor::fromHsv(hue, 190, 185);
  style.garment = QColor::fromHsv(hue, 170, 165);
  // Trim takes the opposite hue. For example, hue 330 gives (330 + 180) % 360 = 150, and hue 35
  // gives 215.
  style.trim = QColor::fromHsv((hue + 180) % 360, 150, 105);
  style.serif = serif;
  style.ground = ground;
  style.ace = ace;
  style.shadedPips = shaded;
  return style;
}

// The style is taken by value, so the caller's style stays unchanged and only the returned copy
// has the new index scale.
DeckStyle WithIndex(DeckStyle style, double scale) {
  style.indexScale = scale;
  return style;
}

// Parts of a deck that another deck's code set supplies.
PackDeck CourtsOnly(const char* code, DeckStyle style) { return {code, style, false, false, true, false}; }
// The fields are narrow false, numbers false, courts true and aces true. Such a deck adds only
// ranks 2 to 5 and no suit symbols in AddDeck.
PackDeck CourtsAndAces(const char* code, DeckStyle style) { return {code, style, false, false, true, true}; }

// A paper colour that several decks pass as Style's last argument.
const QColor kCream(0xF8, 0xF0, 0xDC);
const QColor kParchment(0xF4, 0xE8, 0xCC);

// Each brace entry is code, style and narrow, and numbers, courts and aces stay true unless given.
// Hand-built styles set only some fields and keep DeckStyle's defaults for the rest. The order
// here is the order in which PackParts makes parts, one per deck.
std::vector<PackDeck> DecksOfA() {
  // Only the suits and the court grounds are set, so paper, serif, ground and ace keep their
  // defaults.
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

  // With indexScale 1.45 the index letters are drawn 45 percent larger than the default scale of
  // the other decks.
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

  // Only the last four entries here set narrow to true. The code Fra appears again in DecksOfC,
  // but those pictures go into a different library file, so the names do not clash within one
  // catalog.
  return {
      {"Med", Style(35, Inks::Earth, true, Ground::Checks, Ace::Wreath, false, kCream), false},
      {"Mod", modern, false},
      {"Anc", Style(45, Inks::Warm, false, Ground::Stripes, Ace::Rays, false, kParchment), false},
      {"Bar", Style(330, Inks::Royal, true, Ground::Dots, Ace::Lozenge), false},
      {"Cel", celtic, false},
      {"Cor", corona, false, false, true, true},
      CourtsOnly("Cro", Style(50, Inks::Classic, true, Ground::Glow, Ace::Ring)),
      {"Eng", Style(210, Inks::Classic, true, Ground::Stripes, Ace::Ring), false},
      {"Fra", Style(100, Inks::Classic, false, Ground::Dots, Ace::Star), false},
      CourtsOnly("His", Style(20, Inks::Classic, true, Ground::Checks, Ace::Ring)),
      {"Nat", Style(25, Inks::Warm, false, Ground::Stripes, Ace::Rays, true), false},
      {"Old", Style(340, Inks::Deep, true, Ground::Dots, Ace::Wreath, false, QColor(0xFF, 0xF6, 0xF6)), false},
      CourtsOnly("Par", Style(140, Inks::Classic, false, Ground::Stripes, Ace::Ring)),
      {"Roy", Style(270, Inks::Royal, true, Ground::Glow, Ace::Lozenge, true), false},
      {"Sha", Style(30, Inks::Earth, true, Ground::Stripes, Ace::Wreath), false},
      {"Big", Style(200, Inks::Classic, false, Ground::Checks, Ace::Ring, true), false},
      {"004", Style(15, Inks::Royal, true, Ground::Checks, Ace::Star), false},
      {"Lon", london, false},
      CourtsOnly("Cl2", Style(55, Inks::Classic, true, Ground::Dots, Ace::Ring)),
      CourtsOnly("Hea", Style(350, Inks::Classic, false, Ground::Glow, Ace::Ring)),
      {"Sea", Style(110, Inks::Deep, false, Ground::Gradient, Ace::Star, true), false},
      {"Rhi", Style(190, Inks::Classic, true, Ground::Stripes, Ace::Lozenge), false},
      {"Me2", Style(20, Inks::Earth, true, Ground::Dots, Ace::Rays, false, kParchment), false},
      {"Doo", WithIndex(Style(300, Inks::Four, false, Ground::Glow, Ace::Star), 1.2), false},
      CourtsAndAces("Boy", Style(320, Inks::Classic, false, Ground::Glow, Ace::Star)),
      {"Epi", epic, false},
      CourtsAndAces("USR", Style(0, Inks::Royal, false, Ground::Stripes, Ace::Star)),
      {"Pla", plastic, true},
      {"SkN", Style(90, Inks::German, true, Ground::Gradient, Ace::Wreath), true},
      {"SkT", Style(60, Inks::Tournament, false, Ground::Dots, Ace::Ring), true},
      {"SkF", Style(210, Inks::Classic, false, Ground::Checks, Ace::Rays), true},
  };
}

// Every deck of this library is drawn in the narrow size.
std::vector<PackDeck> DecksOfB() {
  DeckStyle diana;
  diana.paper = QColor(0xFF, 0xFA, 0xF6);
  diana.suits = {QColor(0xC0, 0x20, 0x50), QColor(0xC0, 0x20, 0x50), QColor(0x24, 0x30, 0x50), QColor(0x24, 0x30, 0x50)};
  diana.courtLight = QColor(0xFC, 0xE6, 0xEE);
  diana.courtDark = QColor(0xF0, 0xB8, 0xCC);
  diana.serif = true;
  return {
      {"Bel", Style(40, Inks::Royal, true, Ground::Glow, Ace::Wreath, false, Qt::white), true},
      {"Dia", diana, true},
      {"Kny", Style(280, Inks::Deep, true, Ground::Checks, Ace::Lozenge, true), true},
      {"Pas", WithIndex(Style(200, Inks::Four, false, Ground::Gradient, Ace::Ring), 1.3), true},
      {"Rus", Style(0, Inks::Deep, true, Ground::Stripes, Ace::Star, true, QColor(0xFF, 0xF8, 0xF0)), true},
      {"Sla", Style(20, Inks::Warm, true, Ground::Dots, Ace::Rays), true},
      {"May", Style(160, Inks::Earth, false, Ground::Checks, Ace::Rays), true},
      {"Lub", Style(45, Inks::Earth, false, Ground::Stripes, Ace::Wreath, false, QColor(0xF3, 0xE6, 0xC4)), true},
  };
}

// These decks mix wide and narrow sizes. Fra reuses a code from DecksOfA with a different style
// for another library.
std::vector<PackDeck> DecksOfC() {
  return {
      {"Fra", Style(230, Inks::Classic, true, Ground::Glow, Ace::Ring, true), false},
      {"Mus", Style(15, Inks::Warm, true, Ground::Stripes, Ace::Lozenge), true},
      {"BS1", Style(40, Inks::Warm, false, Ground::Dots, Ace::Star), true},
      {"BS2", Style(0, Inks::Royal, false, Ground::Checks, Ace::Wreath), true},
      {"BS3", Style(120, Inks::Deep, true, Ground::Gradient, Ace::Rays), true},
      {"Chi", Style(5, Inks::Royal, false, Ground::Glow, Ace::Lozenge), false},
      {"BIt", Style(95, Inks::Classic, true, Ground::Dots, Ace::Wreath), true},
      {"Cze", Style(215, Inks::Four, false, Ground::Stripes, Ace::Star), true},
  };
}

// For each suit, ranks 0 and 1 belong to numbers, 2 to 4 to courts and 5 to the ace. Each included
// card gives a normal picture and a larger one with B appended. A full deck yields 4 x 6 x 2 = 48
// card pictures plus 8 symbols. A CourtsOnly deck yields 4 x 3 x 2 = 24 pictures and no symbols.
void AddDeck(Catalog& catalog, const PackDeck& deck) {
  // These are indexed by the suit number s, in the same order as kSuits and as the style's suit
  // inks.
  static const char* symbolNames[] = {"Cher", "Bubi", "Kres", "Piki"};
  for (int s = 0; s < 4; ++s) {
    for (int r = 0; r < 6; ++r) {
      // The nested conditional picks the flag for the rank's group. When that flag is false, the
      // rank is skipped for this suit.
      if (r < 2 ? !deck.numbers : r < 5 ? !deck.courts : !deck.aces) continue;
      const QString name = CardStem(s, r) + deck.code;
      AddPng(catalog, name, DeckFace(deck.style, s, r, false, deck.narrow));
      AddPng(catalog, name + "B", DeckFace(deck.style, s, r, true, deck.narrow));
    }
    // Suit symbols are made only for decks that carry their own number cards.
    if (!deck.numbers) continue;
    // The scope object lives until the end of this suit's iteration, so it covers both SuitSymbol
    // calls below and is rebuilt for each suit.
    const SuitPaletteScope palette(deck.style.suits);
    // The Epic deck's small Diamonds symbol stands on a slightly different
    // grey, which the game turns transparent by a flood fill.
    const bool epicDiamonds = QString(deck.code) == "Epi" && s == 1;
    // Every other deck and suit keys out the shared silver. Only the Epi deck's suit 1 uses the
    // different grey given here.
    const QColor key = epicDiamonds ? QColor(0xC3, 0xC3, 0xC3) : colour::kSilver;
    // Only the small 20-pixel symbol has its key colour removed. The 40-pixel B version keeps its
    // background.
    AddPng(catalog, QString(symbolNames[s]) + deck.code, KeyOut(SuitSymbol(kSuits[s], 20), key));
    AddPng(catalog, QString(symbolNames[s]) + deck.code + "B", SuitSymbol(kSuits[s], 40));
  }
}

// ---- backs -----------------------------------------------------------------

QImage ShiftHue(const QImage& source, int degrees, double saturation = 1.0) {
  // The image is converted to ARGB32 so each scanline can be read as QRgb values. getHsv reports
  // hue -1 for greys, and those are left at -1, so greys and whites stay uncoloured. Adding 360
  // keeps the modulo non-negative for shifts down to -360. For example, hue 350 shifted by 30
  // gives 20. Large positive shifts such as 714 also wrap correctly.
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      QColor c = QColor::fromRgba(line[x]);
      int h, s, v, a;
      c.getHsv(&h, &s, &v, &a);
      if (h >= 0) h = (h + degrees + 360) % 360;
      // The default saturation factor of 1.0 leaves saturation as it is. Larger factors are
      // clamped at 255.
      s = std::clamp(static_cast<int>(s * saturation), 0, 255);
      c.setHsv(h, s, v, a);
      line[x] = c.rgba();
    }
  }
  return image;
}

// The fields are listed in the order BackSets fills them by position, so adding a field anywhere
// but at the end shifts every entry there.
struct BackSet {
  const char* code;
  // The names array in AddBackSet has ten entries, so no set may have more than ten backs.
  int backs;      // 7, or 10 for the sets that change at every deal
  int hue;        // turn of the patterns' colours
  // This is added to the back's index before taking it modulo 7, which changes which built-in
  // pattern each back starts on.
  int patternShift;
  bool narrowOnly = false;  // the program's own backs in the narrow size
  // Glyphs for a medallion in the middle, one per back in turn; none
  // leaves the pattern's own centre.
  QStringList glyphs = {};
  int field = -1;     // one pattern for every back of the set, or -1: the built-in patterns in turn
  int hueStep = 0;    // a further turn of hue from back to back
};

// Each back gets three sizes. Each size is stored twice: upright, and turned a quarter with R
// inserted after the back's name. For back 0 of Cl1 in the B size, the names are Ob01MoCl1B and
// Ob01MoRCl1B. A set with an empty code gives names from the back names and the size suffix alone.
void AddBackSet(Catalog& catalog, const BackSet& set) {
  static const char* names[] = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su",
                                "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};
  // A 90 degree turn, used for the R variants of every back.
  QTransform quarter;
  quarter.rotate(90);
  for (int b = 0; b < set.backs; ++b) {
    // Example: for Cl2 with patternShift 4, back 5 uses pattern (5 + 4) % 7 = 2. A field of 0 or
    // more overrides this for every back.
    const int pattern = set.field >= 0 ? set.field : (b + set.patternShift) % 7;
    // Backs 8 to 10 repeat patterns; a further turn of hue tells them apart.
    const int hue = set.hue + b * set.hueStep + (b >= 7 ? 150 : 0);
    // The plain size is drawn without a border. B and U are drawn with one. U is the same height
    // as B but narrower.
    const struct { const char* suffix; int w, h; bool border; } sizes[] = {
        {"", 69, 94, false}, {"B", 146, 198, true}, {"U", 126, 198, true}};
    for (const auto& size : sizes) {
      // Sets marked narrowOnly skip the plain and B sizes and produce only U backs.
      if (set.narrowOnly && QString(size.suffix) != "U") continue;
      QImage back = ShiftHue(PatternBack(pattern, size.w, size.h, size.border), hue);
      // The glyph is picked by back index modulo the list length, so a one-glyph set puts the same
      // medallion on every back.
      if (!set.glyphs.isEmpty()) DrawBackMedallion(back, set.glyphs[b % set.glyphs.size()]);
      AddPng(catalog, QString(names[b]) + set.code + size.suffix, back);
      AddPng(catalog, QString(names[b]) + "R" + set.code + size.suffix, back.transformed(quarter));
    }
  }
}

// The text is split on single spaces, so a string without spaces gives a one-element list.
QStringList Glyphs(const char* utf8) { return QString::fromUtf8(utf8).split(' '); }

// The back sets of the backs library, by code; set 0's narrow backs first.
std::vector<BackSet> BackSets() {
  // Positional fields are code, backs, hue, patternShift, narrowOnly, glyphs, field and hueStep.
  // The first set has an empty code and narrowOnly true. Sets with a field draw one pattern on all
  // their backs and rely on glyphs and hueStep to tell them apart.
  return {
      {"", 7, 0, 0, true},
      {"Cl1", 7, 200, 0},
      {"Cl2", 7, 30, 4, false, Glyphs("\u269C")},
      {"Car", 7, 120, 3},
      {"Cro", 7, 280, 5},
      {"Che", 7, 0, 0, false, Glyphs("\u2654 \u2655 \u2656 \u2657 \u2658 \u2659 \u265A"), 7, 0},
      {"Dia", 7, 0, 0, false, Glyphs("\u2756"), 1, 45},
      {"Kni", 7, 160, 0, false, Glyphs("\u2694 \u269C \u265E \u265C \u265B \u2691 \u265A"), 3, 0},
      {"Ani", 10, 90, 1, false, Glyphs("\u2648 \u2649 \u264B \u264C \u264F \u2651 \u2653 \u265E \u2658 \u2650")},
      {"Flo", 10, 60, 2, false, Glyphs("\u273F \u2740 \u2741 \u273E \u273D \u2743 \u274B \u273B \u273C \u274A")},
      {"Pla", 10, 240, 0, false, Glyphs("\u2302 \u2693 \u2600 \u2601 \u2744 \u2602 \u2708 \u2668 \u2603 \u2691"), 8, 36},
      {"Oth", 10, 320, 6, false, Glyphs("\u2605 \u262F \u2638 \u269B \u2695 \u266B \u266A \u263A \u2618 \u2696")},
      {"Rus", 7, 0, 0, false, Glyphs("\u2737 \u2739 \u273A \u2735 \u2736 \u2742 \u2748"), 9, 0},
  };
}

// ---- table backgrounds -----------------------------------------------------

// The colour variants, in the order of their codes.
struct Variant {
  const char* code;
  QColor base;
};
// Index 0 is the green variant, which PackParts skips for background set 2. The array order fixes
// the v index used there.
const Variant kVariants[] = {
    {"Gr", QColor(0x1F, 0x72, 0x3D)}, {"Re", QColor(0x8E, 0x1C, 0x22)}, {"Or", QColor(0xB8, 0x5C, 0x14)},
    {"Ye", QColor(0xB0, 0x96, 0x1C)}, {"B1", QColor(0x2A, 0x7C, 0xB8)}, {"B2", QColor(0x16, 0x2C, 0x78)},
    {"Fi", QColor(0x5C, 0x2A, 0x8C)},
};

// Smooth value noise on a coarse grid, for cloth and clouds.
double Smooth01(double t) { return t * t * (3 - 2 * t); }

// The grid has two more cells than the image needs in each direction, so At can read the next cell
// at the right and bottom edges. With width 1520 and cell 90 that is 16 + 2 = 18 columns. At
// expects coordinates from 0 up to the width and height given here, because negative or larger
// ones read outside values_.
class Grid {
 public:
  Grid(int width, int height, double cell, unsigned seed) : cell_(cell) {
    cols_ = static_cast<int>(width / cell) + 2;
    rows_ = static_cast<int>(height / cell) + 2;
    Noise n(seed);
    values_.resize(static_cast<std::size_t>(cols_ * rows_));
    for (double& v : values_) v = n.Next();
  }
  // The four corner values of the cell are blended by the Smooth01 weights of the fractional
  // position, first across and then down. Example with cell 90: x = 135 gives gx = 1.5, ix = 1 and
  // fx = Smooth01(0.5) = 0.5, so the two columns count equally.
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

// The casino table's printed ring with the four suits along it, or the
// ornament's repeat of four petals round a star, in a light tone of the
// ground's colour.
void PaintOrnaments(QImage& image, int set, QColor base, double unit) {
  // Set 7 gets a ring and suits, and any other set value gets the petal repeat. The casino ring is
  // drawn more opaque (alpha 150) than the repeat (alpha 70). All lengths are in units of width /
  // 760, so a 1520-wide image doubles them.
  QPainter p(&image);
  Smooth(p);
  QColor ink = base.lighter(175);
  ink.setAlpha(set == 7 ? 150 : 70);
  const QPointF c(image.width() / 2.0, image.height() / 2.0);
  if (set == 7) {
    p.setPen(QPen(ink, 4 * unit));
    p.setBrush(Qt::NoBrush);
    // With unit 2 the outer ring's radii are 600 by 350 pixels. The inner, thinner ring sits 12
    // units inside it.
    p.drawEllipse(c, 300 * unit, 175 * unit);
    p.setPen(QPen(ink, 1.5 * unit));
    p.drawEllipse(c, 288 * unit, 163 * unit);
    // Sixteen symbols are placed every pi/8 on a wider ellipse outside the ring, and the suit
    // cycles through kSuits every four positions.
    for (int i = 0; i < 16; ++i) {
      const double a = i * M_PI / 8;
      const QPointF at = c + QPointF(std::cos(a) * 326 * unit, std::sin(a) * 200 * unit);
      p.fillPath(SuitPath(kSuits[i % 4], QRectF(at.x() - 11 * unit, at.y() - 11 * unit, 22 * unit, 22 * unit)), ink);
    }
    return;
  }
  const double step = 95 * unit;
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  int row = 0;
  // Rows are 0.75 step apart, and odd rows are moved half a step to stagger the repeat. Both loops
  // start before the image and run past its edge, so motifs cut by the border still appear. With
  // unit 2, step is 190 and rows are 142.5 pixels apart.
  for (double y = -step / 2; y < image.height() + step; y += step * 0.75, ++row) {
    for (double x = (row % 2) * step / 2 - step / 2; x < image.width() + step; x += step) {
      // Four petals are drawn around each centre, each an ellipse 17 units above it, turned by 0,
      // 90, 180 and 270 degrees. save and restore undo each translate and rotate.
      for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(x, y);
        p.rotate(k * 90);
        p.drawEllipse(QPointF(0, -17 * unit), 7 * unit, 14 * unit);
        p.restore();
      }
      p.drawPath(StarPath(QPointF(x, y), 8 * unit));
      // A small dot halfway between neighbouring motifs in the row.
      p.drawEllipse(QPointF(x + step / 2, y), 2.5 * unit, 2.5 * unit);
    }
  }
}

// The carpet's bands: a dark edge, a light line, a band of small diamonds,
// another line, then the field of large diamonds around a medallion.
double CarpetShade(double x, double y, double width, double height, double unit) {
  // d is the distance to the nearest edge in units. The bands are 0 to 10 dark, 10 to 13 light, 13
  // to 38 small diamonds, and 38 to 41 light. Example with unit 2: a pixel 30 pixels from the left
  // edge and far from the others has d = 15, so it lies in the small-diamond band.
  const double d = std::min({x, width - 1 - x, y, height - 1 - y}) / unit;
  auto diamonds = [&](double cell, double size) {
    // Each cell holds a diamond around its centre, marked by the sum of horizontal and vertical
    // distances to that centre being below size. This relies on x and y being non-negative.
    const double u = std::fabs(std::fmod(x / unit, cell) - cell / 2), v = std::fabs(std::fmod(y / unit, cell) - cell / 2);
    return u + v < size;
  };
  if (d < 10) return 0.62;
  if (d < 13 || (d >= 38 && d < 41)) return 1.2;
  if (d < 38) return diamonds(18, 6) ? 1.16 : 0.8;
  // e is the position scaled by 30 percent of the width and height, so e < 1 is an elliptical
  // medallion. Inside it, thin light rings sit at e = 0.5 and e = 0.92.
  const double ex = (x - width / 2) / (width * 0.3), ey = (y - height / 2) / (height * 0.3);
  const double e = std::hypot(ex, ey);
  if (e < 1.0) return std::fabs(e - 0.92) < 0.03 || std::fabs(e - 0.5) < 0.03 ? 1.22 : (diamonds(24, 5) ? 1.14 : 1.02);
  return diamonds(40, 14) ? 0.98 : 0.88;
}

// Set 1 sun rays, 2 felt, 3 gradient, 4 cloth, 5 carpet, 6 wood, 7 casino
// felt, 8 pattern, 9 silk, 10 ornament: a shade per pixel over the
// variant's colour, with the light falling off towards the edges; the
// casino's ring and the ornaments are painted over it.
QImage Background(int set, QColor base, int width, int height) {
  // Every length is in units of width / 760. The noise seeds depend only on the set, so all colour
  // variants of one set share the same texture and differ only in base colour. The grain generator
  // is advanced once per pixel in row order, so its sequence is the same for equal sizes.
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
      // This falloff darkens towards the edges. At the centre, shade is 1.08. At a corner, where
      // dx and dy are both 1, it is 1.08 - 0.3 x 1.8 / 1.8 = 0.78.
      double shade = 1.08 - 0.3 * (dx * dx * 0.8 + dy * dy) / 1.8;
      switch (set) {
        case 1: {
          // Scaling dx and dy back by width and height gives the true pixel angle. sin(16 x angle)
          // is positive over half of each of its 16 periods, which makes 16 bright rays.
          const double angle = std::atan2(dy * height, dx * width);
          shade *= 0.92 + 0.12 * (std::sin(angle * 16) > 0 ? 1 : 0) + 0.04 * clouds.At(x, y);
          break;
        }
        case 2:
        // Sets 2 and 7 share the felt texture. Set 7 then gets its ring from PaintOrnaments.
        case 7: shade *= (0.93 + 0.1 * clouds.At(x, y)) * (0.95 + 0.07 * weave.At(x, y)); break;
        case 5: shade *= CarpetShade(x, y, width, height, unit) * (0.94 + 0.08 * weave.At(x, y)); break;
        case 6: {
          // Planks across the table, each with its own grain and a dark seam.
          const double plank = 62 * unit;
          // row is the plank index, and within is the offset into it. Pixels in the first 1.6
          // units of a plank form the dark seam below.
          const int row = static_cast<int>(y / plank);
          const double within = y - row * plank;
          // The noise is stretched along the planks, each plank reading its own stretch.
          const double along = std::fmod(x * 0.15 + row * 173 * unit, width - 1.0);
          const double grain = std::sin((y / unit) * 0.55 + 9 * clouds.At(along, y) + row * 1.7);
          // The y coordinate is stretched three times and wrapped by height - 1 so it never reads
          // past the weave grid.
          const double fibre = weave.At(x, std::fmod(y * 3.0, height - 1.0));
          // row % 3 gives the planks three repeating tones, 0.94, 0.98 and 1.02.
          shade *= (0.82 + 0.16 * grain * grain + 0.05 * fibre) * (0.94 + 0.04 * (row % 3));
          if (within < 1.6 * unit) shade *= 0.55;
          break;
        }
        case 9: {
          // Long diagonal folds that catch the light, bent a little by the clouds.
          const double wave = 0.5 + 0.5 * std::sin((x * 0.7 + y * 0.4) / (38 * unit) + 1.6 * clouds.At(x, y));
          // Squaring the wave sharpens the bright folds. The second factor adds fine horizontal
          // ripples of plus or minus 1.5 percent.
          shade *= (0.8 + 0.34 * wave * wave) * (0.985 + 0.03 * std::sin(y / (0.9 * unit)));
          break;
        }
        case 10: shade *= 0.9 + 0.1 * clouds.At(x, y); break;
        // The shade is replaced rather than multiplied, so this set drops the edge falloff. It
        // runs from about 1.2 at the top to 0.7 at the bottom.
        case 3: shade = 0.7 + 0.5 * (1.0 - static_cast<double>(y) / height) * (0.96 + 0.04 * clouds.At(x, y)); break;
        case 4: {
          // The product of the two absolute sines peaks where the horizontal and vertical threads
          // cross.
          const double thread = std::fabs(std::sin(x / (2.2 * unit))) * std::fabs(std::sin(y / (2.2 * unit)));
          shade *= (0.9 + 0.12 * thread) * (0.95 + 0.08 * clouds.At(x, y));
          break;
        }
        // Of the sets 1 to 10, only set 8 falls through to here.
        default: {
          // A lattice of small diamonds.
          const double u = std::fmod(std::fabs(x + y) / (26 * unit), 1.0);
          const double v = std::fmod(std::fabs(x - y + 10000) / (26 * unit), 1.0);
          const bool line = u < 0.06 || v < 0.06;
          shade *= (line ? 1.14 : 0.97) * (0.96 + 0.06 * clouds.At(x, y));
        }
      }
      // The grain factor is applied last, on top of every set's shade, including set 3's replaced
      // one.
      shade *= 0.97 + 0.06 * grain.Next();
      // Shades above 1 brighten the base colour, and each channel is clipped to 0 to 255.
      auto channel = [&](int value) { return std::clamp(static_cast<int>(value * shade), 0, 255); };
      line[x] = qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
    }
  }
  // The ornaments are painted after the pixel pass so they lie on top of the shaded ground.
  if (set == 7 || set == 10) PaintOrnaments(image, set, base, unit);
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
      // t is 1 at the glow centre, scaled by 0.85 to 1.15 times the cloud value, and reaches 0 at
      // the reach distance. Past that distance the clamp holds it at 0.
      const double t = std::clamp(1.0 - d, 0.0, 1.0) * (0.85 + 0.3 * clouds.At(x, y));
      // The thin slanted lines where u is below 0.03 add a lift scaled by t, so they fade out with
      // the glow.
      const double u = std::fmod(std::fabs(x + 2.0 * y) / (40 * unit), 1.0);
      const double glow = (u < 0.03 ? 0.08 : 0.0);
      // t = 0 gives kPurpleDeep and t = 1 gives kPurpleMid, plus the line glow. The clamp keeps
      // the sum within a channel.
      auto mix = [&](int a, int b) { return std::clamp(static_cast<int>(a + (b - a) * t + 255 * glow * t), 0, 255); };
      line[x] = qRgb(mix(kPurpleDeep.red(), kPurpleMid.red()), mix(kPurpleDeep.green(), kPurpleMid.green()),
                     mix(kPurpleDeep.blue(), kPurpleMid.blue()));
    }
  }
  // A thin gold frame, as the design's windows have.
  QPainter p(&image);
  Smooth(p);
  // The frame pen is never thinner than 2 pixels, even for small windows where 3 units is less.
  p.setPen(QPen(colour::kGold, std::max(2.0, 3 * unit)));
  p.setBrush(Qt::NoBrush);
  const double inset = 6 * unit;
  p.drawRoundedRect(QRectF(inset, inset, width - 2 * inset, height - 2 * inset), 10 * unit, 10 * unit);
  return image;
}

// Any character at or above U+2E80 switches to the CJK font. The font starts at 62 percent of the
// height.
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
  // The vertical gradient runs from lighter at the top to darker at the bottom. The outline is at
  // least 2 pixels wide, or height / 14, which is about 3.4 for a height of 48.
  QLinearGradient g(0, 0, 0, height);
  g.setColorAt(0, fill.lighter(130));
  g.setColorAt(1, fill.darker(115));
  DrawOutlinedText(p, QRectF(0, 0, width, height), text, font, g, outline, std::max(2.0, height / 14.0));
  return image;
}

// The title is made 20 pixels narrower and 8 pixels shorter, then drawn at (10, 4), which centres
// it with even margins.
QImage HeaderPlate(const QString& text, int width, int height) {
  QImage image = NewImage(width, height);
  QPainter p(&image);
  Smooth(p);
  DrawGlossPlate(p, QRectF(0, 0, width, height), height / 3.0, kPurpleMid);
  // The first painter must end before the second one opens on the same image, because a
  // QPaintDevice accepts only one active painter.
  p.end();
  QImage title = TitleText(text, width - 20, height - 8, colour::kGoldLight, kPurpleDeep);
  QPainter q(&image);
  q.drawImage(10, 4, title);
  return image;
}

QImage PurpleIcon(const QString& glyph) {
  // The radial gradient centre is placed up and left of the circle's centre, so the lilac
  // highlight falls to the top left.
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
  // Twelve frames fake a half turn by squeezing the suit's width by |cos(i x pi / 12)|. Frame 0 is
  // 30 pixels wide. Frame 6 would be 0, but the 0.12 floor keeps it at 3.6. The first six frames
  // use the light gold and the last six the darker one.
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
  // Thirty frames of 100 x 100 side by side give the 3000-pixel width. The fixed seed 77 makes the
  // sparks the same on every run.
  QImage strip = NewImage(3000, 100);
  QPainter p(&strip);
  Smooth(p);
  Noise n(77);
  std::vector<std::pair<double, double>> sparks;  // angle, speed
  // Eighteen evenly spaced angles, each moved by a small random amount, with speeds scaled by 0.7
  // plus up to half of the next noise value.
  for (int i = 0; i < 18; ++i) sparks.emplace_back(i * 2 * M_PI / 18 + n.Next() * 0.2, 0.7 + 0.5 * n.Next());
  for (int f = 0; f < 30; ++f) {
    // t runs from 0 at the first frame to 1 at the last. Opacity falls from 255 to 0, the flight
    // radius grows to 44 times the speed, and each star shrinks to half its size.
    const double t = f / 29.0;
    const QPointF c(f * 100 + 50, 50);
    const int alpha = static_cast<int>(255 * (1 - t));
    for (std::size_t i = 0; i < sparks.size(); ++i) {
      const double r = 44 * t * sparks[i].second;
      const QPointF at = c + QPointF(std::cos(sparks[i].first), std::sin(sparks[i].first)) * r;
      // The spark colour alternates between light gold and lilac by index.
      QColor colour = i % 2 ? colour::kGoldLight : kLilac;
      colour.setAlpha(alpha);
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawPath(StarPath(at, 4.5 * (1 - t * 0.5)));
    }
  }
  return strip;
}

// The word's UTF-8 bytes are taken as data and length. The int language is cast to LanguageIndex,
// so it must match the values listed in kPictureLanguages.
QString Word8(WordId id, int language) { return QString::fromUtf8(Word(id, static_cast<LanguageIndex>(language)).data(),
                                                                  static_cast<int>(Word(id, static_cast<LanguageIndex>(language)).size())); }

// The languages that have pictures of their own; the others show English.
const struct { const char* code; int language; } kPictureLanguages[] = {
    {"Eng", 0}, {"Rus", 1}, {"Deu", 2}, {"Fra", 3}, {"Spa", 4}, {"Chi", 5}, {"Ita", 6}, {"Cze", 7}};

// There is one large background, then one field per window. Texts in every picture language
// follow, then English-only headers and ribbons, then icons, animated emblems and the touch strip.
// Per-language names append the language code to the base. The unsuffixed GFormCountL and
// CountInfo here are separate pictures from their coded versions.
void AddGraphics(Catalog& catalog) {
  AddJpeg(catalog, "BGLilu", PurpleField(1520, 1000, 41));
  const struct { const char* name; int w, h; } windows[] = {
      {"GFormAbout", 500, 400},   {"GFormAcc1", 640, 560},     {"GFormAdv", 600, 520},    {"GFormChat", 710, 725},
      {"GFormCount", 470, 370},   {"GFormEndG", 540, 520},     {"GFormHistory", 800, 450}, {"GFormMastDeb", 370, 260},
      {"GFormOpt", 600, 420},     {"GFormPass", 640, 560},     {"GFormPw", 440, 295},     {"GFormRadio", 700, 560},
      {"GFormServerW", 440, 260}, {"GFormSpeed", 420, 300},    {"GFormStat", 640, 520},   {"GFormThank", 520, 360},
      {"GFormTopTen", 640, 600},  {"GFormTour", 940, 550},     {"GFormWait", 420, 200},
  };
  // Each window takes the next seed in list order, from 50 up. Reordering the list changes every
  // window's clouds after the change.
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
  // Each language gets every title, every header and its own GFormCountL ribbon, all in that
  // language's words.
  for (const auto& language : kPictureLanguages) {
    for (const auto& t : titles) {
      AddPng(catalog, QString(t.base) + language.code,
             TitleText(Word8(t.word, language.language), 360, 48, colour::kGoldLight, kPurpleDeep));
    }
    for (const auto& h : headers) {
      // Header texts are upper-cased before drawing, and the plain headers below are already
      // written in capitals.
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
  // These headers and the ribbons below carry fixed English text and no language code in their
  // names.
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
  // Icon glyphs are single characters, or short texts such as 10.
  for (const auto& icon : icons) AddPng(catalog, icon.name, PurpleIcon(QString::fromUtf8(icon.glyph)));

  const struct { const char* name; Suit suit; QColor ring; } emblems[] = {
      {"GifA", Suit::Spades, colour::kGold},          {"GifB", Suit::Hearts, colour::kGold},
      {"GifC", Suit::Clubs, kLilac},                  {"GifE", Suit::Diamonds, QColor(0x80, 0xE0, 0xA0)},
      {"GifF", Suit::Diamonds, kLilac},               {"GifG", Suit::Spades, QColor(0x80, 0xC0, 0xFF)},
  };
  // Each emblem is animated from the twelve frames Emblem returns.
  for (const auto& e : emblems) AddGif(catalog, e.name, Emblem(e.suit, e.ring), 80);
  AddPng(catalog, "GTouch", TouchStrip());
}

}  // namespace

// Each part is a callable that builds its catalog only when run, so only a few pictures are held
// at a time. The order is the decks of A, B and C, the back sets, ten background sets, the Purple
// graphics and the calendar.
std::vector<PackPart> PackParts() {
  std::vector<PackPart> parts;
  // One part per deck, back set and background set, so that only a few
  // pictures are held at a time.
  const struct { const char* file; std::vector<PackDeck> decks; } libraries[] = {
      {"QovCards06A.dll", DecksOfA()}, {"QovCards06B.dll", DecksOfB()}, {"QovCards06C.dll", DecksOfC()}};
  for (const auto& library : libraries) {
    for (const PackDeck& deck : library.decks) {
      // The deck and file name are captured by value, because the libraries array and its vectors
      // are destroyed when PackParts returns, long before the part runs.
      parts.push_back([file = QString(library.file), deck] {
        PackCatalog part{file, {}};
        AddDeck(part.pictures, deck);
        return part;
      });
    }
  }
  for (const BackSet& set : BackSets()) {
    // Every back set goes into the same library file as DecksOfB.
    parts.push_back([set] {
      PackCatalog part{"QovCards06B.dll", {}};
      AddBackSet(part.pictures, set);
      return part;
    });
  }
  for (int set = 1; set <= 10; ++set) {
    parts.push_back([set] {
      PackCatalog part{"QovBackG03.dll", {}};
      for (int v = 0; v < 7; ++v) {
        // Set 2 in green is the program's own background.
        if (set == 2 && v == 0) continue;
        // The set is padded to two digits. Set 3 with variant Or gives Fon03Or, and its large
        // version is Fon03OrB.
        const QString name = QString("Fon%1%2").arg(set, 2, 10, QChar('0')).arg(kVariants[v].code);
        // One 1520 x 1000 render gives both pictures. The small one is scaled down to 760 x 500
        // rather than redrawn, so both share the same noise.
        const QImage large = Background(set, kVariants[v].base, 1520, 1000);
        AddJpeg(part.pictures, name, large.scaled(760, 500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        AddJpeg(part.pictures, name + "B", large);
      }
      return part;
    });
  }
  // All the Purple graphics come from one part, since AddGraphics draws them in a single pass.
  parts.push_back([] {
    PackCatalog graphics{"QovCGraph1.dll", {}};
    AddGraphics(graphics.pictures);
    return graphics;
  });
  // The holiday calendar.
  parts.push_back(DrawCalendarPack);
  // The calendar part is added last, after the graphics.
  return parts;
}

}  // namespace quarlo::art
