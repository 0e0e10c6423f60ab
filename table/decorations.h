// Small pieces around the table: the tournament move timer, the window's own
// colour, and the firework a click sets off.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "ui/layout.h"

namespace quarlo {

// The plate and digit colour of the move timer: the last seven seconds in
// red with yellow digits.
struct MoveTimerStyle {
  const char* plate;
  std::uint32_t digitColour;  // Windows colour value
};
MoveTimerStyle MoveTimerLook(int seconds);

// The seconds left of the player to move; −1 shows nothing.
class MoveTimerView : public QWidget {
 public:
  explicit MoveTimerView(QWidget* parent = nullptr);
  void SetSeconds(int seconds);
  int Seconds() const { return seconds_; }
  void SetFont(const std::string& serifFamily, int scaledHeight);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int seconds_ = -1;
  QFont font_;
};

// The window's own colour where no picture covers it (Windows colour value):
// by background variant, green without a background, purple on the menu of
// the graphics design.
std::uint32_t WindowColour(bool hasBackground, int backgroundVariant, bool designMenu);

// Plays the 30 frames of a 100 x 100 strip centred on a point of `parent`,
// 12 ms apart, then removes itself. Nothing happens without the strip.
class ClickAnimation : public QWidget {
 public:
  static constexpr int kFrames = 30;
  static constexpr int kSize = 100;
  static void Play(QWidget* parent, QPoint centre, const QImage& strip);
  int Frame() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  ClickAnimation(QWidget* parent, QPoint centre, const QImage& strip);
  QImage strip_;
  QTimer timer_;
  int frame_ = 0;
};

}  // namespace quarlo
