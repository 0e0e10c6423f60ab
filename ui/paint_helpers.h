// Small drawing helpers shared by the table, intro and menu.
#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

#include "ui/screen_text.h"

namespace quarlo {

// Text centred between x1 and x2 with its top at y, in the painter's font.
inline void DrawCentredText(QPainter& p, const QString& text, int x1, int x2, int y) {
  const QFontMetrics fm(p.font());
  p.drawText(x1 + (x2 - x1 - fm.horizontalAdvance(text)) / 2, y + fm.ascent(), text);
}

// The picture with one colour (0x00RRGGBB as Qt reads it) made transparent.
inline QImage KeyedOut(QImage img, QRgb key) {
  img = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
  }
  return img;
}

// The picture in shades of grey, its transparency kept: how a control that
// cannot be used is drawn.
inline QImage Greyed(QImage img) {
  img = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const int g = qGray(line[x]);
      line[x] = qRgba(g, g, g, qAlpha(line[x]));
    }
  }
  return img;
}

}  // namespace quarlo
