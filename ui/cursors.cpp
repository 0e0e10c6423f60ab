/*
 * Builds the program's red cursors from built-in pictures and animates them with one shared timer.
 * Frames cuts each kind's still picture and strip into QCursor objects once; DesignCursor hands
 * out the first of them or the system shape. ApplyDesignCursor stores the kind and the own flag as
 * properties on the widget and makes CursorAnimator its event filter; Enter, Leave and Hide then
 * decide which widget is hovered, and while that widget's cursor has several frames the timer
 * steps through them.
 */
#include "ui/cursors.h"

#include <QEvent>
#include <QPixmap>

#include <array>
#include <vector>

#include "resources/pictures/pictures.h"

namespace quarlo {

namespace {

struct CursorPictures {
  Qt::CursorShape shape;
  const char* still;
  const char* strip;  // nullptr for a cursor that does not move
};

// The entries follow the order of CursorKind, since Pictures and Frames index this array by the
// enum's value.
constexpr std::array<CursorPictures, 4> kCursors{{{Qt::ArrowCursor, "CURARROW", nullptr},
                                                   {Qt::PointingHandCursor, "CURHAND", "CURHANDAni"},
                                                   {Qt::WaitCursor, "CURWAIT", "CURWAITAni"},
                                                   {Qt::IBeamCursor, "CUREDIT", "CUREDITAni"}}};

const CursorPictures& Pictures(CursorKind kind) { return kCursors[static_cast<std::size_t>(kind)]; }

// The frames of each red cursor, cut once and kept: the same QCursor objects
// every time, so the display keeps its cursors instead of making new ones.
const std::vector<QCursor>& Frames(CursorKind kind) {
  static const std::array<std::vector<QCursor>, 4> frames = [] {
    std::array<std::vector<QCursor>, 4> all;
    for (std::size_t k = 0; k < kCursors.size(); ++k) {
      const CursorPictures& c = kCursors[k];
      const auto hotspot = BuiltInCursorHotspot(c.still);
      // A kind whose hotspot or still picture is missing keeps an empty frame list, and
      // DesignCursor falls back to the system shape for it.
      if (!hotspot) continue;
      const QImage still = BuiltInPicture(c.still);
      if (still.isNull()) continue;
      all[k].emplace_back(QPixmap::fromImage(still), hotspot->x(), hotspot->y());
      const QImage strip = c.strip ? BuiltInPicture(c.strip) : QImage();
      // The strip must be exactly one cursor tall; its cells are cut from the second on, the still
      // picture standing as frame 0, so a strip four cursors wide gives four frames in all.
      if (strip.height() != kCursorSize) continue;
      for (int i = 1; i < strip.width() / kCursorSize; ++i)
        all[k].emplace_back(QPixmap::fromImage(strip.copy(i * kCursorSize, 0, kCursorSize, kCursorSize)), hotspot->x(),
                            hotspot->y());
    }
    return all;
  }();
  return frames[static_cast<std::size_t>(kind)];
}

// What a widget was given, kept on the widget itself.
constexpr const char* kKindProperty = "quarloCursorKind";
constexpr const char* kOwnProperty = "quarloCursorOwn";

bool Animated(const QWidget* w) {
  const QVariant kind = w->property(kKindProperty);
  return kind.isValid() && w->property(kOwnProperty).toBool() &&
         Frames(static_cast<CursorKind>(kind.toInt())).size() > 1;
}

}  // namespace

QCursor DesignCursor(CursorKind kind, bool own) {
  const std::vector<QCursor>& frames = Frames(kind);
  if (!own || frames.empty()) return QCursor(Pictures(kind).shape);
  return frames.front();
}

void ApplyDesignCursor(QWidget* widget, CursorKind kind, bool own) {
  if (widget) CursorAnimator::Instance().Apply(widget, kind, own);
}

CursorAnimator& CursorAnimator::Instance() {
  static CursorAnimator* animator = new CursorAnimator;  // lives as long as the program
  return *animator;
}

CursorAnimator::CursorAnimator() {
  timer_.setInterval(kFrameMs);
  connect(&timer_, &QTimer::timeout, this, &CursorAnimator::Tick);
}

void CursorAnimator::Apply(QWidget* widget, CursorKind kind, bool own) {
  const QVariant oldKind = widget->property(kKindProperty);
  // Same kind and flag means nothing to do, which keeps repeated calls from restarting the
  // animation.
  if (oldKind.isValid() && oldKind.toInt() == static_cast<int>(kind) && widget->property(kOwnProperty).toBool() == own)
    return;
  // The filter is installed only while the widget has no kind property yet, so it is never
  // installed twice.
  if (!oldKind.isValid()) widget->installEventFilter(this);
  widget->setProperty(kKindProperty, static_cast<int>(kind));
  widget->setProperty(kOwnProperty, own);
  widget->setCursor(DesignCursor(kind, own));
  // A widget already hovered, or under the pointer with nothing hovered, restarts its animation at
  // once with the new kind.
  if (widget == hovered_ || (widget->underMouse() && !hovered_)) Hover(widget);
}

bool CursorAnimator::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  switch (event->type()) {
    case QEvent::Enter: Hover(widget); break;
    case QEvent::Leave:
    case QEvent::Hide:
      if (widget == hovered_) {
        // Back over the parent: its own cursor moves again.
        QWidget* up = widget->parentWidget();
        while (up && !(up->property(kKindProperty).isValid() && up->underMouse())) up = up->parentWidget();
        // The walk stops at the nearest ancestor that has a design cursor and is under the
        // pointer; with none, nullptr is passed and the timer stops.
        Hover(up);
      }
      break;
    default: break;
  }
  return false;
}

void CursorAnimator::Hover(QWidget* widget) {
  // The widget left behind may still show a later frame, so it is set back to its still picture.
  if (hovered_ && hovered_ != widget && hovered_->property(kKindProperty).isValid())
    hovered_->setCursor(DesignCursor(static_cast<CursorKind>(hovered_->property(kKindProperty).toInt()),
                                     hovered_->property(kOwnProperty).toBool()));
  hovered_ = widget;
  frame_ = 0;
  if (widget && Animated(widget))
    timer_.start();
  else
    timer_.stop();
}

void CursorAnimator::Tick() {
  // hovered_ is a QPointer, so a destroyed widget reads as null here and the timer stops.
  if (!hovered_ || !Animated(hovered_)) {
    timer_.stop();
    return;
  }
  const std::vector<QCursor>& frames = Frames(static_cast<CursorKind>(hovered_->property(kKindProperty).toInt()));
  // Frames wrap around: with four frames the cursor shows 0, 1, 2, 3, 0.
  frame_ = (frame_ + 1) % static_cast<int>(frames.size());
  hovered_->setCursor(frames[static_cast<std::size_t>(frame_)]);
}

}  // namespace quarlo
