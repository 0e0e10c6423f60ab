// Pictures of the game table: the felt background, suit symbols, speech
// plates, the pack icons, the suit dialog's glyph tiles, the score boards
// with their turn hand and stars, the game counter and message pane frames,
// the waiting banner and the move timer plates.
#include "tools/quarlo-art/art.h"
#include "tools/quarlo-art/card_art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace quarlo::art {

namespace {

// Smooth value noise: random values on a grid of `cell` pixels, blended.
class ValueNoise {
 public:
  // Grid size is the image size divided by cell, plus 2. For 760x500 with cell 90 that gives 10
  // columns and 7 rows. Values are filled in row order from a Noise seeded with seed.
  ValueNoise(int width, int height, double cell, unsigned seed)
      : cell_(cell), cols_(static_cast<int>(width / cell) + 2), rows_(static_cast<int>(height / cell) + 2) {
    Noise random(seed);
    values_.resize(static_cast<size_t>(cols_) * rows_);
    for (double& v : values_) v = random.Next();
  }
  // Works only for 0 <= x < width and 0 <= y < height. Example: x = 759 with cell 90 gives gx 8.43
  // and reads columns 8 and 9, which are inside the 10 columns.
  double At(double x, double y) const {
    const double gx = x / cell_, gy = y / cell_;
    const int ix = static_cast<int>(gx), iy = static_cast<int>(gy);
    const double fx = Fade(gx - ix), fy = Fade(gy - iy);
    const double top = Lerp(V(ix, iy), V(ix + 1, iy), fx);
    const double bottom = Lerp(V(ix, iy + 1), V(ix + 1, iy + 1), fx);
    return Lerp(top, bottom, fy);
  }
 private:
  // Smoothstep 3t^2 - 2t^3 maps 0.25 to 0.156 and 0.5 to 0.5. Its slope is zero at the cell edges,
  // so there are no creases along grid lines.
  static double Fade(double t) { return t * t * (3 - 2 * t); }
  static double Lerp(double a, double b, double t) { return a + (b - a) * t; }
  // Row-major index, cols_ values per row.
  double V(int x, int y) const { return values_[static_cast<size_t>(y) * cols_ + x]; }
  double cell_;
  int cols_, rows_;
  std::vector<double> values_;
};

// Green felt: a fine grain over soft cloudiness, lighter under the lamp in
// the middle and darker towards the edges.
QImage Felt(int width, int height) {
  // RGB32 has no alpha; the loop writes every pixel.
  QImage image(width, height, QImage::Format_RGB32);
  // Three layers at different scales: clouds with 90-pixel cells, weave with 3.2-pixel cells, and
  // per-pixel grain. The fixed seeds make every run produce the same felt.
  const ValueNoise clouds(width, height, 90, 11);
  const ValueNoise weave(width, height, 3.2, 12);
  // Grain takes one value per pixel in row order, so changing the loop order or the image size
  // changes the pattern.
  Noise grain(13);
  const double cx = width / 2.0, cy = height / 2.0;
  for (int y = 0; y < height; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const double dx = (x - cx) / cx, dy = (y - cy) / cy;
      // dx and dy run from -1 to 1. light is 1.08 at the centre and 0.78 in the corners, about
      // 0.947 at the middle of the left and right edges, and 0.913 at the middle of the top and
      // bottom, so the felt darkens faster vertically.
      const double light = 1.08 - 0.3 * (dx * dx * 0.8 + dy * dy) / 1.8;
      const double shade = light * (0.93 + 0.1 * clouds.At(x, y)) * (0.95 + 0.07 * weave.At(x, y)) *
                           (0.97 + 0.06 * grain.Next());
      // Clamping keeps every scaled channel within 0 to 255.
      auto channel = [&](int base) { return std::clamp(static_cast<int>(base * shade), 0, 255); };
      line[x] = qRgb(channel(0x1F), channel(0x72), channel(0x3D));
    }
  }
  return image;
}

}  // namespace

// The margin is a twentieth of the size: 1 pixel at size 20 and 2 at size 40.
QImage SuitSymbol(Suit suit, int size) {
  QImage image = NewImage(size, size);
  QPainter p(&image);
  Smooth(p);
  const double m = size / 20.0;
  const QRectF r(m, m, size - 2 * m, size - 2 * m);
  const QPainterPath path = SuitPath(suit, r);
  QLinearGradient g(r.topLeft(), r.bottomRight());
  const QColor base = SuitColour(suit);
  // Red suits start the gradient from a lightened suit colour; the other suits start from a fixed
  // grey.
  const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
  g.setColorAt(0, red ? base.lighter(135) : QColor(0x60, 0x60, 0x6C));
  g.setColorAt(0.5, base);
  g.setColorAt(1, base.darker(130));
  p.fillPath(path, g);
  // Only symbols of size 40 or more get the white rim, so the 20-pixel ones stay plain.
  if (size >= 40) p.strokePath(path, QPen(QColor(255, 255, 255, 200), 1.2));
  return image;
}

namespace {

// A radius of half the height gives semicircular ends: 10 for the 20-high plate and 20 for the
// 40-high one.
QImage SpeechPlate(QColor base, int width, int height) {
  QImage image = NewImage(width, height);
  QPainter p(&image);
  Smooth(p);
  DrawGlossPlate(p, QRectF(0, 0, width, height), height / 2.0, base);
  return image;
}

// A cream plaque with a gold rim, the ground of most table frames.
void Plaque(QPainter& p, const QRectF& r, double k, QColor ground = colour::kCream) {
  QLinearGradient rim(r.topLeft(), r.bottomLeft());
  rim.setColorAt(0, colour::kGoldLight);
  rim.setColorAt(0.5, colour::kGold);
  rim.setColorAt(1, colour::kGoldDark);
  p.setPen(QPen(colour::kGoldDark, 1 * k));
  p.setBrush(rim);
  // The half-k inset keeps the 1k outline inside r.
  p.drawRoundedRect(r.adjusted(0.5 * k, 0.5 * k, -0.5 * k, -0.5 * k), 6 * k, 6 * k);
  // The inner panel starts 3.5k in, leaving a gold band about 3k wide around it.
  const QRectF inner = r.adjusted(3.5 * k, 3.5 * k, -3.5 * k, -3.5 * k);
  QLinearGradient fill(inner.topLeft(), inner.bottomLeft());
  fill.setColorAt(0, ground.lighter(104));
  fill.setColorAt(1, ground.darker(106));
  p.setPen(QPen(colour::kGoldDark, 0.8 * k));
  p.setBrush(fill);
  p.drawRoundedRect(inner, 4 * k, 4 * k);
}

// The size is 58x25 at k 1 and 116x50 at k 2. The plaque uses 0.8k, giving it thinner rims than a
// full-k plaque.
QImage PackSmall(double k) {
  const int w = static_cast<int>(std::lround(58 * k)), h = static_cast<int>(std::lround(25 * k));
  QImage image = NewImage(w, h);
  QPainter p(&image);
  Smooth(p);
  Plaque(p, QRectF(0, 0, w, h), k * 0.8);
  // Two tiny pips at each end frame the count written in the middle.
  const double s = 7 * k;
  // Pips are 7k square. The left column is at 4k and the right column mirrors it at w - 4k - s. At
  // k 1 the two rows cover y 3.5 to 10.5 and 13.5 to 20.5 of the 25-pixel height.
  FillSuit(p, Suit::Hearts, QRectF(4 * k, 3.5 * k, s, s));
  FillSuit(p, Suit::Diamonds, QRectF(4 * k, 13.5 * k, s, s));
  FillSuit(p, Suit::Clubs, QRectF(w - 4 * k - s, 3.5 * k, s, s));
  FillSuit(p, Suit::Spades, QRectF(w - 4 * k - s, 13.5 * k, s, s));
  return image;
}

// The size is 60k. The rim gradient runs only from 0.8 to 1 of the radius, so only the outer fifth
// darkens.
QImage PackLarge(double k) {
  const int size = static_cast<int>(std::lround(60 * k));
  QImage image = NewImage(size, size);
  QPainter p(&image);
  Smooth(p);
  const QPointF c(size / 2.0, size / 2.0);
  QRadialGradient rim(c, size / 2.0);
  rim.setColorAt(0.8, colour::kGold);
  rim.setColorAt(1.0, colour::kGoldDark);
  p.setPen(QPen(colour::kGoldDark, 1 * k));
  p.setBrush(rim);
  p.drawEllipse(c, size / 2.0 - 0.5 * k, size / 2.0 - 0.5 * k);
  p.setBrush(colour::kCream);
  // The cream disc is 5k smaller in radius, which is 25 at k 1.
  p.drawEllipse(c, size / 2.0 - 5 * k, size / 2.0 - 5 * k);
  // A ring of dots around the place where the trump symbol goes.
  p.setPen(Qt::NoPen);
  p.setBrush(colour::kGold);
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    // Sixteen dots sit at 22.5-degree steps on radius 19.5k, inside the 25k cream disc.
    p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 19.5 * k, 1.2 * k, 1.2 * k);
  }
  return image;
}

// A fixed 40x40 tile with a white highlight at (16,14) fading to ground by radius 30, and a
// lighter inner ring 3 pixels inside the outer one.
QImage GlyphTile(QColor ground, QColor ring) {
  QImage image = NewImage(40, 40);
  QPainter p(&image);
  Smooth(p);
  QRadialGradient g(QPointF(16, 14), 30);
  g.setColorAt(0, Qt::white);
  g.setColorAt(1, ground);
  p.setPen(QPen(ring, 2));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(1, 1, 38, 38), 7, 7);
  p.setPen(QPen(ring.lighter(160), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(4, 4, 32, 32), 5, 5);
  return image;
}

// An inset field of a board, slightly sunken.
void Field(QPainter& p, const QRectF& r, double k) {
  // The darker top band gives way to cream by a quarter of the height and to near-white at the
  // bottom.
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0xE6, 0xDC, 0xC4));
  g.setColorAt(0.25, colour::kCream);
  g.setColorAt(1, QColor(0xFF, 0xFB, 0xF2));
  p.setPen(QPen(colour::kGoldDark, 1 * k));
  p.setBrush(g);
  p.drawRoundedRect(r, 4 * k, 4 * k);
}

// The design is 155x95, scaled by k.
QImage ScoreBoard(double k) {
  const int w = static_cast<int>(std::lround(155 * k)), h = static_cast<int>(std::lround(95 * k));
  QImage image = NewImage(w, h);
  QPainter p(&image);
  Smooth(p);
  const QRectF r(0.5 * k, 0.5 * k, w - k, h - k);
  QLinearGradient body(r.topLeft(), r.bottomLeft());
  body.setColorAt(0, colour::kNavy.lighter(140));
  body.setColorAt(1, colour::kNavy.darker(130));
  p.setPen(QPen(colour::kGold, 2 * k));
  p.setBrush(body);
  // The body is inset a further k, to 1.5k. Half of the 2k pen then puts its outer edge at 0.5k,
  // inside the image.
  p.drawRoundedRect(r.adjusted(k, k, -k, -k), 9 * k, 9 * k);
  p.setPen(QPen(colour::kGoldLight, 0.6 * k));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(4.5 * k, 4.5 * k, -4.5 * k, -4.5 * k), 6 * k, 6 * k);
  // The fields the numbers are written into (main, left, middle, right).
  for (const QRectF& f : {QRectF(15, 15, 125, 31), QRectF(15, 50, 35, 31), QRectF(55, 50, 45, 31),
                          QRectF(105, 50, 35, 31)}) {
    // Field positions are design coordinates at k 1, scaled here. The bottom row spans 15 to 50,
    // 55 to 100 and 105 to 140, which matches the main field's 15 to 140 with 5-pixel gaps.
    Field(p, QRectF(f.left() * k, f.top() * k, f.width() * k, f.height() * k), k);
  }
  return image;
}

// The size is 130k wide by designHeight times k high. lined chooses message-pane rules instead of
// an inner gold border.
QImage CounterFrame(double k, int designHeight, bool lined) {
  const int w = static_cast<int>(std::lround(130 * k)), h = static_cast<int>(std::lround(designHeight * k));
  QImage image = NewImage(w, h);
  QPainter p(&image);
  Smooth(p);
  Plaque(p, QRectF(0, 0, w, h), k);
  if (lined) {
    // Faint rules under the four lines of the message pane.
    p.setPen(QPen(QColor(0x9C, 0xB4, 0xD8), 0.6 * k));
    for (int j = 1; j <= 4; ++j) {
      // Rules fall at (14j + 17)k, so at k 1 they are at 31, 45, 59 and 73, 14 apart. The last one
      // stays inside the 90-high pane. Each runs from 12k to w - 12k.
      const double y = (14 * j + 3 + 14) * k;
      p.drawLine(QPointF(12 * k, y), QPointF(w - 12 * k, y));
    }
  } else {
    p.setPen(QPen(colour::kGold, 0.8 * k));
    p.setBrush(Qt::NoBrush);
    // Unlined frames get a gold border 7k inside the edge.
    p.drawRoundedRect(QRectF(7 * k, 7 * k, w - 14 * k, h - 14 * k), 3 * k, 3 * k);
  }
  return image;
}

// Draw order matters. The cuff comes first so the palm covers its right end. Next come the merged
// glove, then the thumb, then the grey line.
QImage TurnHand() {
  // A white glove pointing right, 60 x 40 (drawn large, shown reduced).
  QImage image = NewImage(60, 40);
  QPainter p(&image);
  Smooth(p);
  QPainterPath glove;
  // Winding fill makes the overlapping rectangles fill as one shape. simplified() merges them into
  // a single outline, so the pen traces only the outer contour and not the seams between fingers.
  glove.setFillRule(Qt::WindingFill);
  glove.addRoundedRect(QRectF(10, 9, 24, 26), 7, 7);      // palm
  glove.addRoundedRect(QRectF(26, 10, 31, 9.5), 4.7, 4.7);  // index finger
  glove.addRoundedRect(QRectF(27, 19, 13, 6.5), 3.2, 3.2);  // curled fingers
  glove.addRoundedRect(QRectF(27, 25, 12, 6.5), 3.2, 3.2);
  glove.addRoundedRect(QRectF(26, 30.5, 10, 6), 3, 3);
  glove = glove.simplified();
  QPainterPath thumb;
  // The thumb spans y 3 to 11.5 and the palm starts at 9. Because the thumb is drawn after the
  // glove, its outline crosses the palm's top.
  thumb.addRoundedRect(QRectF(16, 3, 15, 8.5), 4.2, 4.2);
  p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.6));
  p.setBrush(QColor(0x24, 0x52, 0xA8));
  p.drawRoundedRect(QRectF(2, 11, 10, 22), 2.5, 2.5);  // cuff
  p.setBrush(Qt::white);
  p.drawPath(glove);
  p.drawPath(thumb);
  p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
  p.drawLine(QPointF(16, 14), QPointF(16, 30));
  return image;
}

QImage Star(int size, QColor base) {
  QImage image = NewImage(size, size);
  QPainter p(&image);
  Smooth(p);
  // The centre is lowered by 3% of the size. The highlight sits 10% up and to the left of it.
  const QPointF c(size / 2.0, size / 2.0 + size * 0.03);
  const QPainterPath star = StarPath(c, size * 0.48);
  QRadialGradient g(c - QPointF(size * 0.1, size * 0.1), size * 0.5);
  g.setColorAt(0, base.lighter(170));
  g.setColorAt(1, base);
  p.fillPath(star, g);
  // The pen is at least 1 wide: 1 for size 24 (size/30 = 0.8) and about 1.67 for size 50.
  p.strokePath(star, QPen(base.darker(170), std::max(1.0, size / 30.0)));
  return image;
}

QImage Banner() {
  QImage image = NewImage(350, 80);
  QPainter p(&image);
  Smooth(p);
  // Ribbon ends behind the plaque.
  for (int side = 0; side < 2; ++side) {
    QPainterPath end;
    // Side 0 starts at x 2 and runs right 34 pixels; side 1 mirrors it from 348. The fifth point,
    // 10 pixels inward at mid-height 43, cuts a V notch into the outer end.
    const double x0 = side == 0 ? 2 : 348, dir = side == 0 ? 1 : -1;
    end.moveTo(x0, 22);
    end.lineTo(x0 + dir * 34, 22);
    end.lineTo(x0 + dir * 34, 64);
    end.lineTo(x0, 64);
    end.lineTo(x0 + dir * 10, 43);
    end.closeSubpath();
    p.setPen(QPen(colour::kWine.darker(140), 1));
    p.setBrush(colour::kWine);
    p.drawPath(end);
  }
  // The plaque is drawn after the ends and covers their inner 14 pixels (22 to 36 and 314 to 328),
  // leaving notched tails. k 1.4 thickens its rim.
  Plaque(p, QRectF(22, 6, 306, 68), 1.4);
  return image;
}

QImage TimerPlate(QColor base) {
  QImage image = NewImage(60, 30);
  QPainter p(&image);
  Smooth(p);
  DrawGlossPlate(p, QRectF(0, 0, 60, 30), 8, base);
  return image;
}

}  // namespace

void DrawTable(Catalog& catalog) {
  // The large felt is exactly twice the small one, but the noise cells are sized in pixels, so it
  // is a fresh texture with the same grain size rather than a scaled copy. The light falloff is
  // relative, so it matches.
  AddJpeg(catalog, "FonG", Felt(760, 500));
  AddJpeg(catalog, "FonGB", Felt(1520, 1000));

  // suitNames is indexed in step with kSuits, so the two orders must match.
  static const char* suitNames[] = {"Cher", "Bubi", "Kres", "Piki"};
  for (int s = 0; s < 4; ++s) {
    // Each 20-pixel symbol goes through KeyOut with kSilver. The 40-pixel one is added unchanged
    // under the name plus "B".
    AddPng(catalog, suitNames[s], KeyOut(SuitSymbol(kSuits[s], 20), colour::kSilver));
    AddPng(catalog, QString(suitNames[s]) + "B", SuitSymbol(kSuits[s], 40));
  }

  const struct { const char* name; QColor colour; } plates[] = {
      {"SPBlue", colour::kBlue},
      {"SPGreen", QColor(0x2A, 0x8A, 0x3C)},
      {"SPRed", colour::kSuitRed},
      {"SPYellow", QColor(0xD0, 0x96, 0x00)},
      {"SPFiolet", QColor(0x80, 0x40, 0xB0)},
  };
  // Each plate is added at 160x20 and at double size, 320x40, under the name plus "B".
  for (const auto& plate : plates) {
    AddPng(catalog, plate.name, SpeechPlate(plate.colour, 160, 20));
    AddPng(catalog, QString(plate.name) + "B", SpeechPlate(plate.colour, 320, 40));
  }

  // The "B" variants are drawn at k 2, twice the size.
  AddPng(catalog, "GKolodaSmall", PackSmall(1));
  AddPng(catalog, "GKolodaSmallB", PackSmall(2));
  AddPng(catalog, "GKolodaLarge", PackLarge(1));
  AddPng(catalog, "GKolodaLargeB", PackLarge(2));

  AddPng(catalog, "GMRed", GlyphTile(QColor(0xF6, 0xC8, 0xC8), colour::kSuitRed));
  AddPng(catalog, "GMBlue", GlyphTile(QColor(0xC8, 0xD6, 0xF4), colour::kNavy));
  AddPng(catalog, "GMYellow", GlyphTile(QColor(0xF0, 0xE4, 0xA8), QColor(0xA8, 0x9A, 0x60)));

  AddPng(catalog, "TabloSm", ScoreBoard(1));
  AddPng(catalog, "TabloBg", ScoreBoard(2));
  AddPng(catalog, "Hand_Right", TurnHand());
  AddPng(catalog, "ZvezdaRSm", Star(24, colour::kSuitRed));
  AddPng(catalog, "ZvezdaR", Star(50, colour::kSuitRed));
  AddPng(catalog, "ZvezdaBSm", Star(24, colour::kBlue));
  AddPng(catalog, "ZvezdaB", Star(50, colour::kBlue));
  // Counter frames are 70 high and unlined; the message-pane frames are 90 high and lined.
  AddPng(catalog, "RamkaDBSm", CounterFrame(1, 70, false));
  AddPng(catalog, "RamkaDBBg", CounterFrame(2, 70, false));
  AddPng(catalog, "RamkaERSm", CounterFrame(1, 90, true));
  AddPng(catalog, "RamkaERBg", CounterFrame(2, 90, true));
  AddPng(catalog, "AdvBar3", Banner());
  AddPng(catalog, "GTimerY", TimerPlate(QColor(0xF0, 0xC8, 0x20)));
  AddPng(catalog, "GTimerR", TimerPlate(colour::kSuitRed));
}

}  // namespace quarlo::art
