// The holiday calendar's pack: the card background, the twelve zodiac
// signs, the twelve animals of the year cycle and a picture for every
// entry of the holiday table, each under the name the menu asks for.
#include "tools/quarlo-art/art.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "resources/calendar_words.h"
#include "resources/holidays.h"

namespace quarlo::art {

namespace {

// The card is 60 x 100; a 54 x 70 picture placed at (3, 27) leaves 3 pixels of paper at the left,
// right and bottom (3 + 54 + 3 = 60, 27 + 70 = 97).
constexpr int kCardW = 60, kCardH = 100;
constexpr int kPicW = 54, kPicH = 70;  // drawn at (3, 27) on a card
// A 26-pixel sign at x = 17 is centred across the 60-wide card (17 + 26 + 17 = 60) and ends at y =
// 91.
constexpr int kSignSize = 26;          // drawn at (17, 65) on the date card

// Used for the calendar binding and for the lit year dot on the animal medallions.
const QColor kCalRed{0xB0, 0x18, 0x20};
// Used for the zodiac glyphs and as the top colour of the night-sky pictures.
const QColor kNight{0x14, 0x22, 0x4E};

// A sheet of a tear-off calendar: paper, a red binding with two rings.
QImage CardBase() {
  QImage image = NewImage(kCardW, kCardH);
  QPainter p(&image);
  Smooth(p);
  QLinearGradient paper(0, 0, 0, kCardH);
  paper.setColorAt(0, colour::kPaper);
  paper.setColorAt(1, QColor(0xF2, 0xEA, 0xD6));
  p.setPen(QPen(QColor(0x70, 0x60, 0x50), 1));
  p.setBrush(paper);
  // The half-pixel offset puts the 1-pixel pen on pixel centres, so the border stays crisp and
  // lies fully inside the 60 x 100 image.
  p.drawRoundedRect(QRectF(0.5, 0.5, kCardW - 1, kCardH - 1), 5, 5);
  QPainterPath band;
  // The 14-high rounded rect gives the binding the card's rounded top corners, but it would also
  // round the band's bottom corners.
  band.addRoundedRect(QRectF(0.5, 0.5, kCardW - 1, 14), 5, 5);
  // This plain rect from y = 8 down to 14.5 covers those lower corners (radius 5 spans y 9.5 to
  // 14.5), which squares them off.
  band.addRect(QRectF(0.5, 8, kCardW - 1, 6.5));
  // simplified() merges the two overlapping shapes into one outline before the red fill.
  p.fillPath(band.simplified(), kCalRed);
  // The rings sit at x = 16 and x = 44, each 16 pixels in from an edge.
  for (double x : {16.0, 44.0}) {
    // The pen and brush are reset on every pass because the silver arc below leaves its pen set,
    // and the next ring's hole must be filled without an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kPaper);
    p.drawEllipse(QPointF(x, 7), 2.6, 2.6);
    p.setPen(QPen(colour::kSilver, 1.6));
    p.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of the
    // ellipse. That ellipse starts at y = -2, so the ring's top is cut off at the card's edge.
    p.drawArc(QRectF(x - 3, -2, 6, 9), 0, 180 * 16);
  }
  // A thin rule between the month and the picture below it.
  p.setPen(QPen(QColor(0xC8, 0xB8, 0x98), 1));
  // The rule is drawn at y 60.5 so a 1-pixel line falls on a single pixel row; it runs from x 8 to
  // 52.
  p.drawLine(QPointF(8, 60.5), QPointF(kCardW - 8, 60.5));
  return image;
}

// `sign` must be 1 to 12; the caller loops over exactly that range.
QImage ZodiacSign(int sign) {
  QImage image = NewImage(kSignSize, kSignSize);
  QPainter p(&image);
  Smooth(p);
  // The gradient's centre is set above and left of the disc's centre, so the light part of the
  // gold lands near the top-left.
  QRadialGradient g(QPointF(9, 8), 18);
  g.setColorAt(0, colour::kGoldLight);
  g.setColorAt(1, colour::kGold);
  p.setPen(QPen(colour::kGoldDark, 1));
  p.setBrush(g);
  p.drawEllipse(QRectF(0.5, 0.5, kSignSize - 1, kSignSize - 1));
  // The signs' own symbols, Aries (U+2648) first.
  const QString glyph(QChar(0x2648 + sign - 1));
  const QFont font = SansFont(17, false);
  // The check only prints a warning. It repeats for each sign whose glyph is missing, and the text
  // is still drawn with whatever the font renders.
  if (!QFontMetricsF(font).inFont(glyph[0])) std::fprintf(stderr, "quarlo-art: no zodiac symbols in the font\n");
  p.setFont(font);
  p.setPen(kNight);
  p.drawText(QRectF(0, 0, kSignSize, kSignSize), Qt::AlignCenter, glyph);
  return image;
}

// A picture plate: 54 x 70 with rounded corners and a gradient.
QImage Plate(QColor top, QColor bottom) {
  // Every calendar picture starts from this plate, so they all share the 54 x 70 size, the rounded
  // corners and a border a shade darker than the bottom colour.
  QImage image = NewImage(kPicW, kPicH);
  QPainter p(&image);
  Smooth(p);
  QLinearGradient g(0, 0, 0, kPicH);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(QPen(bottom.darker(140), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0.5, 0.5, kPicW - 1, kPicH - 1), 4, 4);
  return image;
}

// The animal in its Chinese character on a medallion, and the twelve
// years of the cycle as dots around it with this one's lit.
QImage Animal(int animal) {
  // Indexed by animal - 1, so `animal` must be 1 to 12, as the caller's loop guarantees.
  static const char* kSigns[] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
  // The five elements' colours, each kept by two neighbouring years.
  static const QColor kTones[] = {QColor(0x1E, 0x5A, 0xA8), QColor(0x7A, 0x4A, 0x22), QColor(0x2E, 0x7D, 0x32),
                                  QColor(0x2E, 0x7D, 0x32), QColor(0x7A, 0x4A, 0x22), QColor(0xC6, 0x28, 0x28),
                                  QColor(0xC6, 0x28, 0x28), QColor(0x7A, 0x4A, 0x22), QColor(0x8E, 0x8E, 0x9A),
                                  QColor(0x8E, 0x8E, 0x9A), QColor(0x7A, 0x4A, 0x22), QColor(0x1E, 0x5A, 0xA8)};
  // The same animal - 1 index picks the medallion's tone, so the character and the colour always
  // match the same year.
  const QColor tone = kTones[animal - 1];
  QImage image = Plate(QColor(0xFF, 0xF4, 0xD8), QColor(0xF0, 0xD8, 0xA0));
  QPainter p(&image);
  Smooth(p);
  // The medallion centre is (27, 33). Its 19-pixel disc plus the 2-pixel gold pen reaches radius
  // 20, and the year dots at radius 23.5 form a ring just outside it.
  const QPointF c(kPicW / 2.0, 33);
  QRadialGradient g(c - QPointF(6, 6), 26);
  g.setColorAt(0, tone.lighter(150));
  g.setColorAt(1, tone);
  p.setPen(QPen(colour::kGold, 2));
  p.setBrush(g);
  p.drawEllipse(c, 19, 19);
  // The 36 x 36 text box spans y from c.y - 19 to c.y + 17, one pixel above true centre.
  DrawOutlinedText(p, QRectF(c.x() - 18, c.y() - 19, 36, 36), QString::fromUtf8(kSigns[animal - 1]), CjkFont(26),
                   QBrush(colour::kGoldLight), tone.darker(160), 1.5);
  for (int i = 0; i < 12; ++i) {
    // Angles start at -π/2, so dot 0 sits at the top and the dots run clockwise in screen
    // coordinates. For example, animal 4 lights dot 3 at angle 0, on the right.
    const double a = -M_PI / 2 + i * 2 * M_PI / 12;
    const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 23.5;
    p.setPen(Qt::NoPen);
    p.setBrush(i == animal - 1 ? kCalRed : QColor(0xB8, 0x98, 0x60));
    // The lit dot is larger (radius 2.4 against 1.3). Its outer edge reaches 25.9 from the centre,
    // which still fits inside the plate at x 1.1 and y 7.1.
    p.drawEllipse(at, i == animal - 1 ? 2.4 : 1.3, i == animal - 1 ? 2.4 : 1.3);
  }
  // The cycle's running number below.
  p.setPen(tone.darker(130));
  p.setFont(SansFont(8, true));
  // For example, animal 5 prints "5 / 12" in the strip from y 58 to 69, under the dot ring.
  p.drawText(QRectF(0, 58, kPicW, 11), Qt::AlignCenter, QString("%1 / 12").arg(animal));
  return image;
}

// ---- holiday pictures ------------------------------------------------------

using Painter = std::function<void(QPainter&)>;

// Draws the plate first, then hands an antialiased painter to `draw`. Every holiday picture is
// built this way, so each lambda only paints the foreground.
QImage Picture(QColor top, QColor bottom, const Painter& draw) {
  QImage image = Plate(top, bottom);
  QPainter p(&image);
  Smooth(p);
  draw(p);
  return image;
}

// A flag on a pole; `cloth` paints the cloth into its rectangle.
QImage Flag(const std::function<void(QPainter&, const QRectF&)>& cloth) {
  // This Flag sits in the anonymous namespace of a different source file from the button Flag, so
  // the two functions never clash.
  return Picture(QColor(0xD8, 0xEC, 0xFF), QColor(0x9C, 0xC8, 0xF0), [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0x50, 0x38));
    p.drawRect(QRectF(6, 6, 2.5, 60));
    p.setBrush(colour::kGold);
    p.drawEllipse(QPointF(7.25, 5), 2.5, 2.5);
    // The cloth starts at x 8.5, the pole's right edge (6 + 2.5), so the cloth hangs directly off
    // the pole.
    const QRectF r(8.5, 10, 40, 27);
    // The clip keeps any `cloth` painter inside the 40 x 27 rectangle. save/restore removes the
    // clip again, so the border and fold below can still be drawn.
    p.save();
    p.setClipRect(r);
    cloth(p, r);
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 70), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    // A fold of shadow across the cloth.
    QLinearGradient fold(r.topLeft(), r.topRight());
    fold.setColorAt(0, QColor(0, 0, 0, 0));
    fold.setColorAt(0.5, QColor(0, 0, 0, 40));
    // The fold runs left to right: clear at the pole, darkest at the middle, then a faint light
    // tint at the free end.
    fold.setColorAt(1, QColor(255, 255, 255, 30));
    p.fillRect(r, fold);
  });
}

void Stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours, bool vertical) {
  const double n = static_cast<double>(colours.size());
  int i = 0;
  for (const QColor& c : colours) {
    // `vertical` true lays the colours out as side-by-side columns, false as rows. Each band is
    // drawn 0.5 larger so antialiased seams between neighbours don't let the plate show through.
    // For example, a 27-high rect with 3 colours gets rows at +0, +9 and +18, each 9.5 tall.
    const QRectF s = vertical ? QRectF(r.left() + i * r.width() / n, r.top(), r.width() / n + 0.5, r.height())
                              : QRectF(r.left(), r.top() + i * r.height() / n, r.width(), r.height() / n + 0.5);
    p.fillRect(s, c);
    ++i;
  }
}

void Ribbon(QPainter& p, const QRectF& r) {
  // Black and orange in five stripes.
  const QColor black(0x18, 0x14, 0x10), orange(0xF0, 0x8A, 0x10);
  // The stripes run horizontally, so rotating the painter (as the folded ribbon does) turns them
  // together with the ribbon.
  Stripes(p, r, {black, orange, black, orange, black}, false);
}

QPainterPath Heart(const QRectF& r) { return SuitPath(Suit::Hearts, r); }

void Text(QPainter& p, const QRectF& r, const QString& text, const QFont& font, QColor colour, QColor outline) {
  // Every caption in the holiday pictures shares this fixed 1.2 outline width.
  DrawOutlinedText(p, r, text, font, QBrush(colour), outline, 1.2);
}

QPainterPath Cross(QPointF c, double h, bool orthodox) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);  // the bars overlap: keep them whole
  // The upright is 5 wide and h tall, centred on c. The crossbar below is 24 wide and sits 28% of
  // the way down.
  path.addRect(QRectF(c.x() - 2.5, c.y() - h / 2, 5, h));
  path.addRect(QRectF(c.x() - 12, c.y() - h / 2 + h * 0.28, 24, 5));
  if (orthodox) {
    // Orthodox form: a short 12-wide top bar at 10% down, and a slanted foot bar 25% of h below
    // the centre. For example, with h = 52 and c.y = 34, the foot bar centres on y 47, rising from
    // left to right.
    path.addRect(QRectF(c.x() - 6, c.y() - h / 2 + h * 0.1, 12, 3.5));
    QPolygonF slant;
    const double y = c.y() + h * 0.25;
    slant << QPointF(c.x() - 9, y + 2) << QPointF(c.x() + 9, y - 4) << QPointF(c.x() + 9, y - 0.5)
          << QPointF(c.x() - 9, y + 5.5);
    path.addPolygon(slant);
  }
  // simplified() merges the overlapping bars into one outline, so the gold pen strokes only the
  // outer edge and no inner overlap lines.
  return path.simplified();
}

// Builds every picture up front, keyed by the name the holiday table uses. The pack copies only
// the names the table actually asks for.
std::map<QString, QImage> HolidayPictures() {
  std::map<QString, QImage> pictures;
  const QColor white(Qt::white), red(0xD5, 0x2B, 0x1E), blue(0x1C, 0x3F, 0x94);
  pictures["R_RUSFLAG"] = Flag([&](QPainter& p, const QRectF& r) { Stripes(p, r, {white, QColor(0x00, 0x39, 0xA6), red}, false); });
  pictures["R_FRAFLAG"] = Flag([&](QPainter& p, const QRectF& r) { Stripes(p, r, {QColor(0x00, 0x23, 0x95), white, QColor(0xED, 0x29, 0x39)}, true); });
  pictures["R_DEUFLAG"] = Flag([&](QPainter& p, const QRectF& r) { Stripes(p, r, {QColor(0x10, 0x10, 0x10), QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)}, false); });
  pictures["R_ISPFLAG"] = Flag([&](QPainter& p, const QRectF& r) {
    const QColor yellow(0xF1, 0xBF, 0x00), sred(0xAA, 0x15, 0x1B);
    Stripes(p, r, {sred, yellow, yellow, sred}, false);
  });
  pictures["R_ENGFLAG"] = Flag([&](QPainter& p, const QRectF& r) {
    p.fillRect(r, white);
    p.fillRect(QRectF(r.center().x() - 3, r.top(), 6, r.height()), QColor(0xCE, 0x11, 0x24));
    p.fillRect(QRectF(r.left(), r.center().y() - 3, r.width(), 6), QColor(0xCE, 0x11, 0x24));
  });
  pictures["R_USAFLAG"] = Flag([&](QPainter& p, const QRectF& r) {
    // There are 13 rows and even indices are red, so the top and bottom stripes are red. The extra
    // 0.3 in height hides seams.
    for (int i = 0; i < 13; ++i)
      p.fillRect(QRectF(r.left(), r.top() + i * r.height() / 13, r.width(), r.height() / 13 + 0.3), i % 2 ? white : QColor(0xB2, 0x22, 0x34));
    // The canton is 42% of the width and 7/13 of the height, covering the top seven stripes.
    const QRectF canton(r.left(), r.top(), r.width() * 0.42, r.height() * 7 / 13);
    p.fillRect(canton, QColor(0x3C, 0x3B, 0x6E));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    // There are 4 rows of 5 dots, with odd rows shifted 1.5 to the right to stagger them.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) p.drawEllipse(QPointF(canton.left() + 2 + x * 3.3 + (y % 2) * 1.5, canton.top() + 2 + y * 3.5), 0.7, 0.7);
  });

  // The star of the order over the black and orange ribbon.
  pictures["R_RUSORDN"] = Picture(QColor(0xFF, 0xF0, 0xD0), QColor(0xE8, 0xC8, 0x88), [](QPainter& p) {
    // The ribbon is drawn first so the star, painted next, overlaps its top edge.
    Ribbon(p, QRectF(4, 46, 46, 14));
    p.setPen(QPen(colour::kGoldDark, 1.2));
    QRadialGradient g(QPointF(24, 26), 22);
    g.setColorAt(0, QColor(0xF0, 0x40, 0x30));
    g.setColorAt(1, QColor(0x9A, 0x10, 0x10));
    p.setBrush(g);
    p.drawPath(StarPath(QPointF(27, 29), 21, 0.42));
    p.setBrush(colour::kGold);
    p.drawEllipse(QPointF(27, 30), 5, 5);
  });
  pictures["R_RUSGEOR"] = Picture(QColor(0xF4, 0xF4, 0xF0), QColor(0xD8, 0xD8, 0xD0), [](QPainter& p) {
    // A ribbon folded into a loop: two crossing bands.
    for (double angle : {-62.0, 62.0}) {
      // save/restore gives each band its rotation about (27, 36) starting from the untransformed
      // painter. Without it, the second band would turn by 124° rather than 62°.
      p.save();
      p.translate(27, 36);
      p.rotate(angle);
      Ribbon(p, QRectF(-28, -6, 56, 12));
      p.restore();
    }
  });
  pictures["R_RUSZNAN"] = Picture(QColor(0xE4, 0xF0, 0xFF), QColor(0xB0, 0xCC, 0xF0), [](QPainter& p) {
    // An open book under a star.
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x1A), 1));
    p.setBrush(colour::kPaper);
    QPainterPath left, right;
    left.moveTo(27, 40);
    left.cubicTo(20, 34, 10, 34, 5, 37);
    left.lineTo(5, 60);
    left.cubicTo(10, 57, 20, 57, 27, 63);
    left.closeSubpath();
    // The matrix maps x to 54 - x. The spine at x 27 stays in place and the outer edge at 5 moves
    // to 49, giving the right page as a mirror image.
    right = QTransform(-1, 0, 0, 1, 54, 0).map(left);
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(0x90, 0x90, 0xA0), 0.8));
    for (int i = 0; i < 4; ++i) {
      p.drawLine(QPointF(9, 43 + i * 4), QPointF(23, 44 + i * 4));
      p.drawLine(QPointF(31, 44 + i * 4), QPointF(45, 43 + i * 4));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kGold);
    p.drawPath(StarPath(QPointF(27, 18), 12));
  });

  pictures["R_NEWYEAR"] = Picture(QColor(0x1C, 0x2C, 0x60), QColor(0x3A, 0x58, 0x9A), [](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0x40, 0x20));
    // The trunk is drawn before the tiers, so the lowest tier (base at y 60) hides its top.
    p.drawRect(QRectF(24, 58, 6, 8));
    p.setBrush(QColor(0x1E, 0x8A, 0x3A));
    for (int tier = 0; tier < 3; ++tier) {
      // Tiers get lower and wider. Tops are at 10, 24 and 38, half-widths are 10, 16 and 22, and
      // each base is 22 below its top (32, 46, 60).
      const double top = 10 + tier * 14, half = 10 + tier * 6;
      p.drawPolygon(QPolygonF({QPointF(27, top), QPointF(27 + half, top + 22), QPointF(27 - half, top + 22)}));
    }
    const QColor balls[] = {QColor(0xE0, 0x30, 0x30), QColor(0xF0, 0xC0, 0x20), QColor(0x40, 0x90, 0xF0),
                            QColor(0xE0, 0x60, 0xC0)};
    const QPointF at[] = {{22, 28}, {33, 38}, {20, 48}, {35, 53}, {27, 45}, {30, 25}};
    for (int i = 0; i < 6; ++i) {
      // Six ornaments cycle through four colours via i % 4, so the fifth and sixth reuse the first
      // two.
      p.setBrush(balls[i % 4]);
      p.drawEllipse(at[i], 2.4, 2.4);
    }
    p.setBrush(colour::kGoldLight);
    p.drawPath(StarPath(QPointF(27, 9), 6));
    p.setBrush(Qt::white);
    for (const QPointF s : {QPointF(8, 12), QPointF(46, 20), QPointF(6, 40), QPointF(48, 50), QPointF(12, 62)})
      p.drawEllipse(s, 1.1, 1.1);
  });
  pictures["R_LOVE000"] = Picture(QColor(0xFF, 0xE4, 0xEC), QColor(0xF8, 0xB8, 0xCC), [](QPainter& p) {
    p.setPen(QPen(QColor(0x90, 0x10, 0x30), 1));
    p.setBrush(QColor(0xE8, 0x30, 0x50));
    p.drawPath(Heart(QRectF(6, 12, 30, 30)));
    p.setBrush(QColor(0xF8, 0x70, 0x90));
    // The smaller, lighter heart is drawn second, so it overlaps the first.
    p.drawPath(Heart(QRectF(22, 30, 26, 26)));
    p.setPen(QPen(colour::kGoldDark, 1.4));
    // The arrow shaft crosses both hearts, and its triangular head is drawn at the upper end, (50,
    // 18).
    p.drawLine(QPointF(4, 58), QPointF(50, 18));
    p.setBrush(colour::kGold);
    p.drawPolygon(QPolygonF({QPointF(50, 18), QPointF(43, 20), QPointF(48, 25)}));
  });
  pictures["R_8MARCH0"] = Picture(QColor(0xFF, 0xF0, 0xF6), QColor(0xF6, 0xC8, 0xDC), [](QPainter& p) {
    Text(p, QRectF(0, 2, 54, 50), "8", SerifFont(46, true), QColor(0xD0, 0x30, 0x80), QColor(0x70, 0x10, 0x40));
    // Three tulips at the foot.
    for (int i = 0; i < 3; ++i) {
      const double x = 15 + i * 12;
      p.setPen(QPen(QColor(0x2E, 0x8A, 0x30), 1.6));
      p.drawLine(QPointF(x, 66), QPointF(x, 54));
      p.setPen(Qt::NoPen);
      p.setBrush(i == 1 ? QColor(0xF0, 0xC0, 0x20) : QColor(0xE8, 0x30, 0x40));
      // Each bloom is a cup with three points on top: sides up from y 56 to 50, a rounded base
      // through y 59, and a zigzag crown.
      QPainterPath bloom;
      bloom.moveTo(x - 4, 50);
      bloom.lineTo(x - 4, 56);
      bloom.quadTo(x, 59, x + 4, 56);
      bloom.lineTo(x + 4, 50);
      bloom.lineTo(x + 2, 53);
      bloom.lineTo(x, 49);
      bloom.lineTo(x - 2, 53);
      bloom.closeSubpath();
      p.drawPath(bloom);
    }
  });
  pictures["R_USAPATR"] = Picture(QColor(0xE8, 0xFF, 0xE8), QColor(0xB0, 0xE0, 0xB0), [](QPainter& p) {
    const QColor green(0x1E, 0x8A, 0x3A);
    p.setPen(QPen(green.darker(130), 2.5));
    p.drawLine(QPointF(27, 38), QPointF(33, 64));
    p.setPen(QPen(green.darker(150), 1));
    p.setBrush(green);
    for (double angle : {-90.0, 30.0, 150.0}) {
      p.save();
      p.translate(27, 36);
      // Adding 90 to -90, 30 and 150 gives 0, 120 and 240 degrees, so the three leaves are evenly
      // spaced about (27, 36).
      p.rotate(angle + 90);
      p.drawPath(Heart(QRectF(-11, -24, 22, 22)));
      p.restore();
    }
  });
  pictures["R_1April0"] = Picture(QColor(0xFF, 0xFA, 0xD8), QColor(0xF8, 0xE0, 0x80), [](QPainter& p) {
    // A jester's grin under a two-pointed cap.
    p.setPen(QPen(QColor(0x80, 0x50, 0x10), 1));
    p.setBrush(QColor(0xFF, 0xD8, 0x40));
    p.drawEllipse(QPointF(27, 42), 17, 17);
    p.setBrush(QColor(0xD0, 0x20, 0x40));
    p.drawPolygon(QPolygonF({QPointF(11, 34), QPointF(4, 10), QPointF(27, 26)}));
    p.setBrush(QColor(0x30, 0x60, 0xD0));
    p.drawPolygon(QPolygonF({QPointF(43, 34), QPointF(50, 10), QPointF(27, 26)}));
    p.setBrush(colour::kGold);
    p.drawEllipse(QPointF(4, 10), 2.5, 2.5);
    p.drawEllipse(QPointF(50, 10), 2.5, 2.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(21, 39), 2, 2.6);
    p.drawEllipse(QPointF(33, 39), 2, 2.6);
    p.setPen(QPen(QColor(0x80, 0x20, 0x10), 1.8));
    p.setBrush(Qt::NoBrush);
    // The arc runs from 200° through 140° to 340°, which is the lower part of the ellipse and
    // forms the grin.
    p.drawArc(QRectF(17, 38, 20, 14), 200 * 16, 140 * 16);
  });
  pictures["R_1May000"] = Picture(QColor(0x9A, 0xD8, 0xFF), QColor(0x78, 0xC8, 0x58), [](QPainter& p) {
    p.setPen(QPen(QColor(0xF8, 0xB0, 0x10), 1.6));
    for (int i = 0; i < 12; ++i) {
      // There are twelve rays 30° apart, running from radius 13 to 18 around the sun at (27, 22).
      // The disc drawn next has radius 10, so the rays start just clear of it.
      const double a = i * M_PI / 6;
      p.drawLine(QPointF(27 + std::cos(a) * 13, 22 + std::sin(a) * 13), QPointF(27 + std::cos(a) * 18, 22 + std::sin(a) * 18));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD0, 0x20));
    p.drawEllipse(QPointF(27, 22), 10, 10);
    QPainterPath hill;
    // fillPath closes the open path itself, joining (54, 70) back to (0, 70).
    hill.moveTo(0, 70);
    hill.lineTo(0, 52);
    hill.quadTo(27, 40, 54, 52);
    hill.lineTo(54, 70);
    p.fillPath(hill, QColor(0x3A, 0x9A, 0x30));
    for (const QPointF f : {QPointF(12, 56), QPointF(26, 60), QPointF(40, 55)}) {
      p.setBrush(QColor(0xE8, 0x30, 0x40));
      p.drawEllipse(f, 2.5, 2.5);
    }
  });
  pictures["R_BABY000"] = Picture(QColor(0xE8, 0xF6, 0xFF), QColor(0xC4, 0xE4, 0xFF), [](QPainter& p) {
    const struct { QPointF at; QColor colour; } balloons[] = {
        {{16, 20}, QColor(0xE8, 0x30, 0x40)}, {{38, 18}, QColor(0x30, 0x80, 0xE8)}, {{27, 30}, QColor(0xF0, 0xC0, 0x20)}};
    // All strings are drawn in a first pass so every balloon, drawn in the second pass, covers
    // every string. Each string starts 10 below the balloon's centre, at its lower edge.
    for (const auto& b : balloons) {
      p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
      p.drawLine(b.at + QPointF(0, 10), QPointF(27, 64));
    }
    for (const auto& b : balloons) {
      QRadialGradient g(b.at - QPointF(3, 4), 12);
      g.setColorAt(0, b.colour.lighter(160));
      g.setColorAt(1, b.colour);
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawEllipse(b.at, 8, 10);
    }
  });
  pictures["R_FRAMUS0"] = Picture(QColor(0xFF, 0xFF, 0xF4), QColor(0xE8, 0xE0, 0xF8), [](QPainter& p) {
    p.setPen(QPen(QColor(0x40, 0x40, 0x60), 0.8));
    // The five staff lines are 6 apart, from y 22 to 46, and the note glyph is drawn over them.
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(3, 22 + i * 6), QPointF(51, 22 + i * 6));
    Text(p, QRectF(0, 10, 54, 50), QString::fromUtf8("\u266B"), SansFont(36, false), QColor(0x1C, 0x2C, 0x8A),
         Qt::white);
    Text(p, QRectF(0, 50, 54, 18), QString::fromUtf8("\u266A \u266A"), SansFont(13, false), QColor(0xD0, 0x20, 0x30),
         Qt::white);
  });
  pictures["R_USA4JUL"] = Picture(kNight, QColor(0x2A, 0x1A, 0x50), [](QPainter& p) {
    const struct { QPointF c; double r; QColor colour; } bursts[] = {
        {{18, 22}, 13, QColor(0xFF, 0x50, 0x50)}, {{38, 34}, 12, QColor(0xF0, 0xF0, 0xFF)}, {{22, 50}, 10, QColor(0x60, 0xA0, 0xFF)}};
    for (const auto& b : bursts) {
      p.setPen(QPen(b.colour, 1.2, Qt::SolidLine, Qt::RoundCap));
      for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * M_PI / 14;
        // Each burst has 14 rays that start at 35% of the radius, which leaves a dark hole at the
        // centre.
        p.drawLine(b.c + QPointF(std::cos(a), std::sin(a)) * b.r * 0.35, b.c + QPointF(std::cos(a), std::sin(a)) * b.r);
      }
    }
  });
  pictures["R_USAELVI"] = Picture(QColor(0xFF, 0xE8, 0xD0), QColor(0xE0, 0xA8, 0x70), [](QPainter& p) {
    // A guitar, tilted.
    p.translate(27, 36);
    p.rotate(-35);
    p.setPen(QPen(QColor(0x4A, 0x24, 0x08), 1));
    p.setBrush(QColor(0x30, 0x18, 0x08));
    p.drawRect(QRectF(-2, -32, 4, 30));
    p.drawRect(QRectF(-3.5, -36, 7, 6));
    p.setBrush(QColor(0xC0, 0x60, 0x18));
    // Two round bouts (radius 11 at y 12 and radius 8 at y -2) are joined by the borderless rect
    // below, which fills the waist between them.
    p.drawEllipse(QPointF(0, 12), 11, 11);
    p.drawEllipse(QPointF(0, -2), 8, 8);
    p.setBrush(QColor(0xC0, 0x60, 0x18));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(-7.5, -2, 15, 10));
    p.setBrush(QColor(0x20, 0x10, 0x04));
    p.drawEllipse(QPointF(0, 4), 3.2, 3.2);
    p.setPen(QPen(QColor(0xE8, 0xE0, 0xC8), 0.5));
    for (double x : {-1.2, 0.0, 1.2}) p.drawLine(QPointF(x, -34), QPointF(x, 16));
  });
  pictures["R_WAR0000"] = Picture(QColor(0xE8, 0xF4, 0xFF), QColor(0xA8, 0xC8, 0xE8), [](QPainter& p) {
    // The sign of peace in an olive wreath.
    p.setPen(QPen(QColor(0x4A, 0x7A, 0x2A), 1.4));
    p.setBrush(QColor(0x7A, 0xA8, 0x40));
    for (int i = 0; i < 8; ++i) {
      // Eight leaves on angles 0.15π to 0.85π at radius 22 from (27, 34). The sine is positive
      // over that range, so the wreath lies along the lower arc.
      const double a = M_PI * (0.15 + i * 0.1);
      for (int side : {-1, 1}) {
        const QPointF at(27 + side * std::cos(a) * 22, 34 + std::sin(a) * 22);
        p.drawEllipse(at, 2.8, 1.6);
      }
    }
    Text(p, QRectF(0, 10, 54, 48), QString::fromUtf8("\u262E"), SansFont(34, false), QColor(0x1C, 0x3C, 0x90),
         Qt::white);
  });
  pictures["R_ALLPROG"] = Picture(QColor(0x20, 0x24, 0x28), QColor(0x10, 0x12, 0x14), [](QPainter& p) {
    Text(p, QRectF(0, 6, 54, 30), "{ }", SansFont(22, true), QColor(0x40, 0xF0, 0x70), QColor(0x10, 0x40, 0x18));
    Text(p, QRectF(0, 36, 54, 26), "256", SansFont(17, true), QColor(0xF0, 0xE0, 0x60), QColor(0x40, 0x30, 0x08));
  });
  pictures["R_OLD0000"] = Picture(QColor(0xFF, 0xF0, 0xDC), QColor(0xF0, 0xC8, 0x90), [](QPainter& p) {
    // A warm heart held by two leaves of autumn.
    for (int side : {-1, 1}) {
      p.save();
      p.translate(27 + side * 10, 50);
      p.rotate(side * 40);
      p.setPen(Qt::NoPen);
      p.setBrush(side < 0 ? QColor(0xE0, 0x70, 0x10) : QColor(0xC0, 0x40, 0x10));
      p.drawEllipse(QPointF(0, 0), 7, 14);
      p.restore();
    }
    p.setPen(QPen(QColor(0x90, 0x10, 0x20), 1));
    p.setBrush(QColor(0xD8, 0x28, 0x38));
    p.drawPath(Heart(QRectF(13, 12, 28, 28)));
  });
  pictures["R_TEACHER"] = Picture(QColor(0xF4, 0xEA, 0xD8), QColor(0xD8, 0xC0, 0x98), [](QPainter& p) {
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x2A), 2.5));
    p.setBrush(QColor(0x1E, 0x4A, 0x30));
    p.drawRect(QRectF(5, 8, 44, 32));
    // The outline uses the board's own green, so the letters show no visible rim.
    Text(p, QRectF(5, 8, 44, 32), "A B C", RoundFont(13, true), Qt::white, QColor(0x1E, 0x4A, 0x30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x20, 0x20));
    p.drawEllipse(QPointF(27, 56), 9, 8.5);
    p.setBrush(QColor(0x3A, 0x8A, 0x30));
    p.drawEllipse(QPointF(31, 46), 4, 2);
  });
  pictures["R_HALLO00"] = Picture(QColor(0x30, 0x18, 0x40), QColor(0x10, 0x08, 0x18), [](QPainter& p) {
    p.setPen(QPen(QColor(0xA0, 0x40, 0x00), 1));
    p.setBrush(QColor(0xF0, 0x80, 0x10));
    // The order -9, 9, 0 draws the wider middle lobe last, so it sits in front of the two side
    // lobes.
    for (double dx : {-9.0, 9.0, 0.0}) p.drawEllipse(QPointF(27 + dx, 42), dx == 0 ? 11 : 10, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x6A, 0x20));
    p.drawRect(QRectF(25, 20, 4, 7));
    p.setBrush(QColor(0xFF, 0xE0, 0x40));
    p.drawPolygon(QPolygonF({QPointF(17, 40), QPointF(23, 40), QPointF(20, 34)}));
    p.drawPolygon(QPolygonF({QPointF(31, 40), QPointF(37, 40), QPointF(34, 34)}));
    QPainterPath mouth;
    mouth.moveTo(15, 47);
    mouth.quadTo(27, 58, 39, 47);
    // The two quadratic curves share their end points. The lower one bulges further (control point
    // at y 58 against 52), which leaves a crescent-shaped mouth.
    mouth.quadTo(27, 52, 15, 47);
    p.drawPath(mouth);
  });
  pictures["R_USABLAG"] = Picture(QColor(0xFF, 0xF0, 0xD8), QColor(0xE8, 0xB8, 0x70), [](QPainter& p) {
    // A turkey: a fan of feathers behind a round body.
    const QColor feathers[] = {QColor(0xB0, 0x30, 0x20), QColor(0xE0, 0x80, 0x20), QColor(0xF0, 0xC0, 0x30)};
    // Seven feathers fan from -75° to +75° in 25° steps about (27, 46), with colours cycling by i
    // % 3.
    for (int i = 0; i < 7; ++i) {
      p.save();
      p.translate(27, 46);
      p.rotate(-75 + i * 25);
      p.setPen(Qt::NoPen);
      p.setBrush(feathers[i % 3]);
      p.drawEllipse(QPointF(0, -20), 6, 14);
      p.restore();
    }
    p.setPen(QPen(QColor(0x40, 0x20, 0x08), 1));
    p.setBrush(QColor(0x7A, 0x44, 0x18));
    p.drawEllipse(QPointF(27, 48), 11, 12);
    p.drawEllipse(QPointF(27, 32), 5.5, 5.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0xB0, 0x20));
    p.drawPolygon(QPolygonF({QPointF(27, 32), QPointF(32, 34), QPointF(27, 35)}));
    p.setBrush(QColor(0xD0, 0x20, 0x20));
    p.drawEllipse(QPointF(28, 37), 1.5, 2.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(25.5, 31), 1, 1);
  });
  pictures["R_PASHA00"] = Picture(QColor(0xF0, 0xFF, 0xE8), QColor(0xB8, 0xE0, 0xA0), [](QPainter& p) {
    const QRectF egg(12, 10, 30, 42);
    QPainterPath shape;
    shape.addEllipse(egg);
    QRadialGradient g(QPointF(22, 22), 30);
    g.setColorAt(0, QColor(0xF0, 0x50, 0x40));
    g.setColorAt(1, QColor(0xA0, 0x10, 0x10));
    p.fillPath(shape, g);
    p.save();
    // The clip keeps the gold band and zigzag strokes inside the egg. restore drops it before the
    // grass is drawn.
    p.setClipPath(shape);
    p.fillRect(QRectF(10, 29, 34, 6), colour::kGold);
    p.setPen(QPen(colour::kGoldLight, 1.2));
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(12 + i * 6, 20), QPointF(15 + i * 6, 24));
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(12 + i * 6, 42), QPointF(15 + i * 6, 38));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A, 0xA0, 0x38));
    // Nine grass blades 5.3 apart span the plate's foot from x 6 to about 48.
    for (int i = 0; i < 9; ++i) p.drawEllipse(QPointF(6 + i * 5.3, 60), 3.6, 6);
  });
  // A golden cross in a glow: the Orthodox one with its three bars, the
  // Latin one plain.
  auto cross = [](QColor top, QColor bottom, double y, bool orthodox) {
    // The inner lambda captures by value, so it keeps its own copies of the colours, y and the
    // form flag.
    return Picture(top, bottom, [=](QPainter& p) {
      // The glow is centred 3 above the cross's centre and fades to fully transparent at radius
      // 26.
      QRadialGradient glow(QPointF(27, y - 3), 26);
      glow.setColorAt(0, QColor(0xFF, 0xF0, 0xB0, 160));
      glow.setColorAt(1, QColor(0xFF, 0xF0, 0xB0, 0));
      p.fillRect(QRectF(0, 0, 54, 70), glow);
      p.setPen(QPen(colour::kGoldDark, 1));
      p.setBrush(colour::kGold);
      p.drawPath(Cross(QPointF(27, y), 52, orthodox));
    });
  };
  // The Orthodox cross sits 2 pixels higher than the Latin one (y 34 against 36).
  pictures["R_PRAKRES"] = cross(QColor(0x2A, 0x48, 0x98), QColor(0x14, 0x24, 0x58), 34, true);
  pictures["R_KATKRES"] = cross(QColor(0x70, 0x30, 0x80), QColor(0x3A, 0x14, 0x48), 36, false);
  pictures["R_ROGDEST"] = Picture(kNight, QColor(0x30, 0x40, 0x80), [](QPainter& p) {
    // The star over the town, its tail falling to the roofs.
    QPainterPath tail;
    // The tail is a thin triangle from the star (x 24 to 30) down to (12, 56). Its gradient fades
    // to transparent at the far tip.
    tail.moveTo(24, 22);
    tail.lineTo(12, 56);
    tail.lineTo(30, 22);
    QLinearGradient t(QPointF(27, 22), QPointF(12, 56));
    t.setColorAt(0, QColor(0xFF, 0xF0, 0xA0, 220));
    t.setColorAt(1, QColor(0xFF, 0xF0, 0xA0, 0));
    p.fillPath(tail, t);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::kGoldLight);
    p.drawPath(StarPath(QPointF(27, 18), 11, 0.3));
    p.save();
    p.translate(27, 18);
    // A second, smaller star turned 45° behind the first gives the star eight points.
    p.rotate(45);
    p.drawPath(StarPath(QPointF(0, 0), 7, 0.3));
    p.restore();
    p.setBrush(QColor(0x0A, 0x10, 0x28));
    // The town's roofline is one dark polygon closed along the plate's bottom edge.
    p.drawPolygon(QPolygonF({QPointF(0, 70), QPointF(0, 60), QPointF(8, 54), QPointF(16, 60), QPointF(16, 56),
                             QPointF(24, 50), QPointF(32, 58), QPointF(40, 52), QPointF(48, 58), QPointF(54, 56),
                             QPointF(54, 70)}));
  });
  return pictures;
}

}  // namespace

PackCatalog DrawCalendarPack() {
  // The pack starts empty under its file name, and every picture below is added in order.
  PackCatalog pack{"QovCalendar01.dll", {}};
  AddPng(pack.pictures, "R_BASE", CardBase());
  // The name is zero-padded to two digits, so sign 3 becomes "R_03" and sign 12 becomes "R_12".
  for (int sign = 1; sign <= 12; ++sign) AddPng(pack.pictures, QString("R_%1").arg(sign, 2, 10, QChar('0')), ZodiacSign(sign));
  for (int animal = 1; animal <= 12; ++animal)
    AddPng(pack.pictures, QString::fromUtf8(CycleAnimalPicture(animal).data(), static_cast<qsizetype>(CycleAnimalPicture(animal).size())), Animal(animal));
  // One picture for every name the holiday table asks for.
  const std::map<QString, QImage> pictures = HolidayPictures();
  // The holiday table can name the same picture more than once. insert() reports a repeat through
  // `.second == false`, so each picture goes into the pack once, at its first mention.
  std::set<QString> added;
  for (const Holiday& holiday : Holidays()) {
    const QString name = QString::fromLatin1(holiday.picture.data(), static_cast<qsizetype>(holiday.picture.size()));
    if (!added.insert(name).second) continue;
    const auto found = pictures.find(name);
    // A name without a drawn picture only gets a warning and is skipped, so the pack is still
    // produced without it. Drawn pictures that no holiday names are never added.
    if (found == pictures.end()) {
      std::fprintf(stderr, "quarlo-art: no calendar picture drawn for %s\n", qPrintable(name));
      continue;
    }
    AddPng(pack.pictures, name, found->second);
  }
  return pack;
}

}  // namespace quarlo::art
