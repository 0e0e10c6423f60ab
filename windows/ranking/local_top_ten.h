// The local top ten (TFormTopTen): the ten best completed cycles of the club
// file in use, as the menu's "Top Ten" button shows them.
#pragma once

#include <QDialog>
#include <QLabel>
#include <array>

#include "records/settings.h"
#include "ui/window_dress.h"
#include "ui/themed_button.h"

namespace quarlo {

inline constexpr DressNames kLocalTopTenDress = {"GFormTopTen", "", "LocalTopTen", "GLenta380x120",
                                                 "GFormTopTenL"};

class LocalTopTen : public QDialog {
  Q_OBJECT
 public:
  LocalTopTen(const std::filesystem::path& programDir, const Settings& settings, QWidget* parent = nullptr,
              const WindowDress& dress = {});
  // Row 0..9: place, name (20) and score (6) in one line.
  QLabel* Row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
  ThemedButton* OkButton() const { return ok_; }

 private:
  std::array<QLabel*, 10> rows_{};
  ThemedButton* ok_ = nullptr;
};

}  // namespace quarlo
