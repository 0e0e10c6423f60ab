// The dialog windows' own pictures: the header strips of the grey designs,
// the red ribbon strips, the mode emblems, the end-of-cycle animations with
// the medal and its place numbers, the score counter and the welcome
// window's animation.
#include "tools/quarlo-art/art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace quarlo::art {

namespace {

// A dark red strip with a gold rim, under the yellow window titles.
QImage CaptionStrip(int width, int height) {
  QImage image = NewImage(width, height);
  QPainter p(&image);
  Smooth(p);
  QLinearGradient g(0, 0, 0, height);
  g.setColorAt(0, QColor(0x9A, 0x1C, 0x22));
  g.setColorAt(0.5, QColor(0x6E, 0x0E, 0x16));
  g.setColorAt(1, QColor(0x40, 0x06, 0x0C));
  p.fillRect(image.rect(), g);
  p.setPen(QPen(colour::kGold, 2));
  p.drawLine(QPointF(0, height - 3), QPointF(width, height - 3));
  p.setPen(QPen(colour::kGoldDark, 1));
  p.drawLine(QPointF(0, 1), QPointF(width, 1));
  // A faint suit at each end, so the strip reads as the game's.
  QColor faint = colour::kGold;
  faint.setAlpha(90);
  const double s = height * 0.5;
  p.fillPath(SuitPath(Suit::Spades, QRectF(height * 0.25, (height - s) / 2, s, s)), faint);
  p.fillPath(SuitPath(Suit::Hearts, QRectF(width - height * 0.25 - s, (height - s) / 2, s, s)), faint);
  return image;
}

// A red ribbon across a light grey ground, with folded ends; the ribbon
// design's window titles are drawn over its middle.
QImage Ribbon(int width, int height) {
  QImage image = NewImage(width, height, QColor(0xF0, 0xF0, 0xF0));
  QPainter p(&image);
  Smooth(p);
  const double band = height * 0.56, top = (height - band) / 2, fold = height * 0.18;
  const QColor dark(0x6A, 0x08, 0x10);
  for (int side : {0, 1}) {
    // The tails, a step lower and darker, cut into a swallowtail.
    const double x0 = side == 0 ? 0 : width - width * 0.14, x1 = x0 + width * 0.14;
    QPainterPath tail;
    tail.moveTo(x0, top + fold);
    tail.lineTo(x1, top + fold);
    tail.lineTo(x1, top + band + fold);
    tail.lineTo(x0, top + band + fold);
    tail.lineTo(side == 0 ? x0 + width * 0.05 : x1 - width * 0.05, top + fold + band / 2);
    tail.closeSubpath();
    p.fillPath(tail, dark);
  }
  QLinearGradient g(0, top, 0, top + band);
  g.setColorAt(0, QColor(0xE8, 0x30, 0x36));
  g.setColorAt(0.45, QColor(0xC0, 0x14, 0x1E));
  g.setColorAt(1, QColor(0x84, 0x0A, 0x12));
  p.setPen(QPen(dark, 1.5));
  p.setBrush(g);
  p.drawRect(QRectF(width * 0.08, top, width * 0.84, band));
  p.setPen(QPen(QColor(0xFF, 0xC0, 0x60, 150), 1));
  p.drawLine(QPointF(width * 0.08, top + 4), QPointF(width * 0.92, top + 4));
  p.drawLine(QPointF(width * 0.08, top + band - 4), QPointF(width * 0.92, top + band - 4));
  return image;
}

// The club emblems: a shield with the mode's suit, in the mode's colour; the
// animated ones let a star cross the shield.
QImage Shield(Suit suit, QColor base, int starStep) {
  QImage image = NewImage(60, 75);
  QPainter p(&image);
  Smooth(p);
  QPainterPath shield;
  shield.moveTo(4, 6);
  shield.lineTo(56, 6);
  shield.lineTo(56, 38);
  shield.cubicTo(56, 56, 40, 66, 30, 72);
  shield.cubicTo(20, 66, 4, 56, 4, 38);
  shield.closeSubpath();
  QLinearGradient g(0, 6, 60, 72);
  g.setColorAt(0, base.lighter(150));
  g.setColorAt(1, base.darker(140));
  p.setPen(QPen(colour::kGoldDark, 2.5));
  p.setBrush(g);
  p.drawPath(shield);
  p.setPen(QPen(colour::kGold, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(QTransform().translate(30, 38).scale(0.84, 0.84).translate(-30, -38).map(shield));
  p.fillPath(SuitPath(suit, QRectF(16, 20, 28, 30)), colour::kCream);
  if (starStep >= 0) {
    const double t = starStep / 15.0;
    QColor glow = colour::kGoldLight;
    glow.setAlpha(static_cast<int>(255 * std::sin(t * M_PI)));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawPath(StarPath(QPointF(8 + 44 * t, 58 - 44 * t), 7));
  }
  return image;
}

std::vector<QImage> ShieldFrames(Suit suit, QColor base) {
  std::vector<QImage> frames;
  for (int i = 0; i < 16; ++i) frames.push_back(Shield(suit, base, i));
  return frames;
}

// A cup for the best result: stars rise from it and stop on the last
// frame with the cup shining.
void Cup(QPainter& p, double shine) {
  QLinearGradient metal(20, 0, 80, 0);
  metal.setColorAt(0, colour::kGoldDark);
  metal.setColorAt(0.4 - 0.2 * shine, colour::kGoldLight);
  metal.setColorAt(1, colour::kGoldDark);
  p.setPen(QPen(colour::kGoldDark.darker(140), 1.5));
  p.setBrush(metal);
  QPainterPath bowl;
  bowl.moveTo(22, 100);
  bowl.lineTo(78, 100);
  bowl.cubicTo(78, 130, 64, 142, 50, 144);
  bowl.cubicTo(36, 142, 22, 130, 22, 100);
  p.drawPath(bowl);
  p.drawRect(QRectF(46, 144, 8, 22));
  p.drawRoundedRect(QRectF(30, 166, 40, 10), 3, 3);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour::kGold, 4));
  p.drawArc(QRectF(10, 104, 20, 22), 90 * 16, 180 * 16);
  p.drawArc(QRectF(70, 104, 20, 22), 270 * 16, 180 * 16);
}

std::vector<QImage> BestFrames() {
  std::vector<QImage> frames;
  Noise n(5);
  std::vector<std::pair<double, double>> stars;
  for (int i = 0; i < 8; ++i) stars.emplace_back(15 + 70 * n.Next(), 0.6 + 0.6 * n.Next());
  for (int f = 0; f < 26; ++f) {
    QImage frame = NewImage(100, 200);
    QPainter p(&frame);
    Smooth(p);
    Cup(p, f / 25.0);
    for (std::size_t i = 0; i < stars.size(); ++i) {
      const double rise = std::min(1.0, f / 25.0 * stars[i].second * 1.4);
      p.setPen(Qt::NoPen);
      p.setBrush(i % 2 ? colour::kGoldLight : QColor(0xC0, 0x60, 0xE0));
      p.drawPath(StarPath(QPointF(stars[i].first, 96 - 86 * rise), 5 + 2 * rise));
    }
    frames.push_back(frame);
  }
  return frames;
}

// A card that turns up and shows a thumb-up heart for a good result.
std::vector<QImage> GoodFrames() {
  std::vector<QImage> frames;
  for (int f = 0; f < 25; ++f) {
    QImage frame = NewImage(100, 200);
    QPainter p(&frame);
    Smooth(p);
    const double t = std::min(1.0, f / 24.0);
    const double w = 70 * std::max(0.08, std::fabs(std::cos(t * M_PI)));
    const bool face = t > 0.5;
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.setBrush(face ? colour::kPaper : colour::kNavy);
    p.drawRoundedRect(QRectF(50 - w / 2, 45, w, 100), 7, 7);
    if (face) {
      p.fillPath(SuitPath(Suit::Hearts, QRectF(50 - w * 0.3, 75, w * 0.6, 40)), colour::kSuitRed);
    } else {
      p.setPen(QPen(colour::kGold, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(50 - w / 2 + 5, 50, std::max(0.0, w - 10), 90), 4, 4);
    }
    frames.push_back(frame);
  }
  return frames;
}

// A rain cloud over a fallen card, looping.
std::vector<QImage> BadFrames() {
  std::vector<QImage> frames;
  for (int f = 0; f < 6; ++f) {
    QImage frame = NewImage(100, 200);
    QPainter p(&frame);
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x70, 0x78, 0x88));
    for (const QPointF& c : {QPointF(34, 44), QPointF(52, 36), QPointF(68, 46), QPointF(50, 52)})
      p.drawEllipse(c, 18, 14);
    p.setPen(QPen(QColor(0x30, 0x70, 0xD0), 2, Qt::SolidLine, Qt::RoundCap));
    for (int drop = 0; drop < 5; ++drop) {
      const double x = 30 + drop * 10, y = 66 + std::fmod(f * 12 + drop * 17, 60.0);
      p.drawLine(QPointF(x, y), QPointF(x - 2, y + 7));
    }
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
    p.setBrush(colour::kPaper);
    p.drawRoundedRect(QRectF(20, 150, 60, 40), 5, 5);
    p.fillPath(SuitPath(Suit::Spades, QRectF(42, 158, 16, 22)), colour::kSuitBlack);
    frames.push_back(frame);
  }
  return frames;
}

QImage MedalPlate() {
  QImage image = NewImage(80, 80);
  QPainter p(&image);
  Smooth(p);
  QPainterPath ribbon;
  ribbon.moveTo(22, 0);
  ribbon.lineTo(40, 30);
  ribbon.lineTo(58, 0);
  ribbon.closeSubpath();
  p.fillPath(ribbon, colour::kBlue);
  p.fillRect(QRectF(35, 0, 10, 24), colour::kSuitRed);
  QRadialGradient g(QPointF(33, 44), 34);
  g.setColorAt(0, colour::kGoldLight);
  g.setColorAt(1, colour::kGoldDark);
  p.setPen(QPen(colour::kGoldDark.darker(130), 2));
  p.setBrush(g);
  p.drawEllipse(QPointF(40, 50), 28, 28);
  p.setPen(QPen(colour::kGoldDark, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(40, 50), 22, 22);
  return image;
}

// The place number, drawn over the medal's middle.
QImage PlaceNumber(int place) {
  QImage image = NewImage(40, 30);
  QPainter p(&image);
  Smooth(p);
  DrawOutlinedText(p, QRectF(0, 0, 40, 30), QString::number(place), SansFont(place >= 10 ? 20 : 24, true),
                   QBrush(QColor(0x60, 0x10, 0x10)), colour::kGoldLight, 2.5);
  return image;
}

// Counting digits rolling over, for the general score window.
std::vector<QImage> CounterFrames() {
  std::vector<QImage> frames;
  for (int f = 0; f < 20; ++f) {
    QImage frame = NewImage(60, 60);
    QPainter p(&frame);
    Smooth(p);
    p.setPen(QPen(colour::kGoldDark, 2));
    p.setBrush(QColor(0x14, 0x1C, 0x28));
    p.drawRoundedRect(QRectF(2, 12, 56, 36), 6, 6);
    p.setClipRect(QRectF(6, 16, 48, 28));
    const double shift = (f % 5) / 5.0 * 28;
    const int value = f / 5;
    for (int k = 0; k < 2; ++k) {
      DrawOutlinedText(p, QRectF(6, 16 - shift + k * 28, 48, 28), QString::number((value + k) % 10) + "7",
                       SansFont(22, true), QBrush(QColor(0x70, 0xE0, 0x70)), Qt::black, 1);
    }
    frames.push_back(frame);
  }
  return frames;
}

// The welcome window's animation: the four suits walk past a card table,
// each raising itself as it reaches the middle.
std::vector<QImage> WelcomeFrames() {
  std::vector<QImage> frames;
  const int count = 32;
  for (int f = 0; f < count; ++f) {
    QImage frame = NewImage(180, 100);
    QPainter p(&frame);
    Smooth(p);
    QLinearGradient felt(0, 60, 0, 100);
    felt.setColorAt(0, colour::kFelt);
    felt.setColorAt(1, colour::kFeltDark);
    p.setPen(QPen(colour::kGoldDark, 2));
    p.setBrush(felt);
    p.drawRoundedRect(QRectF(4, 64, 172, 32), 14, 14);
    for (int s = 0; s < 4; ++s) {
      const double x = std::fmod(f * (200.0 / count) + s * 50.0, 200.0) - 20;
      const double lift = 26 * std::exp(-std::pow((x - 90) / 22.0, 2));
      p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.2));
      p.setBrush(colour::kPaper);
      p.drawRoundedRect(QRectF(x - 15, 22 - lift + 18, 30, 40), 4, 4);
      FillSuit(p, kSuits[s], QRectF(x - 9, 30 - lift + 18, 18, 22));
    }
    frames.push_back(frame);
  }
  return frames;
}

}  // namespace

void DrawDialogs(Catalog& catalog) {
  AddPng(catalog, "GCap300", CaptionStrip(300, 64));
  AddPng(catalog, "GCap550", CaptionStrip(550, 90));
  for (const QSize size : {QSize(380, 120), QSize(200, 100), QSize(280, 90)}) {
    AddPng(catalog, QString("GLenta%1x%2").arg(size.width()).arg(size.height(), 3, 10, QChar('0')),
           Ribbon(size.width(), size.height()));
  }
  // The still emblems and the animated ones of the same modes.
  AddPng(catalog, "GClubA", Shield(Suit::Hearts, QColor(0xB0, 0x20, 0x30), -1));
  AddGif(catalog, "GClubB", ShieldFrames(Suit::Hearts, QColor(0xB0, 0x20, 0x30)), 90);
  AddPng(catalog, "GClubC", Shield(Suit::Clubs, QColor(0x1C, 0x70, 0x38), -1));
  AddGif(catalog, "GClubF", ShieldFrames(Suit::Clubs, QColor(0x1C, 0x70, 0x38)), 90);
  AddPng(catalog, "GClubE", Shield(Suit::Diamonds, QColor(0x20, 0x50, 0xB0), -1));
  AddGif(catalog, "GClubG", ShieldFrames(Suit::Spades, QColor(0x50, 0x3C, 0x90)), 90);

  AddGif(catalog, "GEndBest", BestFrames(), 90);
  AddGif(catalog, "GEndGood", GoodFrames(), 80);
  AddGif(catalog, "GEndBads", BadFrames(), 120);
  AddPng(catalog, "GMedal", MedalPlate());
  for (int place = 1; place <= 10; ++place)
    AddPng(catalog, QString("GPlace%1").arg(place, 2, 10, QChar('0')), PlaceNumber(place));
  AddGif(catalog, "GGenCount", CounterFrames(), 100);
  AddGif(catalog, "GPw", WelcomeFrames(), 70);
}

}  // namespace quarlo::art
