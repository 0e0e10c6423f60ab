/*
 * Draws the intro art once into a fixed 760 x 500 image, then animates four pictures round a
 * rectangle and the title letters' colours, repainting only what changed. IntroState holds the
 * moving parts: its Tick rotates the ten colours every tenth call and steps each picture one pixel
 * clockwise through NextIntroPosition. IntroScreen::Tick compares the state before and after the
 * step to pick the rectangles to repaint. paintEvent copies those rectangles from the base image
 * and draws the title and pictures over it, all shifted by Origin so the art stays centred. Start
 * must run first, since it fills base_, pictures_ and title_.
 */
#include "table/intro_screen.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "resources/pictures/pictures.h"
#include "resources/words.h"
#include "ui/design_font.h"
#include "ui/paint_helpers.h"
#include "ui/win_color.h"

namespace quarlo {

// The corners are inclusive, as QRect(QPoint, QPoint) takes them. The two outer rings are lit
// top-left and shaded bottom-right, so the panel looks raised; the rings 5 and 6 pixels in are
// reversed, so an inner border looks sunken.
void DrawPanel(QPainter& p, int x1, int y1, int x2, int y2) {
  p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), WinColor(0xC0C0C0));
  // Top and left edges are drawn first, so the corner pixels they share with the bottom and right
  // edges take the second colour.
  auto outline = [&](int inset, QColor topLeft, QColor bottomRight) {
    const int a = x1 + inset, b = y1 + inset, c = x2 - inset, d = y2 - inset;
    p.setPen(topLeft);
    p.drawLine(a, b, c, b);
    p.drawLine(a, b, a, d);
    p.setPen(bottomRight);
    p.drawLine(a, d, c, d);
    p.drawLine(c, b, c, d);
  };
  outline(0, Qt::white, Qt::black);
  outline(1, Qt::white, Qt::black);
  outline(5, Qt::black, Qt::white);
  outline(6, Qt::black, Qt::white);
}

// A point off the rectangle's edge comes back unchanged. Corners turn on their own: (550, 68)
// fails the first test because x is not below right, so it moves down to (550, 69); (155, 362)
// moves up to (155, 361).
QPoint NextIntroPosition(QPoint p) {
  const int left = 155, top = 68, right = 550, bottom = 362;
  if (p.y() == top && p.x() < right) return {p.x() + 1, p.y()};
  if (p.x() == right && p.y() < bottom) return {p.x(), p.y() + 1};
  if (p.y() == bottom && p.x() > left) return {p.x() - 1, p.y()};
  if (p.x() == left && p.y() > top) return {p.x(), p.y() - 1};
  return p;
}

void IntroState::Tick() {
  // With ticks starting at 0, the first rotation comes on the 11th call and then on every 10th
  // call, because ticks is reset to 0 and raised to 1 here. Each colour moves one slot later and
  // the last wraps to the front.
  if (ticks == 10) {
    const unsigned last = colours[9];
    for (int k = 9; k > 0; --k) colours[static_cast<std::size_t>(k)] = colours[static_cast<std::size_t>(k) - 1];
    colours[0] = last;
    ticks = 0;
  }
  ++ticks;
  for (QPoint& p : pictures) p = NextIntroPosition(p);
}

std::vector<int> TitleLetterPositions(const QString& title) {
  const int n = std::min<int>(static_cast<int>(title.size()), 10);
  // Centres the 26-pixel letter steps on x 368, for example n = 5 gives 316, 342, 368, 394, 420
  // when no letter is special.
  int start = 368 - 13 * (n - 1);
  std::vector<int> offset(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n; ++i) {
    const QChar c = title[i];
    auto later = [&](int d) {
      for (int j = i + 1; j < n; ++j) offset[static_cast<std::size_t>(j)] += d;
    };
    if (c == 'W' || c == 'M' || c == QChar(0x041C) || c == QChar(0x0416) || c == QChar(0x042E)) {
      later(8);
      start -= 5;
    } else if (c == 'Q') {
      later(6);
      start -= 4;
    } else if (c == 'I' || c == QChar(0x00CD)) {
      later(-12);
      start += 6;
      offset[static_cast<std::size_t>(i)] += 3;
    } else if (c == '-') {
      later(-10);
      start += 6;
      offset[static_cast<std::size_t>(i)] += 3;
    }
  }
  std::vector<int> xs;
  for (int i = 0; i < n; ++i) xs.push_back(start + 26 * i + offset[static_cast<std::size_t>(i)]);
  return xs;
}

IntroScreen::IntroScreen(QWidget* parent) : QWidget(parent) {
  // Strong focus lets key releases reach keyReleaseEvent, which leaves the intro.
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers every pixel it is asked for
}

void IntroScreen::Start(int language) {
  const LanguageIndex lang = ValidLanguage(language);
  title_ = Utf8(TitleTable(1, lang));
  base_ = QImage(760, 500, QImage::Format_RGB32);
  base_.fill(Qt::black);
  QPainter p(&base_);
  DrawPanel(p, 130, 50, 630, 450);
  DrawPanel(p, 230, 150, 530, 350);
  p.setFont(DesignFont("Comic Sans MS", 24, false));
  p.setPen(WinColor(0x0000FF));
  DrawCentredText(p, Utf8(Word(WordId::ReleaseDate, lang)), 230, 530, 240);
  p.setPen(WinColor(0xFF0000));
  DrawCentredText(p, Utf8(Word(WordId::Credits, lang)), 230, 530, 265);
  p.setPen(WinColor(0x646400));
  DrawCentredText(p, "V 5.7f", 230, 530, 315);
  const QImage logo = BuiltInPicture("Logo");
  // The two logos frame the credit line, so they stay small.
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(250, 270, 32, 32), logo);
  p.drawImage(QRect(445, 270, 32, 32), logo);
  // The pictures only ever move over the silver panel: laid on silver once
  // here, each step is a plain copy instead of a blend.
  for (int k = 0; k < 4; ++k) {
    const QImage picture = BuiltInPicture(QString("Intro%1").arg(k + 1));
    QImage& onSilver = pictures_[static_cast<std::size_t>(k)];
    onSilver = QImage(picture.size(), QImage::Format_RGB32);
    onSilver.fill(WinColor(0xC0C0C0));
    QPainter(&onSilver).drawImage(0, 0, picture);
  }
  // A fresh state puts the pictures back at the four corners and the colours back in their first
  // order.
  state_ = IntroState{};
  update();
}

// A 1000 x 700 widget gives (120, 100); a widget smaller than the art gives negative offsets.
QPoint IntroScreen::Origin() const { return {(width() - 760) / 2, (height() - 500) / 2}; }

QRect IntroScreen::TitleRect() const {
  // The letters' row across the outer panel; the font is 44 pixels high.
  return QRect(Origin() + QPoint(130, 170), QSize(500, 70));
}

void IntroScreen::Tick() {
  // Only what moved is drawn again: each picture's old and new place, and
  // the title when its colours turn.
  const std::array<QPoint, 4> before = state_.pictures;
  const int ticksBefore = state_.ticks;
  state_.Tick();
  const QPoint o = Origin();
  for (std::size_t k = 0; k < 4; ++k) {
    // Each picture moves one pixel, so the union of its old and new rectangles both erases its
    // trail and draws it anew.
    const QRect was(o + before[k], pictures_[k].size());
    const QRect now(o + state_.pictures[k], pictures_[k].size());
    update(was.united(now));
  }
  // ticks falls, from 10 to 1, only on the ticks where the colours rotated.
  if (state_.ticks < ticksBefore) update(TitleRect());
}

void IntroScreen::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // The intro is drawn at 760 x 500 and centred in a larger window.
  const QPoint o = Origin();
  const QRect art(o, base_.size());
  for (const QRect& r : e->region()) {
    // With the opaque-paint attribute nothing clears the background, so every part of the region
    // outside the art is filled black here.
    if (!art.contains(r)) p.fillRect(r, Qt::black);
    const QRect inside = r.intersected(art);
    // The overlap is translated back by the origin to read the matching pixels of base_.
    if (!inside.isEmpty()) p.drawImage(inside.topLeft(), base_, inside.translated(-o));
  }
  if (e->region().intersects(TitleRect())) {
    p.setFont(DesignFont("Arial", 44, true));
    // At most ten positions come back, so colours[i] stays within its ten entries.
    const std::vector<int> xs = TitleLetterPositions(title_);
    const QFontMetrics fm(p.font());
    for (std::size_t i = 0; i < xs.size(); ++i) {
      p.setPen(WinColor(state_.colours[i]));
      // The baseline at 175 plus the ascent puts the tops of the letters at y 175 within the art.
      p.drawText(o.x() + xs[i], o.y() + 175 + fm.ascent(), QString(title_[static_cast<int>(i)]));
    }
  }
  // Pictures are drawn last, so they lie over the panel and the title.
  for (std::size_t k = 0; k < 4; ++k) {
    const QRect at(o + state_.pictures[k], pictures_[k].size());
    if (e->region().intersects(at)) p.drawImage(at.topLeft(), pictures_[k]);
  }
}

void IntroScreen::mouseReleaseEvent(QMouseEvent*) { emit Left(); }
void IntroScreen::keyReleaseEvent(QKeyEvent*) { emit Left(); }

}  // namespace quarlo
