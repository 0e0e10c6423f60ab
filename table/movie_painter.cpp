/*
 * Drives a QMovie from its owner's tick instead of the movie's own timer. Advance adds up elapsed
 * milliseconds and jumps one frame on once that frame's delay has passed, which fires frameChanged
 * into NextFrame. NextFrame compares the new frame with the one held, caches the differing
 * rectangle per frame number, and passes it, moved to the movie's place, to the owner's repaint
 * callback. Paint then draws the held frame.
 */
#include "table/movie_painter.h"

namespace quarlo {

MoviePainter::MoviePainter(const QString& file, std::function<void(const QRect&)> repaint, QObject* parent)
    : QObject(parent), movie_(file), repaint_(std::move(repaint)) {
  movie_.setCacheMode(QMovie::CacheAll);  // decoded once, not on every loop
  connect(&movie_, &QMovie::frameChanged, this, &MoviePainter::NextFrame);
  // Connected first, so this jump already reaches NextFrame and fills frame_, giving Area a size
  // before any tick.
  movie_.jumpToFrame(0);
}

void MoviePainter::SetRunning(bool on) {
  running_ = on;
  shownMs_ = 0;
  movie_.jumpToFrame(on ? 0 : 1);
}

void MoviePainter::Advance(int ms) {
  if (!running_ || movie_.frameCount() < 2) return;
  shownMs_ += ms;
  // A delay under 10 ms is raised to 10, so a zero-delay frame does not skip ahead on every tick.
  const int delay = std::max(10, movie_.nextFrameDelay());
  if (shownMs_ < delay) return;
  shownMs_ -= delay;
  const int next = movie_.currentFrameNumber() + 1;
  movie_.jumpToFrame(next < movie_.frameCount() ? next : 0);
}

void MoviePainter::NextFrame(int number) {
  QImage next = movie_.currentImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QRect changed;
  // Only a step to the very next frame uses or fills the cache; any jump, such as the first frame
  // or SetRunning's, is measured afresh.
  if (frameNumber_ >= 0 && number == frameNumber_ + 1 && changes_.contains(number)) {
    changed = changes_.value(number);
  } else {
    changed = ChangedArea(frame_, next);
    if (frameNumber_ >= 0 && number == frameNumber_ + 1) changes_.insert(number, changed);
  }
  if (number == 0 && frameNumber_ > 0) changed = ChangedArea(frame_, next);  // the loop closes
  frame_ = std::move(next);
  frameNumber_ = number;
  if (!changed.isEmpty()) repaint_(changed.translated(topLeft_));
}

void MoviePainter::Paint(QPainter& p, const QRegion& exposed) const {
  if (!frame_.isNull() && exposed.intersects(Area())) p.drawImage(topLeft_, frame_);
}

QRect MoviePainter::ChangedArea(const QImage& before, const QImage& after) {
  // When size or format differ, the result is the union of both rectangles; for example, a 40x30
  // frame after an empty one gives the whole 40x30.
  if (before.size() != after.size() || before.format() != after.format()) return after.rect() | before.rect();
  int top = after.height(), bottom = -1, left = after.width(), right = -1;
  const int w = after.width();
  for (int y = 0; y < after.height(); ++y) {
    const QRgb* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const QRgb* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    // Equal rows are skipped. In a row that differs, at least one pixel differs, so both scans
    // below stop inside the row.
    if (std::equal(a, a + w, b)) continue;
    top = std::min(top, y);
    bottom = y;
    int x0 = 0, x1 = w - 1;
    while (a[x0] == b[x0]) ++x0;
    while (a[x1] == b[x1]) --x1;
    left = std::min(left, x0);
    right = std::max(right, x1);
  }
  return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace quarlo
