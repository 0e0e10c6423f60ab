// Pictures of the ranking windows with real data from a quarlo-server on
// loopback, for looking them over:
//   ranking_shots OUTDIR [PACKDIR]
// writes the world top ten reader (two tables and a failed read), the
// statistics window, the top ten writer, the local top ten and the rated
// variants of the end-of-cycle and general score windows, in the grey
// designs and, with QovCGraph1.dll from PACKDIR, in Purple and concise.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <filesystem>

#include "online/deployment.h"
#include "online/qt_web_transport.h"
#include "windows/ranking/local_top_ten.h"
#include "windows/ranking/statistics_window.h"
#include "windows/ranking/top_ten_reader.h"
#include "windows/ranking/top_ten_writer.h"
#include "records/club_file.h"
#include "records/club_record.h"
#include "records/record_io.h"
#include "windows/scores/end_of_cycle_window.h"
#include "windows/scores/general_score_window.h"
#include "windows/ranking/statistics_clock.h"
#include "ui/layout.h"
#include "table/menu_screen.h"
#include "ui/pack_choice.h"
#include "tests/server/server_fixture.h"

namespace {

using namespace quarlo;

// Polls every 10 ms for at most 4 s, then gives the window 150 ms more to repaint. A timeout is
// not reported, so the picture shows whatever state was reached.
template <class F>
void WaitFor(F done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 4000) QTest::qWait(10);
  QTest::qWait(150);
}

// Shows the window and lets pending events run so it is laid out and painted, then grabs it into
// OUTDIR/name.png. A failed save is only reported on stderr, and the run goes on.
void Save(QWidget& window, const QDir& out, const QString& name) {
  window.show();
  QApplication::processEvents();
  if (!window.grab().save(out.filePath(name + ".png"))) std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: ranking_shots OUTDIR [PACKDIR]\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // The program folder lives in a temporary folder that is removed when main returns.
  QTemporaryDir scratch;
  const std::filesystem::path dir = std::filesystem::path(scratch.path().toStdString()) / "Quarlo";
  std::filesystem::create_directories(dir);
  const ClubLines empty = EmptyClubLines();
  for (bool net : {false, true}) WriteNewFile(ClubFilePath(dir, net), JoinLines({empty.begin(), empty.end()}));
  const auto club = ClubFilePath(dir, false);
  // Twenty local games for one member: game 0 creates her and the others reload member 1. Games 0,
  // 3, ..., 18 lose 20 and the other 13 win 30, so the cycle sums to 13 x 30 - 7 x 20 = 250.
  for (int game = 0; game < 20; ++game) {
    const ClubPlayer p = game == 0 ? NewClubPlayer("Margaret            ", "     ") : LoadMember(club, 1).value();
    RecordGameResult(club, p, game % 3 == 0 ? -20 : 30, true);
  }
  // The pack designs are drawn only when the graphics library was copied; the error code keeps a
  // missing file from throwing.
  bool pack = false;
  if (argc > 2) {
    std::error_code ec;
    std::filesystem::copy_file(std::filesystem::path(argv[2]) / std::string(kGraphicsFile),
                               dir / std::string(kGraphicsFile), ec);
    pack = !ec;
  }

  server::testing::TestServer server;
  server.Start();
  const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
  // Five cycles posted to the ranking service with gid 80, each carrying the same fixed R7 to R10
  // fields.
  const struct { const char* nick; const char* city; const char* country; int score; } scores[] = {
      {"Alpha", "Oslo", "1-015", 240}, {"Brigitte", "Lyon", "1-015", 310}, {"Carlos", "Madrid", "1-040", 180},
      {"Dmitri", "Kazan", "1-033", 420}, {"Incognito", "Moscow", "1-001", 150}};
  for (const auto& s : scores)
    server.Post("/ranking", std::string("gid=80&nick=") + s.nick + "&city=" + s.city + "&country=" + s.country +
                                "&score=" + std::to_string(s.score) + "&R7=M&R8=5.7f&R9=#&R10=#*");
  server.CreateAccount("Ranked", "secret1", "Paris");
  // Twelve rated games for the account: the first seven ask for 20, then games 7 to 11 ask for 10,
  // -10, 10, -10, 10.
  for (int game = 0; game < 12; ++game) server.PlayRatedGame("Ranked", "secret1", game < 7 ? 20 : game % 2 ? 10 : -10);
  // Three starts, only the first with stat2=1, since std::to_string(i == 0) gives "1" for i = 0
  // alone; then two posts with R fields.
  for (int i = 0; i < 3; ++i) server.Post("/statistics", "gid=80&stat1=1&stat2=" + std::to_string(i == 0));
  server.Post("/statistics", "gid=80&R1=1&R2=0&R3=30&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0");
  server.Post("/statistics", "gid=80&R1=1&R2=0&R3=0&R4=50&R5=1&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0");

  QtWebTransport transport;
  const Deployment d = DeploymentForServer(base);
  // The services are the ones the deployment names for this server; the account is then set to the
  // rated player made above.
  RankingAccess access{&transport, {d.account, d.ranking, d.statistics}, d.tournament, std::nullopt, dir};
  AccountUser ranked;
  ranked.nick = "Ranked";
  ranked.city = "Paris";
  access.account = ranked;

  struct Design {
    const char* name;
    bool purple;
    int aux;
  };
  // Each design gives one set of pictures, with its name as the file suffix; the pack designs go
  // in front only when the library was copied.
  std::vector<Design> designs = {{"aristocratic", false, 2}, {"ribbons", false, 3}};
  if (pack) designs.insert(designs.begin(), {{"purple", true, 2}, {"concise", false, 1}});
  for (const Design& design : designs) {
    Settings settings;
    ApplyTopTenDefaults(settings);
    settings.auxPurpleDesign = design.purple;
    settings.auxWindowDesign = static_cast<std::uint8_t>(design.aux);
    // Animation is off so that each grab is a still frame.
    settings.gifAnimationOn = false;
    const QString suffix = QStringLiteral("_") + design.name;

    // 3 is the table the reader opens on.
    int choice = 3;
    TopTenReader reader(access, settings, choice, nullptr, RankingDress(dir, settings, kTopTenReaderDress));
    reader.show();
    // The first table needs both its rows and the neighbour list before the shot.
    WaitFor([&] { return !reader.Rows()->Waiting() && !reader.Neighbours()->Waiting(); });
    Save(reader, out, "world_top_ten_windows" + suffix);
    reader.Choose(TopTenTable::AccountRating);
    WaitFor([&] { return !reader.Rows()->Waiting(); });
    Save(reader, out, "world_top_ten_account_rating" + suffix);

    // The statistics window gets its own copy of the settings, so the ones the later windows use
    // stay as they were.
    Settings own = settings;
    StatisticsWindow stats(access, own, {}, nullptr, RankingDress(dir, settings, kStatisticsDress));
    stats.show();
    WaitFor([&] { return stats.Loaded(); });
    Save(stats, out, "statistics" + suffix);

    // 260 is the score offered to the writer; the shot waits until Sent() reports true.
    TopTenWriter writer(access, settings, 260, nullptr, RankingDress(dir, settings, kTopTenWriterDress));
    writer.show();
    writer.SendButton()->click();
    WaitFor([&] { return writer.Sent(); });
    Save(writer, out, "top_ten_writer_sent" + suffix);

    // Reads the club file written above, so its row is the member's cycle of 250.
    LocalTopTen local(dir, settings, nullptr, RankingDress(dir, settings, kLocalTopTenDress));
    Save(local, out, "local_top_ten" + suffix);

    EndOfCycleWindow end(14, 350, CycleMode::kRated, settings, nullptr, DressWindow(dir, settings, kEndOfCycleDress));
    Save(end, out, "end_of_cycle_rated" + suffix);
    ClubPlayer player;
    player.seat = 7;
    player.name = "Ranked";
    player.gamesPlayed = 12;
    player.initialScore = 140;
    GeneralScoreInput input{"Ranked", AccountCountValues(player, 30, 12, 14.25), ScoreMode::kRated, 3};
    GeneralScoreWindow score(input, settings, nullptr, DressWindow(dir, settings, kGeneralScoreDress));
    Save(score, out, "general_score_rated" + suffix);
  }

  // The menu's statistics clock in a large window, with this minute's
  // figure as the service gives it.
  {
    Settings settings;
    ApplyTopTenDefaults(settings);
    settings.windowSizeMode = 5;
    // Size mode 5 scaled for a 1600 x 1000 screen; the menu is sized to that scale's client area.
    const Scale scale = ScaleForMode(5, 1600, 1000);
    MenuScreen menu;
    menu.resize(scale.clientWidth, scale.clientHeight);
    menu.Show(settings, scale, club);
    menu.show();
    StatisticsClockReader reader(transport);
    // The item follows the current minute, so which figure gets shot varies from run to run; its
    // number goes into the file name.
    const int item = StatisticsClockItem(QTime::currentTime().minute());
    bool read = false;
    // The figure is set only when a reading arrives, but read is set either way, so a failed read
    // ends the wait at once.
    reader.Read(item, access.services, [&](std::optional<ClockReading> r) {
      if (r) menu.SetStatisticsFigure(item, ClockNumberText(r->number), QString::fromStdString(r->who));
      read = true;
    });
    WaitFor([&] { return read; });
    Save(menu, out, "menu_statistics_clock_item" + QString::number(item));
  }

  // The same reader and statistics with the service gone.
  server.Stop();
  Settings settings;
  ApplyTopTenDefaults(settings);
  // The same access with only the services moved to port 1 on loopback, where nothing listens, so
  // the reader fails and the statistics window shows no connection.
  RankingAccess gone = access;
  gone.services = {"http://127.0.0.1:1/account", "http://127.0.0.1:1/ranking", "http://127.0.0.1:1/statistics"};
  int choice = 3;
  TopTenReader reader(gone, settings, choice, nullptr, RankingDress(dir, settings, kTopTenReaderDress));
  reader.show();
  WaitFor([&] { return reader.Rows()->Failed(); });
  Save(reader, out, "world_top_ten_no_connect");
  StatisticsWindow stats(gone, settings, {}, nullptr, RankingDress(dir, settings, kStatisticsDress));
  stats.show();
  WaitFor([&] { return stats.Loaded(); });
  Save(stats, out, "statistics_no_connect");
  return 0;
}
