// A plate with one line of red text over the middle of the window, for work
// the player waits on ("Creating a GIF...").
#pragma once

#include <QWidget>

namespace quarlo {

class Banner : public QWidget {
 public:
  explicit Banner(QWidget* parent);
  // Shows the text centred in the parent, `size` big, with the font given.
  void Show(const QString& text, QSize size, const QFont& font, int textTop);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
  int textTop_ = 0;
};

}  // namespace quarlo
