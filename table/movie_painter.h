// An animated GIF drawn by its owner rather than by a label: each new frame
// asks for a repaint of only the pixels that differ from the frame before,
// so a small moving part of a large picture costs a small repaint.
#pragma once

#include <QHash>
#include <QMovie>
#include <QObject>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include <functional>

namespace quarlo {

class MoviePainter : public QObject {
 public:
  // `repaint` is asked to repaint a part of the owner.
  MoviePainter(const QString& file, std::function<void(const QRect&)> repaint, QObject* parent);

  // Where the movie is drawn, in the owner's coordinates (unscaled).
  void Place(QPoint topLeft) { topLeft_ = topLeft; }
  QRect Area() const { return QRect(topLeft_, frame_.size()); }
  // Runs the animation, or shows its second frame still.
  void SetRunning(bool on);
  // Moves the animation on by `ms`: its owner's tick drives it, so its
  // frames are drawn with everything else of that tick.
  void Advance(int ms);
  void Paint(QPainter& p, const QRegion& exposed) const;

  // The smallest rectangle holding every pixel in which two pictures of the
  // same size differ; the whole picture when the sizes differ.
  static QRect ChangedArea(const QImage& before, const QImage& after);

 private:
  void NextFrame(int number);

  QMovie movie_;
  std::function<void(const QRect&)> repaint_;
  QPoint topLeft_;
  QImage frame_;
  int frameNumber_ = -1;
  QHash<int, QRect> changes_;  // by frame number: what changed from the frame before
  bool running_ = false;
  int shownMs_ = 0;  // how long the current frame has been up
};

}  // namespace quarlo
