// The four cursors of the program: the system's own or the program's red set,
// chosen by the "Red mouse cursor" setting. The red hand, wait and edit
// cursors are animated.
#pragma once

#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace quarlo {

enum class CursorKind { Arrow, Hand, Wait, Edit };

// The cursor's still picture (the first frame of an animated one).
QCursor DesignCursor(CursorKind kind, bool own);

// Gives the widget the cursor. An animated red cursor moves while the
// pointer is over the widget; a widget that already shows this cursor is
// left alone, so calling this on every mouse move costs nothing.
void ApplyDesignCursor(QWidget* widget, CursorKind kind, bool own);

// The one timer behind every animated cursor. It runs only while the
// pointer is over a widget with an animated cursor, and each tick changes
// the cursor of that widget alone.
class CursorAnimator : public QObject {
  Q_OBJECT
 public:
  static CursorAnimator& Instance();
  static constexpr int kFrameMs = 110;

  void Apply(QWidget* widget, CursorKind kind, bool own);
  bool Running() const { return timer_.isActive(); }
  QWidget* Hovered() const { return hovered_; }
  int Frame() const { return frame_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CursorAnimator();
  void Hover(QWidget* widget);
  void Tick();

  QTimer timer_;
  QPointer<QWidget> hovered_;
  int frame_ = 0;
};

}  // namespace quarlo
