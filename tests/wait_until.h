// Waiting for the event loop in window tests.
#pragma once

#include <QElapsedTimer>
#include <QTest>

namespace quarlo {

// Lets the event loop run until `done` holds or `ms` have passed; whether it
// held. Use it as ASSERT_TRUE(WaitUntil(...)): Qt's QTRY macros report to
// Qt's own test log, so under GoogleTest a failed one would only end the
// test early, unseen.
template <class F>
bool WaitUntil(F done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QTest::qWait(5);
  }
  return true;
}

}  // namespace quarlo
