/*
 * Draws the small pieces of the table: a move timer whose plate and digit colour MoveTimerLook
 * picks from the seconds, a window colour chosen from the background settings, and a firework that
 * steps through a picture strip. MoveTimerView repaints only when its seconds or font change. A
 * ClickAnimation can only be made through Play, which checks the strip; the widget then lives
 * under its parent until its own timer closes it.
 */
#include "table/decorations.h"

#include <QPainter>

#include "resources/pictures/pictures.h"
#include "ui/design_font.h"
#include "ui/win_color.h"

namespace quarlo {

MoveTimerStyle MoveTimerLook(int seconds) {
  // Below 8 seconds the GTimerR plate is used, so 7 down to 0 get it; 8 and more get GTimerY.
  if (seconds < 8) return {"GTimerR", 0x00FFFF};
  return {"GTimerY", 0x0000FF};
}

MoveTimerView::MoveTimerView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  font_ = DesignFont("Comic Sans MS", 18, true);
}

void MoveTimerView::SetSeconds(int seconds) {
  if (seconds == seconds_) return;
  // Anything under −1 is stored as −1, so SetSeconds(−5) hides the timer just as SetSeconds(−1)
  // does.
  seconds_ = seconds < -1 ? -1 : seconds;
  update();
}

void MoveTimerView::SetFont(const std::string& serifFamily, int scaledHeight) {
  font_ = DesignFont(serifFamily, scaledHeight, true);
  update();
}

void MoveTimerView::paintEvent(QPaintEvent*) {
  if (seconds_ == -1) return;  // the table's background shows through
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const MoveTimerStyle look = MoveTimerLook(seconds_);
  const QImage plate = BuiltInPicture(look.plate);
  if (!plate.isNull()) p.drawImage(rect(), plate);
  p.setFont(font_);
  p.setPen(WinColor(look.digitColour));
  p.drawText(rect(), Qt::AlignCenter, QString::number(seconds_));
}

std::uint32_t WindowColour(bool hasBackground, int backgroundVariant, bool designMenu) {
  if (designMenu) return 0xC80078;
  if (!hasBackground) return 0x008000;
  static constexpr std::uint32_t kByVariant[] = {0x008000, 0x000080, 0x004080, 0x008080,
                                                 0x808000, 0x800000, 0x800080};
  // Variants 0 to 6 index the table, e.g. 3 gives 0x008080; any other variant, such as 7 or −1,
  // falls back to 0x008000, the same as variant 0.
  return backgroundVariant >= 0 && backgroundVariant <= 6 ? kByVariant[backgroundVariant] : 0x008000;
}

void ClickAnimation::Play(QWidget* parent, QPoint centre, const QImage& strip) {
  // The strip must hold all 30 frames side by side, so it must be at least 3000 x 100 pixels.
  if (!parent || strip.width() < kSize * kFrames || strip.height() < kSize) return;
  // The parent owns the new widget, and WA_DeleteOnClose deletes it once the last frame closes it,
  // so no pointer needs keeping.
  new ClickAnimation(parent, centre, strip);
}

ClickAnimation::ClickAnimation(QWidget* parent, QPoint centre, const QImage& strip)
    : QWidget(parent), strip_(strip.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_DeleteOnClose);
  setGeometry(centre.x() - kSize / 2, centre.y() - kSize / 2, kSize, kSize);
  timer_.setInterval(12);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // Frames 0 to 29 are shown, one per 12 ms tick, so the firework lasts about 360 ms.
    if (++frame_ >= kFrames) {
      timer_.stop();
      close();  // what lay under the firework shows again
      return;
    }
    update();
  });
  show();
  raise();
  timer_.start();
}

void ClickAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Frame n is the 100-pixel square starting at x = 100·n in the strip; frame 5, for example,
  // starts at x 500.
  p.drawImage(0, 0, strip_, kSize * frame_, 0, kSize, kSize);
}

}  // namespace quarlo
