// Plays the near seat of a window test with whatever the table offers: the
// first enabled button, a pass in the suit dialog, the first card it may
// pick. One step per call; false while the table is busy.
#pragma once

#include <QTest>

#include "app/main_window.h"
#include "table/trump_dialog.h"

namespace quarlo::test {

inline bool NearSeatStep(MainWindow& window) {
  GameTable& table = *window.Table();
  if (!table.Idle()) return false;
  if (TrumpDialog* d = window.findChild<TrumpDialog*>(); d && d->isVisible()) {
    QTest::mouseClick(d->PassButton(), Qt::LeftButton);
  } else if (table.Button7()->isEnabled()) {
    QTest::mouseClick(table.Button7(), Qt::LeftButton);
  } else if (table.Button8()->isEnabled()) {
    QTest::mouseClick(table.Button8(), Qt::LeftButton);
  } else if (const ShowTurn& turn = table.View()->Turn(); turn.choice != HandChoice::None) {
    for (int p = 1; p <= table.View()->ShownCount(2); ++p)
      if (turn.allowed[static_cast<std::size_t>(p)]) {
        QTest::mouseClick(table.View(), Qt::LeftButton, {}, table.View()->CardPoint(2, p));
        break;
      }
  }
  return true;
}

}  // namespace quarlo::test
