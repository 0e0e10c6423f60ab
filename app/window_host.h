// What the main window lends the wiring of the windows it opens: itself as
// the parent, the settings, the program's folder, the web services once
// there are any, and its sounds and messages.
#pragma once

#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>

#include "records/settings.h"

namespace quarlo {

class OnlineSession;

struct WindowHost {
  QWidget* window = nullptr;
  Settings* settings = nullptr;
  std::filesystem::path programDir;
  // The web services and the signed-in account; none before start-up.
  std::function<OnlineSession*()> online;
  std::function<void(const QString& cue)> cue;
  std::function<void(const QString& line1, const QString& line2)> notice;
  // A message box the player closes.
  std::function<void(const QString& text)> inform;
};

}  // namespace quarlo
