// Running the event loop in the socket tests, which have no windows.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace quarlo {

// Runs the event loop until `done` holds or `ms` have gone; whether it held.
inline bool SpinUntil(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

}  // namespace quarlo
