// The dialogs the game table asks for: the suit to name as trump and the
// review of a deal.
#pragma once

#include <QObject>

#include "app/window_host.h"
#include "table/game_table.h"

namespace quarlo {

class TableDialogs : public QObject {
  Q_OBJECT
 public:
  // Answers `table`'s requests from here on.
  TableDialogs(WindowHost host, GameTable* table, QObject* parent = nullptr);

  // An open suit dialog closes as if passed.
  void PassOpenTrump();

 private:
  void OpenTrumpDialog(Suit turned);

  WindowHost host_;
  GameTable* table_;
};

}  // namespace quarlo
