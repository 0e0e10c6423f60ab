// The themed button's pictures: its left and right caps and its middle in
// the plain look ("R29_L" ... "R59_2", drawn from the button's own row
// colours) and in the new look ("Q29_L" ... "Q59_2", a flatter red with a
// soft pink gloss); the options window's language flags and its turning
// gear.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "resources/languages.h"
#include "resources/pictures/capsule_rows.h"
#include "tools/quarlo-art/art.h"

namespace quarlo::art {

namespace {

QColor FromBgr(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The new look's rows, `rows` of them: a dark rim, a pink gloss over the top
// third, a clear red body darkening towards the bottom, a dark rim.
std::vector<QColor> NewLookRows(int rows) {
  std::vector<QColor> out;
  for (int i = 0; i < rows; ++i) {
    const double t = static_cast<double>(i) / (rows - 1);
    if (i == 0 || i == rows - 1) {
      out.emplace_back(0x80, 0x00, 0x00);
    } else if (t < 0.36) {
      const double f = t / 0.36;  // the gloss fades from pink into the body
      out.emplace_back(255, static_cast<int>(std::lround(200 - 150 * f)), static_cast<int>(std::lround(200 - 150 * f)));
    } else {
      const double f = (t - 0.36) / 0.64;
      out.emplace_back(static_cast<int>(std::lround(235 - 55 * f)), static_cast<int>(std::lround(30 - 30 * f)),
                       static_cast<int>(std::lround(30 - 30 * f)));
    }
  }
  return out;
}

std::vector<QColor> PlainRows(int rows) {
  std::vector<QColor> out;
  for (std::uint32_t bgr : StandardCapsuleRows(rows + 1)) out.push_back(FromBgr(bgr));
  return out;
}

// A cap: the rows cut to half an ellipse as wide as the cap and as high as
// the button, smooth at the rim. The round end faces left on the left cap.
QImage Cap(const std::vector<QColor>& rows, int width, bool left) {
  const int h = static_cast<int>(rows.size());
  QImage image = NewImage(width, h);
  const double ry = h / 2.0, rim = std::min<double>(width, ry);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < width; ++x) {
      const double dx = (width - ((left ? x : width - 1 - x) + 0.5)) / width, dy = (y + 0.5 - ry) / ry;
      const double inside = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * rim + 0.5, 0.0, 1.0);
      QColor c = rows[static_cast<std::size_t>(y)];
      c.setAlphaF(inside);
      image.setPixelColor(x, y, c);
    }
  }
  return image;
}

QImage Middle(const std::vector<QColor>& rows) {
  QImage image(4, static_cast<int>(rows.size()), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < 4; ++x) image.setPixelColor(x, y, rows[static_cast<std::size_t>(y)]);
  return image;
}

// 14 x 12 flags of the ten languages, by their three-letter codes.
QImage Flag(std::string_view code) {
  QImage image = NewImage(14, 12, Qt::white);
  QPainter p(&image);
  const QColor red(0xD0, 0x10, 0x20), blue(0x10, 0x30, 0x90), white(Qt::white);
  auto bands = [&](std::initializer_list<QColor> colours, bool across) {
    const int n = static_cast<int>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
      if (across)
        p.fillRect(QRectF(0, 12.0 * i / n, 14, 12.0 / n), c);
      else
        p.fillRect(QRectF(14.0 * i / n, 0, 14.0 / n, 12), c);
      ++i;
    }
  };
  if (code == "Eng") {
    p.fillRect(image.rect(), blue);
    p.setPen(QPen(white, 3));
    p.drawLine(0, 0, 14, 12);
    p.drawLine(0, 12, 14, 0);
    p.setPen(QPen(red, 1));
    p.drawLine(0, 0, 14, 12);
    p.drawLine(0, 12, 14, 0);
    p.fillRect(5, 0, 4, 12, white);
    p.fillRect(0, 4, 14, 4, white);
    p.fillRect(6, 0, 2, 12, red);
    p.fillRect(0, 5, 14, 2, red);
  } else if (code == "Rus") {
    bands({white, blue, red}, true);
  } else if (code == "Deu") {
    bands({QColor(0x10, 0x10, 0x10), red, QColor(0xF0, 0xC0, 0x10)}, true);
  } else if (code == "Fra") {
    bands({blue, white, red}, false);
  } else if (code == "Spa") {
    bands({red, QColor(0xF0, 0xC0, 0x10), QColor(0xF0, 0xC0, 0x10), red}, true);
  } else if (code == "Chi") {
    p.fillRect(image.rect(), red);
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD8, 0x20));
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
      const double r = k % 2 ? 1.2 : 2.8, a = -M_PI / 2 + k * M_PI / 5;
      const QPointF pt(3.5 + r * std::cos(a), 3.5 + r * std::sin(a));
      k ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
  } else if (code == "Ita") {
    bands({QColor(0x10, 0x90, 0x40), white, red}, false);
  } else if (code == "Cze") {
    bands({white, red}, true);
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(7, 6), QPointF(0, 12)}));
  } else if (code == "Jap") {
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawEllipse(QPointF(7, 6), 3.3, 3.3);
  } else if (code == "Kor") {
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPie(QRectF(3.5, 2.5, 7, 7), 0, 180 * 16);
    p.setBrush(blue);
    p.drawPie(QRectF(3.5, 2.5, 7, 7), 180 * 16, 180 * 16);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 0.8));
    for (const QPointF& at : {QPointF(1.5, 2), QPointF(12.5, 2), QPointF(1.5, 10), QPointF(12.5, 10)})
      p.drawLine(at - QPointF(1, -0.7), at + QPointF(1, -0.7));
  }
  p.setPen(QColor(0x60, 0x60, 0x60));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0, 0, 13, 11));
  return image;
}

// The options window's emblem: a gold gear turning behind a red heart.
std::vector<QImage> GearFrames() {
  std::vector<QImage> frames;
  constexpr int kFrames = 12, kTeeth = 8;
  for (int f = 0; f < kFrames; ++f) {
    QImage image = NewImage(48, 48, colour::kSilver);
    QPainter p(&image);
    Smooth(p);
    const QPointF c(24, 24);
    const double turn = 2 * M_PI * f / (kFrames * kTeeth);  // one tooth's step per loop
    QPainterPath gear;
    for (int k = 0; k < 4 * kTeeth; ++k) {
      const double a = turn + k * 2 * M_PI / (4 * kTeeth);
      const double r = (k % 4 < 2) ? 21 : 16;
      const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
      k ? gear.lineTo(pt) : gear.moveTo(pt);
    }
    gear.closeSubpath();
    gear.addEllipse(c, 7, 7);
    QRadialGradient g(c - QPointF(6, 6), 30);
    g.setColorAt(0, colour::kGoldLight);
    g.setColorAt(1, colour::kGoldDark);
    p.setPen(QPen(colour::kGoldDark.darker(130), 1));
    p.setBrush(g);
    p.drawPath(gear);
    FillSuit(p, Suit::Hearts, QRectF(17, 17, 14, 14));
    frames.push_back(image);
  }
  return frames;
}

}  // namespace

void DrawButtons(Catalog& catalog) {
  // Cap width at the three standard heights; the pictures are a row short
  // of the button (its last row is the background's).
  for (const auto& [rows, cap] : {std::pair{29, 8}, std::pair{44, 13}, std::pair{59, 17}}) {
    const QString size = QString::number(rows);
    for (const auto& [look, colours] : {std::pair{QString("R"), PlainRows(rows)}, std::pair{QString("Q"), NewLookRows(rows)}}) {
      AddPng(catalog, look + size + "_L", Cap(colours, cap, true));
      AddPng(catalog, look + size + "_R", Cap(colours, cap, false));
      AddPng(catalog, look + size + "_2", Middle(colours));
    }
  }
  for (const LanguageInfo& language : kLanguages) {
    const std::string_view code = language.voiceLanguageCode;
    AddPng(catalog, "Flag" + QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())), Flag(code));
  }
  AddGif(catalog, "GOpt", GearFrames(), 80);
}

}  // namespace quarlo::art
