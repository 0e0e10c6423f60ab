// The firework at the mouse pointer, when the graphics pack has it: on a
// button of the menu or of a dialog, and on a card the player plays.
#pragma once

#include <QImage>
#include <QObject>

#include "app/window_host.h"

namespace quarlo {

class ClickSalute : public QObject {
  Q_OBJECT
 public:
  // Watches the whole application's button clicks from here on.
  explicit ClickSalute(WindowHost host, QObject* parent = nullptr);

  // The firework over whichever window was clicked, at the pointer.
  void AtPointer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowHost host_;
  QImage strip_;
};

}  // namespace quarlo
