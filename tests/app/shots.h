// Pictures of window tests for a look at the windows under a real X server.
#pragma once

#include <QTest>
#include <QWidget>

namespace quarlo::test {

// With QUARLO_SHOTS set (a folder), the moments worth seeing are saved as
// pictures named `name`.png.
inline void Shot(QWidget* w, const char* name) {
  const QByteArray folder = qgetenv("QUARLO_SHOTS");
  if (folder.isEmpty() || !w) return;
  QTest::qWait(100);
  w->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

}  // namespace quarlo::test
