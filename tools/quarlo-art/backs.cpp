// The seven card backs, one per weekday, upright and sideways, in the small
// (69 x 94) and large (146 x 198, "B") sizes. A sideways back is the upright
// one turned by a quarter, which is exact and needs no resampling.
#include "tools/quarlo-art/art.h"
#include "tools/quarlo-art/card_art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

namespace quarlo::art {

namespace {

// Draws a pattern into the inner field of a back; u is the size unit
// (1 in the small size), so patterns keep their look at every size.
using Pattern = std::function<void(QPainter&, const QRectF&, double u)>;

// Both diagonal families run at 45 degrees, each line crossing the field's full height over an
// equal width. Starting d at minus the height lets lines that begin left of the field still reach
// its left edge.
void Lattice(QPainter& p, const QRectF& r, double u) {
  p.fillRect(r, colour::kNavy);
  p.setPen(QPen(QColor(0x7F, 0xA8, 0xE8), 0.9 * u));
  const double step = 7 * u;
  for (double d = -r.height(); d < r.width() + r.height(); d += step) {
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
    p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d + r.height(), r.top()));
  }
  const QPointF c = r.center();
  p.setPen(QPen(colour::kGold, 1.2 * u));
  p.setBrush(colour::kNavy);
  // A gold-rimmed oval medallion at the centre carries a gold spade.
  p.drawEllipse(c, 14 * u, 18 * u);
  QPainterPath spade = SuitPath(Suit::Spades, QRectF(c.x() - 9 * u, c.y() - 10 * u, 18 * u, 20 * u));
  p.fillPath(spade, colour::kGold);
}

void Diamonds(QPainter& p, const QRectF& r, double u) {
  p.fillRect(r, colour::kSuitRed.darker(130));
  const double w = 10 * u, h = 13 * u;
  int row = 0;
  // Rows are half a rhomb apart and odd rows shift by half a width, so the rhombs interlock. The
  // loops begin half a rhomb above and a full width left so the edges are covered.
  for (double y = r.top() - h / 2; y < r.bottom() + h; y += h / 2, ++row) {
    for (double x = r.left() - w + (row % 2) * w / 2; x < r.right() + w; x += w) {
      QPainterPath rhomb;
      rhomb.moveTo(x + w / 2, y);
      rhomb.lineTo(x + w, y + h / 2);
      rhomb.lineTo(x + w / 2, y + h);
      rhomb.lineTo(x, y + h / 2);
      rhomb.closeSubpath();
      // The colour alternates by row.
      p.fillPath(rhomb, row % 2 ? colour::kSuitRed : colour::kSuitRed.darker(115));
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(colour::kGoldLight);
  // The second pass repeats the same grid so each dot falls on a rhomb's left corner; drawn after
  // all the rhombs, no dot is covered.
  row = 0;
  for (double y = r.top() - h / 2; y < r.bottom() + h; y += h / 2, ++row) {
    for (double x = r.left() - w + (row % 2) * w / 2; x < r.right() + w; x += w) {
      p.drawEllipse(QPointF(x, y + h / 2), 0.9 * u, 0.9 * u);
    }
  }
}

void Rings(QPainter& p, const QRectF& r, double u) {
  p.fillRect(r, QColor(0x1E, 0x6E, 0x4A));
  p.setPen(QPen(QColor(0xB8, 0xE8, 0xC8), 0.8 * u));
  p.setBrush(Qt::NoBrush);
  const double rad = 6 * u;
  // dy is rad times the square root of 3; rows are dy / 2 apart and odd rows shift by rad, giving
  // a triangular grid of overlapping rings.
  const double dx = rad, dy = rad * std::sqrt(3.0);
  int row = 0;
  // Both starts are whole grid steps back from the field's centre, so an even row passes through
  // the centre and a ring sits exactly under the medallion.
  for (double y = r.center().y() - std::ceil(r.height() / dy) * dy; y < r.bottom() + rad; y += dy / 2, ++row) {
    const double shift = (row % 2) * dx;
    for (double x = r.center().x() - std::ceil(r.width() / (2 * dx)) * 2 * dx + shift; x < r.right() + rad; x += 2 * dx) {
      p.drawEllipse(QPointF(x, y), rad, rad);
    }
  }
  const QPointF c = r.center();
  p.setPen(QPen(colour::kGold, 1.2 * u));
  p.setBrush(QColor(0x14, 0x4E, 0x33));
  p.drawEllipse(c, 14 * u, 14 * u);
  p.fillPath(SuitPath(Suit::Clubs, QRectF(c.x() - 8.5 * u, c.y() - 9 * u, 17 * u, 17 * u)), colour::kGold);
}

void Stripes(QPainter& p, const QRectF& r, double u) {
  p.fillRect(r, colour::kPurple);
  // Every 8u the field gets a light bar 2.5u wide, then a thin gold line starting 4.5u in.
  for (double x = r.left(); x < r.right(); x += 8 * u) {
    p.fillRect(QRectF(x, r.top(), 2.5 * u, r.height()), colour::kPurple.lighter(140));
    p.fillRect(QRectF(x + 4.5 * u, r.top(), 0.8 * u, r.height()), colour::kGold);
  }
  const QPointF c = r.center();
  QPainterPath medal;
  // A rhomb 30u wide and 44u tall, dark purple with a gold rim, frames the diamond.
  medal.moveTo(c.x(), c.y() - 22 * u);
  medal.lineTo(c.x() + 15 * u, c.y());
  medal.lineTo(c.x(), c.y() + 22 * u);
  medal.lineTo(c.x() - 15 * u, c.y());
  medal.closeSubpath();
  p.setPen(QPen(colour::kGold, 1.4 * u));
  p.setBrush(colour::kPurple.darker(150));
  p.drawPath(medal);
  p.fillPath(SuitPath(Suit::Diamonds, QRectF(c.x() - 8 * u, c.y() - 11 * u, 16 * u, 22 * u)), colour::kGold);
}

void Stars(QPainter& p, const QRectF& r, double u) {
  QLinearGradient sky(r.topLeft(), r.bottomLeft());
  sky.setColorAt(0, QColor(0x10, 0x3C, 0x52));
  sky.setColorAt(1, QColor(0x0A, 0x24, 0x36));
  p.fillRect(r, sky);
  const double step = 11 * u;
  int row = 0;
  // Rows are 0.8 of a step apart and odd rows shift by half a step; every third row, starting at
  // row 1, has larger stars.
  for (double y = r.top() + step / 2; y < r.bottom(); y += step * 0.8, ++row) {
    for (double x = r.left() + step / 2 + (row % 2) * step / 2; x < r.right(); x += step) {
      p.fillPath(StarPath(QPointF(x, y), (row % 3 == 1 ? 2.6 : 2.0) * u), colour::kGoldLight);
    }
  }
  const QPointF c = r.center();
  p.fillPath(StarPath(c, 13 * u), colour::kGold);
  // The central star is stroked after filling so its dark outline stays visible.
  p.strokePath(StarPath(c, 13 * u), QPen(colour::kGoldDark, 0.8 * u));
}

void SuitTiles(QPainter& p, const QRectF& r, double u) {
  p.fillRect(r, colour::kWine);
  const double step = 11 * u;
  int row = 0;
  for (double y = r.top() + 1 * u; y < r.bottom(); y += step, ++row) {
    int col = 0;
    for (double x = r.left() + 1 * u + (row % 2) * step / 2; x < r.right(); x += step, ++col) {
      // row + col modulo 4 cycles the suits along a row and shifts the cycle by one each row; the
      // tiles use one fixed pink rather than SuitColour.
      const Suit s = kSuits[(row + col) % 4];
      p.fillPath(SuitPath(s, QRectF(x, y, 7 * u, 7 * u)), QColor(0xF2, 0xB8, 0xC4));
    }
  }
}

void Sunburst(QPainter& p, const QRectF& r, double u) {
  const QPointF c = r.center();
  p.fillRect(r, QColor(0x9A, 0x5B, 0x12));
  // The diagonal reaches past every corner from the centre, so no ray ends inside the field.
  const double reach = std::hypot(r.width(), r.height());
  // Only the even wedges of 32 equal slices are filled, giving 16 rays 11.25 degrees wide.
  for (int i = 0; i < 32; i += 2) {
    QPainterPath ray;
    const double a1 = i * M_PI / 16, a2 = (i + 1) * M_PI / 16;
    ray.moveTo(c);
    ray.lineTo(c + QPointF(std::cos(a1), std::sin(a1)) * reach);
    ray.lineTo(c + QPointF(std::cos(a2), std::sin(a2)) * reach);
    ray.closeSubpath();
    p.fillPath(ray, QColor(0xC9, 0x86, 0x1E));
  }
  QRadialGradient sun(c, 15 * u);
  sun.setColorAt(0, colour::kGoldLight);
  sun.setColorAt(1, colour::kGold);
  p.setPen(QPen(colour::kGoldDark, 1 * u));
  p.setBrush(sun);
  p.drawEllipse(c, 14 * u, 14 * u);
  // The heart uses the fixed red rather than the palette.
  p.fillPath(SuitPath(Suit::Hearts, QRectF(c.x() - 7 * u, c.y() - 7 * u, 14 * u, 14 * u)), colour::kSuitRed);
}

// Squares of two greens with a thin gold line between them: a chessboard.
void Checker(QPainter& p, const QRectF& r, double u) {
  const QColor light(0xE8, 0xD8, 0xB0), dark(0x5A, 0x3A, 0x22);
  const double step = 8 * u;
  const QPointF c = r.center();
  // Squares start at the centre, so four corners meet there, and reach counts squares each way
  // with one spare. In the small back the field is 62 by 87; 87 / 8 / 2 rounds up to 6, and 6 plus
  // 1 gives 7.
  const int reach = static_cast<int>(std::ceil(std::max(r.width(), r.height()) / step / 2)) + 1;
  // For negative odd sums (i + j) % 2 is -1, which still counts as true, so the alternation holds
  // across the centre.
  for (int j = -reach; j < reach; ++j)
    for (int i = -reach; i < reach; ++i)
      p.fillRect(QRectF(c.x() + i * step, c.y() + j * step, step, step), (i + j) % 2 ? dark : light);
}

// Overlapping half rings like fish scales.
void Scales(QPainter& p, const QRectF& r, double u) {
  p.fillRect(r, QColor(0x24, 0x4E, 0x6E));
  const double rad = 6 * u;
  p.setPen(QPen(QColor(0xD8, 0xEC, 0xF8), 0.8 * u));
  p.setBrush(QColor(0x35, 0x6C, 0x94));
  int row = 0;
  // Angles are in sixteenths of a degree, so each chord runs 180 degrees from the left point
  // through the bottom, a lower half disc. Rows 0.8 rad apart are drawn top to bottom, so each row
  // covers the lowest 0.2 rad of the row above.
  for (double y = r.top() - rad; y < r.bottom() + rad; y += rad * 0.8, ++row)
    for (double x = r.left() - rad + (row % 2) * rad; x < r.right() + rad; x += 2 * rad)
      p.drawChord(QRectF(x - rad, y - rad, 2 * rad, 2 * rad), 180 * 16, 180 * 16);
}

// Bands of zigzags and dots in red on cream, as in folk embroidery.
void Folk(QPainter& p, const QRectF& r, double u) {
  p.fillRect(r, QColor(0xFA, 0xF0, 0xDC));
  const QColor red(0xB0, 0x14, 0x1C);
  const double band = 12 * u;
  int row = 0;
  for (double y = r.top(); y < r.bottom(); y += band, ++row) {
    QPainterPath zig;
    const double h = band * 0.6, w = band * 0.5;
    zig.moveTo(r.left(), y + h);
    for (double x = r.left(); x < r.right() + w; x += w) {
      // Vertices sit half a step into each step and alternate between 0.6 and 0.2 of the band down
      // by the parity of the step's index, giving the zigzag.
      zig.lineTo(x + w / 2, y + (static_cast<int>((x - r.left()) / w) % 2 ? h : band * 0.2));
    }
    // The rows alternate between red and blue lines.
    p.strokePath(zig, QPen(row % 2 ? red : QColor(0x1E, 0x3C, 0x8C), 1.1 * u));
    for (double x = r.left() + w / 2; x < r.right(); x += w * 2) {
      p.setPen(Qt::NoPen);
      p.setBrush(red);
      // Dots every two steps sit below the zigzag at 0.85 of the band.
      p.drawEllipse(QPointF(x, y + band * 0.85), 0.9 * u, 0.9 * u);
    }
  }
}

QImage DrawBack(int width, int height, const Pattern& pattern, bool ownBorder) {
  // u is 1 in the small 69-wide back and about 2.12 in the 146-wide one, so pattern sizes scale
  // with the width.
  const double u = width / 69.0;
  // A back with its own border starts transparent outside the rounded card; otherwise the whole
  // image is white.
  QImage image = NewImage(width, height, ownBorder ? QColor(Qt::transparent) : QColor(Qt::white));
  QPainter p(&image);
  Smooth(p);
  if (ownBorder) {
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
    p.setBrush(Qt::white);
    // The 1.5 pixel pen is inset by half its width so the border stays inside the image.
    p.drawRoundedRect(QRectF(0.75, 0.75, width - 1.5, height - 1.5), 9, 9);
  }
  const double margin = 3.5 * u;
  const QRectF field(margin, margin, width - 2 * margin, height - 2 * margin);
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(field, 2.5 * u, 2.5 * u);
  // The rounded clip lets a pattern paint past the field freely.
  p.setClipPath(clip);
  pattern(p, field, u);
  // Restoring drops the clip and whatever pen and brush the pattern left before the frame lines
  // are drawn.
  p.restore();
  p.setPen(QPen(QColor(0x30, 0x30, 0x30, 160), 0.7 * u));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(field, 2.5 * u, 2.5 * u);
  // An inner frame line, as printed backs have.
  p.setPen(QPen(QColor(255, 255, 255, 200), 0.7 * u));
  p.drawRoundedRect(field.adjusted(2 * u, 2 * u, -2 * u, -2 * u), 1.5 * u, 1.5 * u);
  return image;
}

}  // namespace

QImage PatternBack(int pattern, int width, int height, bool ownBorder) {
  const Pattern patterns[] = {Lattice, Diamonds, Rings, Stripes, Stars, SuitTiles, Sunburst, Checker, Scales, Folk};
  // Ten patterns are offered: the seven weekday ones and three more. Out-of-range indexes clamp to
  // the nearest end, so -3 gives 0.
  return DrawBack(width, height, patterns[std::clamp(pattern, 0, kBackPatterns - 1)], ownBorder);
}

void DrawBackMedallion(QImage& back, const QString& glyph) {
  // Painted over an existing back at its centre, with the same width-based unit as DrawBack.
  const double u = back.width() / 69.0;
  QPainter p(&back);
  Smooth(p);
  const QPointF c(back.width() / 2.0, back.height() / 2.0);
  const double r = 15 * u;
  // The gradient's centre sits up and left of the disc's centre, lighting the disc from that side.
  QRadialGradient ground(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
  ground.setColorAt(0, QColor(0x3A, 0x2A, 0x50));
  ground.setColorAt(1, QColor(0x12, 0x0C, 0x1E));
  p.setPen(QPen(colour::kGold, 1.4 * u));
  p.setBrush(ground);
  p.drawEllipse(c, r, r);
  p.setPen(QPen(colour::kGoldLight, 0.5 * u));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r - 2 * u, r - 2 * u);
  // The glyph is centred on the disc by its ink bounds and outlined in the ground's dark colour.
  DrawOutlinedText(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), glyph, SansFont(19 * u, false),
                   QBrush(colour::kGoldLight), QColor(0x12, 0x0C, 0x1E), 0.6 * u);
}

void DrawBacks(Catalog& catalog) {
  static const char* names[] = {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su"};
  const Pattern patterns[] = {Lattice, Diamonds, Rings, Stripes, Stars, SuitTiles, Sunburst};
  QTransform quarter;
  quarter.rotate(90);
  // Each weekday gives four pictures, 28 in all: small, small turned ("R", 94 by 69), large with
  // its own border ("B"), and large turned ("RB").
  for (int i = 0; i < 7; ++i) {
    // Only the large back draws its own rounded border; the small one stays white to its edges.
    const QImage small = DrawBack(69, 94, patterns[i], false);
    const QImage large = DrawBack(146, 198, patterns[i], true);
    AddPng(catalog, names[i], small);
    AddPng(catalog, QString(names[i]) + "R", small.transformed(quarter));
    AddPng(catalog, QString(names[i]) + "B", large);
    AddPng(catalog, QString(names[i]) + "RB", large.transformed(quarter));
  }
}

}  // namespace quarlo::art
