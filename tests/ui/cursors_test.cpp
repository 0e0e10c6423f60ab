// The red cursors: the moving ones change picture only while the pointer is
// over their widget, from one timer, and stand still everywhere else.
#include "ui/cursors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "resources/pictures/pictures.h"

namespace quarlo {
namespace {

QImage Shown(const QWidget& w) { return w.cursor().pixmap().toImage(); }

void Send(QWidget& w, QEvent::Type type) {
  if (type == QEvent::Enter) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&w, &enter);
  } else {
    QEvent leave(type);
    QApplication::sendEvent(&w, &leave);
  }
}

TEST(Cursors, RedHandWaitAndEditMoveOnlyUnderThePointer) {
  CursorAnimator& animator = CursorAnimator::Instance();
  for (CursorKind kind : {CursorKind::Hand, CursorKind::Wait, CursorKind::Edit}) {
    QWidget w;
    ApplyDesignCursor(&w, kind, true);
    const QImage still = DesignCursor(kind, true).pixmap().toImage();
    ASSERT_FALSE(still.isNull());
    EXPECT_EQ(Shown(w), still);
    EXPECT_FALSE(animator.Running()) << "nothing moves before the pointer comes";

    Send(w, QEvent::Enter);
    ASSERT_TRUE(animator.Running());
    // Every frame of the loop is a picture of its own, and the loop comes round.
    std::vector<QImage> seen{Shown(w)};
    for (int i = 1; i < kAnimatedCursorFrames; ++i) {
      QTRY_COMPARE_WITH_TIMEOUT(animator.Frame(), i, 1000);
      for (const QImage& earlier : seen) EXPECT_NE(Shown(w), earlier) << "frame " << i;
      seen.push_back(Shown(w));
    }
    QTRY_COMPARE_WITH_TIMEOUT(animator.Frame(), 0, 1000);
    EXPECT_EQ(Shown(w), still);

    QTRY_VERIFY_WITH_TIMEOUT(animator.Frame() != 0, 1000);
    Send(w, QEvent::Leave);
    EXPECT_FALSE(animator.Running());
    EXPECT_EQ(Shown(w), still) << "a cursor left mid-loop stands on its first frame";
  }
}

TEST(Cursors, StillCursorsStartNoTimer) {
  CursorAnimator& animator = CursorAnimator::Instance();
  QWidget arrow, system, parent;
  ApplyDesignCursor(&arrow, CursorKind::Arrow, true);
  ApplyDesignCursor(&system, CursorKind::Hand, false);
  EXPECT_EQ(system.cursor().shape(), Qt::PointingHandCursor);
  for (QWidget* w : {&arrow, &system}) {
    Send(*w, QEvent::Enter);
    EXPECT_FALSE(animator.Running());
    Send(*w, QEvent::Leave);
  }
  // Switching the red set off under the pointer stops the loop at once.
  ApplyDesignCursor(&parent, CursorKind::Hand, true);
  Send(parent, QEvent::Enter);
  EXPECT_TRUE(animator.Running());
  ApplyDesignCursor(&parent, CursorKind::Hand, false);
  EXPECT_FALSE(animator.Running());
  EXPECT_EQ(parent.cursor().shape(), Qt::PointingHandCursor);
  Send(parent, QEvent::Leave);
}

}  // namespace
}  // namespace quarlo
