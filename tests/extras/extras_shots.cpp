// Pictures of the chat, news, radio and music player for looking them over:
// a quarlo-server on loopback with a few messages, news and tracks, the game
// in a large window (radio set, shelf with both sirens, player buttons) and
// a small one (sirens beside the club list), the chat window and the radio
// window. Not a test; run it as
//   cmake --build build --target extras_shots
//   xvfb-run -a build/tests/extras_shots OUTDIR build/packs build/musik
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdio>
#include <fstream>

#include "app/main_window.h"
#include "app/radio_chat.h"
#include "extras/radio/radio.h"
#include "records/club_file.h"
#include "records/record_io.h"
#include "records/settings_file.h"
#include "windows/chat_radio/chat_window.h"
#include "windows/chat_radio/radio_window.h"
#include "tests/server/server_fixture.h"

namespace fs = std::filesystem;
using namespace quarlo;

namespace {

// Pumps the event loop in slices of at most 20 ms until the time is up, so timers, server replies
// and repaints can run before a grab.
void Settle(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool Save(QWidget* w, const QString& path) {
  // grab renders the widget into a pixmap; save picks the format from the file extension.
  const bool ok = w->grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The arguments are checked before any server or files are set up, and a wrong count exits with
  // 2.
  if (argc != 4) {
    std::fprintf(stderr, "usage: extras_shots OUTDIR PACKSDIR MUSIKDIR\n");
    return 2;
  }
  const QString out = argv[1];
  const fs::path packs = argv[2], musik = argv[3];

  server::testing::TestServer server;
  server.Start();
  const fs::path data = server.dir() / "data";
  fs::create_directories(data / "downloads");
  fs::create_directories(data / "musik");
  // The test server serves this file and the folders below from its data directory.
  std::ofstream(data / "news.html") << "<html><body>QovNews00003</body></html>";
  fs::copy_file(fs::path(QUARLO_SOURCE_DIR) / "extras/radio/QovRadio.rad", data / "downloads/QovRadio.rad",
                fs::copy_options::overwrite_existing);
  // The music folder is optional; when it is absent the player has no tracks.
  if (fs::exists(musik))
    for (const auto& e : fs::directory_iterator(musik))
      fs::copy_file(e.path(), data / "musik" / e.path().filename(), fs::copy_options::overwrite_existing);
  const char* messages[][4] = {{"Bob", "Oslo", "M", "Good_evening_all!"},
                               {"Alice", "Riga", "W", "Anyone_up_for_a_game_(tournament_table_3)"},
                               {"Ivan", "\xCC\xEE\xF1\xEA\xE2\xE0", "M", "\xCF\xF0\xE8\xE2\xE5\xF2!"}};
  // Each row becomes one form post to /ranking, with its four fields placed in nick, city, R7 and
  // R10 and a trailing asterisk.
  for (const auto& m : messages)
    server.Post("/ranking", std::string("gid=100&nick=") + m[0] + "&city=" + m[1] + "&country=1-001&score=1&R7=" +
                                m[2] + "&R8=5.7f&R9=21:04_12.12.2026_Quarlo&R10=" + m[3] + "*");

  const fs::path shared = server.dir() / "shared";
  const fs::path program = shared / "Quarlo";
  fs::create_directories(program);
  const ClubLines empty = EmptyClubLines();
  // Writes an empty club file for both values of net; a failed write is ignored, as is the result
  // of SaveSettings below.
  for (bool net : {false, true}) (void)WriteNewFile(ClubFilePath(program, net), JoinLines({empty.begin(), empty.end()}));
  // Points the program at the loopback server on whatever port it was started with.
  std::ofstream(program / "QuarloOnline.ini") << "server=http://127.0.0.1:" << server.port() << "\n";
  for (const char* pack : {"QovRadio02.dll", "QovCGraph1.dll"})
    if (fs::exists(packs / pack)) fs::copy_file(packs / pack, program / pack, fs::copy_options::overwrite_existing);
  std::ofstream(shared / "QovChatQov.ini") << "1\r\n0\r\n0\r\n";

  int status = 0;
  // Mode 4 is the large window and mode 1 the small one; each pass builds a fresh window from the
  // settings saved just before it.
  for (const int mode : {4, 1}) {
    Settings settings;
    ApplyTopTenDefaults(settings);
    settings.windowSizeMode = static_cast<std::uint8_t>(mode);
    settings.musicOn = false;
    settings.soundOn = false;
    (void)SaveSettings(program, settings);
    MainWindow window(program);
    window.show();
    // A failed start-up abandons the run with 1 at once, without writing the remaining pictures.
    if (!window.StartUp()) return 1;
    Settle(1500);
    window.LeaveIntro();
    Settle(2500);
    const QString size = mode == 4 ? "large" : "small";
    if (!Save(&window, out + "/menu_" + size + "_sirens_radio.png")) status = 1;
    // Only the large window goes on to open the chat and radio windows.
    if (mode != 4) continue;
    window.Extras()->OpenChat();
    Settle(1500);
    if (ChatWindow* chat = window.Extras()->OpenChatWindow()) {
      if (!Save(chat, out + "/chat_window.png")) status = 1;
      // accept closes the dialog before the next window is opened.
      chat->accept();
    }
    window.Extras()->OpenRadio();
    Settle(500);
    if (RadioWindow* radio = window.Extras()->OpenRadioWindow()) {
      if (!Save(radio, out + "/radio_window.png")) status = 1;
      radio->accept();
    }
    window.close();
  }
  // 1 if any picture failed to write, else 0.
  return status;
}
