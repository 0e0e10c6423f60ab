// quarlo-anim-cpu SCREEN MODE DIR: runs the game's main window on one screen
// (intro, menu or table) at a window size mode (1 is 760 x 500, 2 full
// screen) from the program folder DIR, lets it settle, then prints the CPU
// time the process used over ten seconds as a percentage of one core.
// bench/anim_cpu.sh runs it under Xvfb for every screen.
#include <QApplication>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/main_window.h"
#include "records/settings_file.h"

namespace {

// utime + stime of this process, in clock ticks.
long CpuTicks() {
  std::ifstream stat("/proc/self/stat");
  std::string s;
  std::getline(stat, s);
  const auto close = s.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(s.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: quarlo-anim-cpu intro|menu|table MODE DIR\n");
    return 2;
  }
  const std::string screen = argv[1];
  const int mode = std::atoi(argv[2]);
  const std::filesystem::path dir = argv[3];
  QApplication app(argc, argv);

  quarlo::Settings settings = quarlo::LoadSettings(dir).settings;
  settings.windowSizeMode = static_cast<std::uint8_t>(mode);
  settings.musicOn = false;  // the animation alone; the song is measured apart
  settings.soundOn = false;
  if (auto saved = quarlo::SaveSettings(dir, settings); !saved.ok()) {
    std::fprintf(stderr, "cannot write the settings: %s\n", saved.error.c_str());
    return 1;
  }
  quarlo::MainWindow window(dir);
  window.show();
  if (!window.StartUp()) return 1;
  window.confirm = [](const QString&) { return true; };  // leaving the game at the end
  window.welcome = [](const quarlo::WelcomeInput&) {
    quarlo::WelcomeResult r;
    r.nick = std::string("Bench") + std::string(15, ' ');
    r.password = std::string(5, ' ');
    return std::optional<quarlo::WelcomeResult>(r);
  };
  if (screen != "intro") window.LeaveIntro();
  if (screen == "table") QTimer::singleShot(500, &window, [&window] { window.Menu()->NewPlayerButton()->click(); });

  // Three seconds to settle (the table deals and waits for "To Begin"),
  // then ten measured.
  long start = 0;
  QTimer::singleShot(3000, [&] { start = CpuTicks(); });
  QTimer::singleShot(13000, [&] {
    const double percent = 100.0 * static_cast<double>(CpuTicks() - start) / (10.0 * sysconf(_SC_CLK_TCK));
    std::printf("%-6s %-12s %5.1f %% of one core (%dx%d)\n", screen.c_str(), mode == 2 ? "full screen" : "760 x 500",
                percent, window.width(), window.height());
    std::fflush(stdout);
    app.quit();
  });
  return app.exec();
}
