// The application icon for desktop menus: the two black and red jacks
// fanned on a felt tile. Drawn as vectors at each size rather than scaled
// down from one picture, so the small sizes stay crisp.
#include "tools/quarlo-art/art.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace quarlo::art {

namespace {

void DrawCard(QPainter& p, const QRectF& rect, Suit suit, const QString& rank, double size) {
  const double radius = rect.width() * 0.12;
  p.setPen(QPen(colour::kSuitBlack, std::max(1.0, size / 96.0)));
  p.setBrush(colour::kPaper);
  p.drawRoundedRect(rect, radius, radius);
  const double pip = rect.width() * 0.56;
  FillSuit(p, suit, QRectF(rect.center().x() - pip / 2, rect.center().y() - pip / 2 + rect.height() * 0.08, pip, pip));
  // Below 32 pixels a rank letter is noise; the suit alone reads better.
  if (size < 32) return;
  p.setPen(SuitColour(suit));
  p.setFont(SerifFont(rect.height() * 0.26));
  p.drawText(QRectF(rect.left() + rect.width() * 0.08, rect.top() + rect.height() * 0.03, rect.width() * 0.5,
                    rect.height() * 0.3),
             Qt::AlignLeft | Qt::AlignTop, rank);
}

}  // namespace

QImage DrawAppIcon(int size) {
  QImage image = NewImage(size, size);
  QPainter p(&image);
  Smooth(p);
  const double s = size;
  // The felt tile, with a gold rim from 32 pixels up.
  const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
  QRadialGradient felt(tile.center() - QPointF(s * 0.12, s * 0.15), s * 0.8);
  felt.setColorAt(0, colour::kFelt.lighter(130));
  felt.setColorAt(1, colour::kFeltDark);
  p.setPen(size >= 32 ? QPen(colour::kGold, s / 40.0) : QPen(colour::kFeltDark, 1));
  p.setBrush(felt);
  p.drawRoundedRect(tile, s * 0.18, s * 0.18);

  const QRectF card(-s * 0.21, -s * 0.29, s * 0.42, s * 0.58);
  p.save();
  p.translate(s * 0.40, s * 0.53);
  p.rotate(-14);
  DrawCard(p, card, Suit::Spades, "J", s);
  p.restore();
  p.save();
  p.translate(s * 0.60, s * 0.50);
  p.rotate(12);
  DrawCard(p, card, Suit::Hearts, "J", s);
  p.restore();
  return image;
}

}  // namespace quarlo::art
