// The about window: the program's name, version and release date, and the
// libraries it is built on with their licences.
#pragma once

#include <QDialog>
#include <QLabel>
#include <string_view>
#include <vector>

#include "records/settings.h"
#include "ui/themed_button.h"

namespace quarlo {

struct LibraryCredit {
  std::string_view name;
  std::string_view licence;
};
// Every library the game itself links, in the order the window lists them.
const std::vector<LibraryCredit>& LibraryCredits();

// The version the build was made from.
QString ProgramVersion();

class AboutWindow : public QDialog {
  Q_OBJECT
 public:
  AboutWindow(const Settings& settings, QWidget* parent = nullptr);
  QLabel* Text() const { return text_; }
  ThemedButton* OkButton() const { return ok_; }

 private:
  QLabel* text_ = nullptr;
  ThemedButton* ok_ = nullptr;
};

}  // namespace quarlo
