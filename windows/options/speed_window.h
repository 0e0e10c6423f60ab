// The speed window: one slider for how fast the cards fly, written to the
// settings on every move.
#pragma once

#include <QDialog>
#include <QSlider>

#include "records/settings.h"
#include "ui/window_dress.h"
#include "ui/themed_button.h"

namespace quarlo {

inline constexpr DressNames kSpeedDress = {"GFormSpeed", "GFormSpeed", "Speed", "GLenta280x090", "GFormSpeed"};

class SpeedWindow : public QDialog {
  Q_OBJECT
 public:
  SpeedWindow(Settings& settings, const WindowDress& dress, QWidget* parent = nullptr);
  QSlider* Slider() const { return slider_; }
  ThemedButton* OkButton() const { return ok_; }

 signals:
  void SpeedChanged();

 private:
  QSlider* slider_ = nullptr;
  ThemedButton* ok_ = nullptr;
};

}  // namespace quarlo
