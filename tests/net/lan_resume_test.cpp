// A LAN game through a proxy that cuts the connection at chosen points or
// freezes it: the keep-alive, the silence that counts as a drop, the guest
// coming back and the host taking it back, with real sockets and two Games
// played by the computer; and two quarlo-engine processes, one cut at random
// points or stopped with SIGSTOP.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <memory>
#include <random>

#include "cutting_proxy.h"
#include "engine/seat_two_computer.h"
#include "net/lan_connection.h"
#include "spin.h"

namespace quarlo {
namespace {

// Short times, so a drop is noticed and given up on within seconds.
LinkTimes Quick(int graceMs = 4000) { return {100, 500, graceMs, 100}; }

// One copy of the game: its link, its Game and the computer in its seat,
// acting on a fast timer and applying what the peer sends.
struct End : QObject {
  End(LinkRole role, const char* name, std::uint64_t seed, bool keepsGames = true)
      : link(role, name, nullptr, keepsGames) {
    link.SetTimes(Quick());
    GameSetup setup;
    setup.playerName = name;
    setup.leads = role == LinkRole::Host;
    setup.seats = setup.leads ? DealSeats::LanHost : DealSeats::LanGuest;
    setup.seed = seed;
    game = std::make_unique<Game>(setup);
    connect(&link, &LanConnection::HandshakeDone, this, [this] {
      if (link.Role() == LinkRole::Host) {
        link.CloseListener();
        game->NewGame();
        game->TakeEffects();
        link.SendFirstDeal(game->Deal().pack);
      }
      tick.start(1);
    });
    connect(&link, &LanConnection::StepReceived, this, [this](const Move& m) {
      if (!TakeStep(*game, 1, m)) ++refused;
      Flush();
    });
    connect(&link, &LanConnection::DealReceived, this, [this](const Pack& p) {
      if (!game->DealFromLeader(p)) ++refused;
      Flush();
    });
    connect(&link, &LanConnection::PeerAway, this, [this](int) { ++awayReports; });
    connect(&link, &LanConnection::PeerBack, this, [this] { ++backs; });
    connect(&link, &LanConnection::PeerLost, this, [this] { lost = true; });
    connect(&tick, &QTimer::timeout, this, [this] {
      if (game->Running()) player.PhaseStep(*game);
      Flush();
    });
  }

  void Flush() {
    for (const Effect& e : game->TakeEffects())
      if (const Moved* m = std::get_if<Moved>(&e)) link.SendMove(*m);
  }

  bool Done() const { return game->State().summed; }

  LanConnection link;
  std::unique_ptr<Game> game;
  SeatTwoComputer player;
  QTimer tick;
  int refused = 0, awayReports = 0, backs = 0;
  bool lost = false;
};

struct ProxiedGame {
  explicit ProxiedGame(std::uint64_t seed, bool guestKeeps = true)
      : host(LinkRole::Host, "Anna", seed), guest(LinkRole::Guest, "Boris", seed + 1, guestKeeps) {
    EXPECT_TRUE(host.link.Listen(0));
    proxy = std::make_unique<test::CuttingProxy>(host.link.ListeningPort());
  }
  void Start() { guest.link.Connect("127.0.0.1", proxy->Port()); }
  bool Finished(int ms) { return SpinUntil([&] { return host.Done() && guest.Done(); }, ms); }
  void ExpectSameScore() {
    const GameState& h = host.game->State();
    const GameState& g = guest.game->State();
    EXPECT_EQ(h.scores[2], -g.scores[2]);
    EXPECT_EQ(host.refused + guest.refused, 0);
    EXPECT_FALSE(host.lost || guest.lost);
  }

  End host, guest;
  std::unique_ptr<test::CuttingProxy> proxy;
};

// The proxy cuts where the n-th match of `pattern` goes by in the chosen
// direction, in the middle of that message.
struct CutPoint {
  const char* name;
  bool toHost;
  QRegularExpression pattern;
  int nth;
};

TEST(LanResume, CutsAtChosenPointsLeaveBothCopiesWithTheSameScore) {
  const CutPoint during[] = {
      {"bidding", true, QRegularExpression("t[1-4]0"), 1},
      {"mid-trick", false, QRegularExpression("h[1-6]00"), 3},
      {"between deals", false, QRegularExpression("b[^b]{20}"), 2},
  };
  for (const CutPoint& point : during) {
    // Once at the point, and a second time later in the game.
    for (int times : {1, 2}) {
      SCOPED_TRACE(std::string(point.name) + " x" + std::to_string(times));
      ProxiedGame g(point.nth * 10 + times);
      int seen = 0;
      int target = point.nth;  // the second cut comes two matches after the first
      g.proxy->cutAt = [&](bool toHost, const QByteArray& chunk, qint64) -> qint64 {
        if (toHost != point.toHost || g.proxy->cuts >= times) return -1;
        auto it = point.pattern.globalMatch(QString::fromLatin1(chunk));
        while (it.hasNext()) {
          const auto m = it.next();
          if (++seen < target) continue;
          target = seen + 2;
          return m.capturedStart() + 2;
        }
        return -1;
      };
      g.Start();
      ASSERT_TRUE(g.Finished(20000)) << "host " << g.host.game->CurrentPhase() << ", guest "
                                     << g.guest.game->CurrentPhase();
      EXPECT_EQ(g.proxy->cuts, times);
      EXPECT_EQ(g.guest.backs, times);
      EXPECT_EQ(g.host.backs, times);
      g.ExpectSameScore();
    }
  }
}

TEST(LanResume, AFrozenPathIsNoticedAndTheGameGoesOnOnceItThaws) {
  ProxiedGame g(5);
  g.Start();
  ASSERT_TRUE(SpinUntil([&] { return g.host.game->State().dealNumber >= 2; }, 10000));
  g.proxy->frozen = true;
  // Half a second of silence is a drop on both sides.
  ASSERT_TRUE(SpinUntil([&] { return g.host.link.Away() && g.guest.link.Away(); }, 3000));
  SpinUntil([] { return false; }, 1000);  // the guest's calls meet a dead path meanwhile
  EXPECT_FALSE(g.host.lost || g.guest.lost);
  g.proxy->Thaw();
  ASSERT_TRUE(g.Finished(20000));
  EXPECT_GE(g.guest.backs, 1);
  EXPECT_GT(g.host.awayReports, 0);
  g.ExpectSameScore();
}

TEST(LanResume, APeerThatNeverComesBackIsLostAfterTheGraceTime) {
  ProxiedGame g(6);
  g.host.link.SetTimes(Quick(2000));
  g.guest.link.SetTimes(Quick(2000));
  g.Start();
  ASSERT_TRUE(SpinUntil([&] { return g.host.game->State().dealNumber >= 1 && g.guest.game->State().dealNumber >= 1; }));
  g.proxy->frozen = true;
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(SpinUntil([&] { return g.host.lost && g.guest.lost; }, 6000));
  // Up to 0.5 s of silence and 2 s of grace, and a little slack.
  EXPECT_GE(clock.elapsed(), 2000);
  EXPECT_LE(clock.elapsed(), 3800);
  EXPECT_FALSE(g.host.link.Away() || g.guest.link.Away());
}

// A guest that does not keep games: no keep-alive reaches it, a cut ends
// the game at once, and it plays a whole game exactly as before.
TEST(LanResume, AnOlderPeerPlaysAsBeforeAndHearsNothingNew) {
  ProxiedGame g(7, false);
  QByteArray toGuest;
  g.proxy->cutAt = [&](bool toHost, const QByteArray& chunk, qint64) -> qint64 {
    if (!toHost) toGuest += chunk;
    return -1;
  };
  g.Start();
  ASSERT_TRUE(g.Finished(20000));
  g.ExpectSameScore();
  // Past the answer (whose name's last byte the guest drops unread).
  ASSERT_GT(toGuest.size(), 28);
  EXPECT_FALSE(toGuest.mid(28).contains(kLinkEscape));

  ProxiedGame cut(8, false);
  cut.proxy->cutAt = [&](bool toHost, const QByteArray& chunk, qint64) -> qint64 {
    return toHost && chunk.contains("h") && cut.proxy->cuts == 0 ? 0 : -1;
  };
  cut.Start();
  ASSERT_TRUE(SpinUntil([&] { return cut.host.lost && cut.guest.lost; }, 3000));
  EXPECT_EQ(cut.host.awayReports + cut.guest.awayReports, 0);
}

// A caller while the host waits for its guest must bring this game's token:
// a stranger's resume is answered "no such game", silence and floods are
// hung up on, and the guest still comes back after them.
TEST(LanResume, StrangersCannotTakeTheGuestsPlace) {
  ProxiedGame g(9);
  g.host.link.SetTimes(Quick(6000));
  g.guest.link.SetTimes({100, 500, 6000, 1500});  // the guest calls again only after the strangers
  g.Start();
  ASSERT_TRUE(SpinUntil([&] { return g.host.game->State().dealNumber >= 1 && g.guest.game->State().dealNumber >= 1; }));
  g.proxy->CutAll();
  ASSERT_TRUE(SpinUntil([&] { return g.host.link.Away(); }));
  const quint16 port = g.host.link.ListeningPort();
  ASSERT_NE(port, 0);

  QTcpSocket wrongToken, silent, flood;
  for (QTcpSocket* s : {&wrongToken, &silent, &flood}) s->connectToHost("127.0.0.1", port);
  ASSERT_TRUE(SpinUntil([&] { return flood.state() == QAbstractSocket::ConnectedState; }));
  wrongToken.write(QByteArray::fromStdString(ResumeText("0123456789abcdef", 0)));
  flood.write(QByteArray(64 * 1024, 'z'));
  ASSERT_TRUE(SpinUntil([&] { return wrongToken.bytesAvailable() >= 2; }));
  EXPECT_EQ(wrongToken.readAll(), QByteArray::fromStdString(NoGameText()));
  ASSERT_TRUE(SpinUntil([&] {
    return flood.state() == QAbstractSocket::UnconnectedState && silent.state() == QAbstractSocket::UnconnectedState;
  }));
  EXPECT_FALSE(g.host.lost);
  ASSERT_TRUE(g.Finished(20000));
  g.ExpectSameScore();
}

// Two quarlo-engine processes: the output of each is its deals and its
// final result; the two results must be each other's negative.
int Result(QProcess& p) {
  const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  return lines.isEmpty() ? 9999 : lines.last().section(' ', 1).toInt();
}

struct ToolPair {
  QProcess host, guest;
  quint16 port = 0;

  bool StartHost(const QStringList& extra) {
    host.start(QUARLO_ENGINE_BIN, QStringList{"lan", "host", "--port", "0", "--name", "Hal"} + extra);
    if (!host.waitForReadyRead(5000)) return false;
    const auto m = QRegularExpression("listening on port (\\d+)").match(QString::fromUtf8(host.readLine()));
    port = m.hasMatch() ? static_cast<quint16>(m.captured(1).toUInt()) : 0;
    return port != 0;
  }
  void Join(quint16 to, const QStringList& extra) {
    guest.start(QUARLO_ENGINE_BIN, QStringList{"lan", "join", QString("127.0.0.1:%1").arg(to), "--name", "Gus"} + extra);
  }
  bool Done(int ms) {
    return SpinUntil([&] { return host.state() == QProcess::NotRunning && guest.state() == QProcess::NotRunning; }, ms);
  }
  ~ToolPair() {
    for (QProcess* p : {&host, &guest}) {
      if (p->state() == QProcess::NotRunning) continue;
      ::kill(static_cast<pid_t>(p->processId()), SIGCONT);
      p->kill();
      p->waitForFinished(3000);
    }
  }
};

TEST(LanTool, PlayersCutOnceOrTwiceAtRandomPointsFinishWithTheSameScore) {
  std::mt19937 random(std::random_device{}());
  for (int times : {1, 2}) {
    const unsigned seed = random();
    SCOPED_TRACE("cuts " + std::to_string(times) + ", seed " + std::to_string(seed));
    std::mt19937 points(seed);
    ToolPair t;
    ASSERT_TRUE(t.StartHost({"--pace", "2"}));
    test::CuttingProxy proxy(t.port);
    // Past the hello and its answer; the first deal may be cut in two.
    qint64 next = std::uniform_int_distribution<qint64>(100, 600)(points);
    proxy.cutAt = [&](bool, const QByteArray& chunk, qint64 forwarded) -> qint64 {
      if (proxy.cuts >= times || forwarded + chunk.size() < next) return -1;
      const qint64 keep = next - forwarded;
      next += std::uniform_int_distribution<qint64>(60, 400)(points);
      return keep;
    };
    t.Join(proxy.Port(), {"--pace", "2"});
    ASSERT_TRUE(t.Done(60000));
    EXPECT_EQ(proxy.cuts, times);
    EXPECT_EQ(t.host.exitCode(), 0) << t.host.readAllStandardError().toStdString();
    EXPECT_EQ(t.guest.exitCode(), 0) << t.guest.readAllStandardError().toStdString();
    EXPECT_EQ(Result(t.host), -Result(t.guest));
  }
}

TEST(LanTool, AGuestStoppedForAWhileFinishesTheGameAndOneStoppedForGoodIsGivenUp) {
  const QStringList quick = {"--pace", "3", "--keepalive", "100", "--silence", "500", "--grace", "5000"};
  {
    ToolPair t;
    ASSERT_TRUE(t.StartHost(quick));
    t.Join(t.port, quick);
    ASSERT_TRUE(t.guest.waitForReadyRead(5000));  // "playing against Hal"
    SpinUntil([] { return false; }, 200);
    ::kill(static_cast<pid_t>(t.guest.processId()), SIGSTOP);
    SpinUntil([] { return false; }, 1500);  // well past the silence, within the grace
    ::kill(static_cast<pid_t>(t.guest.processId()), SIGCONT);
    ASSERT_TRUE(t.Done(30000));
    EXPECT_EQ(t.host.exitCode(), 0) << t.host.readAllStandardError().toStdString();
    EXPECT_EQ(t.guest.exitCode(), 0) << t.guest.readAllStandardError().toStdString();
    EXPECT_EQ(Result(t.host), -Result(t.guest));
  }
  {
    ToolPair t;
    ASSERT_TRUE(t.StartHost(quick));
    t.Join(t.port, quick);
    ASSERT_TRUE(t.guest.waitForReadyRead(5000));
    ::kill(static_cast<pid_t>(t.guest.processId()), SIGSTOP);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(SpinUntil([&] { return t.host.state() == QProcess::NotRunning; }, 10000));
    EXPECT_LE(clock.elapsed(), 7000);  // silence + grace, and slack
    EXPECT_EQ(t.host.exitCode(), 1);
    EXPECT_TRUE(t.host.readAllStandardError().contains("left"));
  }
}

}  // namespace
}  // namespace quarlo
