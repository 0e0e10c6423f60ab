// Quarlo: two-player Euchre against the computer.
#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "records/handbook.h"
#include "app/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quarlo");
  // The environment variable, when set, and the application directory both go to ProgramDirectory.
  const std::filesystem::path programDir =
      quarlo::ProgramDirectory(std::getenv("QUARLO_PROGRAM_DIR"), QCoreApplication::applicationDirPath().toStdString());
  quarlo::MainWindow window(programDir);
  window.show();
  // A failed start-up ends the run with status 1 before the event loop.
  if (!window.StartUp()) return 1;
  return QApplication::exec();
}
