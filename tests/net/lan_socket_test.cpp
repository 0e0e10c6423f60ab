// The LAN link on real loopback sockets: the computer player hosting and
// joining over TCP, a second caller turned away, the peer's loss, no host,
// and a flood before the hello.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>

#include "net/lan_connection.h"
#include "spin.h"

namespace quarlo {
namespace {

// Creates one QCoreApplication for the whole test binary before any test runs and deletes it after
// the last one, so the sockets and signals in every test below have an application object to work
// under.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // argc and argv are static because QCoreApplication keeps referring to them for as long as it
    // lives; locals would be gone when SetUp returns.
    static int argc = 1;
    static char name[] = "net_socket_tests";
    static char* argv[] = {name, nullptr};
    app_ = new QCoreApplication(argc, argv);
  }
  void TearDown() override { delete app_; }

 private:
  QCoreApplication* app_ = nullptr;
};
// The pointer is kept only so that the registration runs during static initialization, before the
// tests start; gtest owns and later deletes the environment.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// A host link and a guest link on loopback, each recording the opponent name its handshake
// reported and whether it was told the peer was lost.
struct Ends {
  LanConnection host{LinkRole::Host, "Anna"};
  LanConnection guest{LinkRole::Guest, "Boris"};
  std::string hostSaw, guestSaw;
  bool hostLost = false, guestLost = false;

  Ends() {
    QObject::connect(&host, &LanConnection::HandshakeDone, [this](const std::string& n) { hostSaw = n; });
    QObject::connect(&guest, &LanConnection::HandshakeDone, [this](const std::string& n) { guestSaw = n; });
    QObject::connect(&host, &LanConnection::PeerLost, [this] { hostLost = true; });
    QObject::connect(&guest, &LanConnection::PeerLost, [this] { guestLost = true; });
  }
  void Join() {
    ASSERT_TRUE(host.Listen(0));
    guest.Connect("127.0.0.1", host.ListeningPort());
    // Join waits only for the guest's handshake and then expects the host's name to be set
    // already.
    ASSERT_TRUE(SpinUntil([&] { return !guestSaw.empty(); }));
    EXPECT_EQ(hostSaw, "Boris");
    EXPECT_EQ(guestSaw, "Anna");
  }
};

TEST(LanSockets, ASecondCallerIsTurnedAwayAndTheGameGoesOn) {
  Ends e;
  e.Join();
  // A second TCP caller on the host's listening port while a guest is connected must be
  // disconnected, and the pair already joined must still exchange moves in the order they were
  // sent.
  QTcpSocket intruder;
  bool closed = false;
  QObject::connect(&intruder, &QTcpSocket::disconnected, [&] { closed = true; });
  intruder.connectToHost("127.0.0.1", e.host.ListeningPort());
  EXPECT_TRUE(SpinUntil([&] { return closed; }));

  std::vector<Move> steps;
  QObject::connect(&e.guest, &LanConnection::StepReceived, [&](const Move& m) { steps.push_back(m); });
  e.host.SendMove({2, {MoveKind::Begin}});
  e.host.SendMove({2, {MoveKind::TakeUp}});
  ASSERT_TRUE(SpinUntil([&] { return steps.size() == 2; }));
  EXPECT_EQ(steps[0].kind, MoveKind::Begin);
  EXPECT_EQ(steps[1].kind, MoveKind::TakeUp);
  EXPECT_FALSE(e.hostLost || e.guestLost);
}

TEST(LanSockets, EitherSideLearnsWhenThePeerLeaves) {
  Ends e;
  e.Join();
  e.guest.Close();
  EXPECT_TRUE(SpinUntil([&] { return e.hostLost; }));
  // Closing a link reports the loss only at the other end.
  EXPECT_FALSE(e.guestLost);  // closing here reports nothing here

  Ends f;
  f.Join();
  f.host.Close();
  EXPECT_TRUE(SpinUntil([&] { return f.guestLost; }));
}

TEST(LanSockets, NobodyListening) {
  quint16 port = 0;
  {
    // The server is destroyed at the closing brace, so the port it got a moment ago has no
    // listener when the guest connects, and ConnectFailed is expected.
    QTcpServer probe;  // a port that was free a moment ago
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    port = probe.serverPort();
  }
  LanConnection guest(LinkRole::Guest, "Boris");
  bool failed = false;
  QObject::connect(&guest, &LanConnection::ConnectFailed, [&] { failed = true; });
  guest.Connect("127.0.0.1", port);
  EXPECT_TRUE(SpinUntil([&] { return failed; }));
  EXPECT_FALSE(guest.HasPeer());
}

TEST(LanSockets, AFloodBeforeTheHelloIsReadInSmallBitesAndDropped) {
  LanConnection host(LinkRole::Host, "Anna");
  ASSERT_TRUE(host.Listen(0));
  std::string name;
  QObject::connect(&host, &LanConnection::HandshakeDone, [&](const std::string& n) { name = n; });
  QTcpSocket peer;
  peer.connectToHost("127.0.0.1", host.ListeningPort());
  ASSERT_TRUE(peer.waitForConnected(3000));
  // Two megabytes of noise come before a valid hello, and the host must still find the hello
  // behind it and take the name without its padding blanks.
  const QByteArray noise(2 * 1024 * 1024, 'z');
  peer.write(noise);
  peer.write("qov8025connect1Mallory             ");
  EXPECT_TRUE(SpinUntil([&] { return !name.empty(); }, 10000));
  EXPECT_EQ(name, "Mallory");
  EXPECT_EQ(host.Link().State(), LinkState::Connected);
}

// Two computer players, each a quarlo-engine process, play a whole game over
// loopback; each deal's result is the other's mirrored.
QStringList Lines(QProcess& p) { return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts); }

// Returns the port printed on the engine's first output line, or 0 if nothing arrives within five
// seconds or the line does not match; every caller asserts against 0.
quint16 StartHost(QProcess& host, const QStringList& extra) {
  host.start(QUARLO_ENGINE_BIN, QStringList{"lan", "host", "--port", "0", "--name", "Hal"} + extra);
  if (!host.waitForReadyRead(5000)) return 0;
  const QString first = QString::fromUtf8(host.readLine());
  const auto m = QRegularExpression("listening on port (\\d+)").match(first);
  return m.hasMatch() ? static_cast<quint16>(m.captured(1).toUInt()) : 0;
}

TEST(LanTool, HostAndJoinFinishAGameAndAgreeOnEveryDeal) {
  // Normal against Normal, and the levels that decide differently on each end.
  const struct {
    const char* seed;
    const char* hostLevel;
    const char* guestLevel;
  } games[] = {{"4", "normal", "normal"}, {"9", "expert", "easy"}};
  for (const auto& game : games) {
    QProcess host, guest;
    const quint16 port = StartHost(host, {"--pace", "0", "--seed", game.seed, "--level", game.hostLevel});
    ASSERT_NE(port, 0);
    guest.start(QUARLO_ENGINE_BIN, {"lan", "join", QString("127.0.0.1:%1").arg(port), "--pace", "0", "--name", "Gus",
                                    "--level", game.guestLevel});
    // The guest gets most of the time; the host is then expected to finish within five seconds of
    // it.
    ASSERT_TRUE(guest.waitForFinished(20000));
    ASSERT_TRUE(host.waitForFinished(5000));
    EXPECT_EQ(guest.exitCode(), 0);
    EXPECT_EQ(host.exitCode(), 0);
    const QStringList h = Lines(host), g = Lines(guest);
    ASSERT_GE(h.size(), 4);
    ASSERT_EQ(h.size(), g.size());
    EXPECT_EQ(h[0], "playing against Gus");
    EXPECT_EQ(g[0], "playing against Hal");
    // Each side prints its own counts first, so for a host line "deal 3: tricks 3-2, score 20:10"
    // the guest must print "deal 3: tricks 2-3, score 10:20"; for "nobody took trump" the trick
    // groups are empty on both sides and still compare equal.
    const QRegularExpression deal("^(deal \\d+: )(tricks (\\d)-(\\d)|nobody took trump), score (\\d+):(\\d+)$");
    // The loop checks the deal lines between the first line and the last two.
    for (int i = 1; i + 2 < h.size(); ++i) {
      const auto a = deal.match(h[i]), b = deal.match(g[i]);
      ASSERT_TRUE(a.hasMatch() && b.hasMatch()) << h[i].toStdString() << " / " << g[i].toStdString();
      EXPECT_EQ(a.captured(1), b.captured(1));
      EXPECT_EQ(a.captured(3), b.captured(4));
      EXPECT_EQ(a.captured(5), b.captured(6));
      EXPECT_EQ(a.captured(6), b.captured(5));
    }
    // section(' ', 1) takes the second blank-separated field, so "result 30" on the host requires
    // "result -30" on the guest.
    const int result = h.last().section(' ', 1).toInt();
    EXPECT_EQ(g.last(), QString("result %1").arg(-result));
  }
}

TEST(LanTool, TheGuestEndsWithOneWhenTheHostIsGone) {
  QProcess host, guest;
  const quint16 port = StartHost(host, {"--pace", "40"});
  ASSERT_NE(port, 0);
  // The guest waits a second for a host that might come back.
  guest.start(QUARLO_ENGINE_BIN, {"lan", "join", QString("127.0.0.1:%1").arg(port), "--pace", "0", "--grace", "1000"});
  ASSERT_TRUE(guest.waitForReadyRead(5000));  // "playing against Hal"
  host.kill();
  host.waitForFinished(5000);
  ASSERT_TRUE(guest.waitForFinished(5000));
  EXPECT_EQ(guest.exitCode(), 1);
  EXPECT_TRUE(guest.readAllStandardError().contains("left"));

  QProcess nobody;
  // The killed host's port has no listener now, so joining it must end with exit code 1.
  nobody.start(QUARLO_ENGINE_BIN, {"lan", "join", QString("127.0.0.1:%1").arg(port)});
  ASSERT_TRUE(nobody.waitForFinished(5000));
  EXPECT_EQ(nobody.exitCode(), 1);
}

}  // namespace
}  // namespace quarlo
