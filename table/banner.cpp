/*
 * A centred overlay that lets mouse events pass through and stays hidden until Show sets its text,
 * size, font and text offset. Show then places it over the middle of its parent.
 */
#include "table/banner.h"

#include <QPainter>

#include "resources/pictures/pictures.h"
#include "ui/layout.h"

namespace quarlo {

Banner::Banner(QWidget* parent) : QWidget(parent) {
  hide();
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Banner::Show(const QString& text, QSize size, const QFont& font, int textTop) {
  text_ = text;
  textTop_ = textTop;
  setFont(font);
  const QWidget* p = parentWidget();
  setGeometry(RoundEven(p->width() / 2.0 - size.width() / 2.0), RoundEven(p->height() / 2.0 - size.height() / 2.0),
              size.width(), size.height());
  show();
  raise();
}

void Banner::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Without the built-in picture, the plate is a flat fill.
  const QImage plate = BuiltInPicture("AdvBar3");
  if (plate.isNull())
    p.fillRect(rect(), QColor(0xF0, 0xE0, 0xB0));
  else
    p.drawImage(rect(), plate);
  p.setPen(QColor(0xFF, 0, 0));
  // Text starts textTop_ pixels down and is centred across the width.
  p.drawText(QRect(0, textTop_, width(), height() - textTop_), Qt::AlignHCenter | Qt::AlignTop, text_);
}

}  // namespace quarlo
