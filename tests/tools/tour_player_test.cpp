// quarlo-engine tour as an operator runs it: two of them at one table of a
// real quarlo-server on loopback play a whole game through its relay.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <map>
#include <random>

#include "online/reply_reader.h"
#include "online/tour_requests.h"
#include "tests/net/cutting_proxy.h"
#include "tests/net/spin.h"
#include "tests/server/server_fixture.h"

namespace quarlo {
namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

class TourPlayerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "tour_player_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  }
  void SetUp() override {
    server.Start();
    for (const char* nick : {"Ann", "Bob"}) server.CreateAccount(nick, "secret1");
  }

  QProcess* Launch(const std::string& nick, const std::string& pw, int table, const QStringList& more = {}) {
    auto* p = new QProcess;
    QStringList args = {"tour", "--server", QString::fromStdString("http://127.0.0.1:" + std::to_string(server.port())),
                        "--table", QString::number(table), "--nick", QString::fromStdString(nick),
                        "--pw", QString::fromStdString(pw), "--pace", "1"};
    p->start(QUARLO_ENGINE_BIN, args + more);
    return p;
  }
  static Outcome Finish(QProcess* p) {
    Outcome r;
    if (p->state() == QProcess::NotRunning || p->waitForFinished(20000)) r.status = p->exitCode();
    r.out = p->readAllStandardOutput().toStdString();
    r.err = p->readAllStandardError().toStdString();
    delete p;
    return r;
  }
  static int Result(const std::string& out) {
    const auto at = out.find("result ");
    return at == std::string::npos ? 9999 : std::stoi(out.substr(at + 7));
  }
  // 10 x the difference of the "final score" a player printed.
  static int PlayedResult(const std::string& out) {
    const auto at = out.find("final score ");
    if (at == std::string::npos) return 9999;
    const auto colon = out.find(':', at);
    return 10 * (std::stoi(out.substr(at + 12)) - std::stoi(out.substr(colon + 1)));
  }
  TourTable Table(int n) {
    return ReadTablesReply(server.PostList("/tournament", {{"readtable10", "80"}, {"gid", "80"}}))[n];
  }

  server::testing::TestServer server;
};

TEST_F(TourPlayerTest, TwoComputersPlayWholeGamesAtOneTable) {
  // Two games in a row: the loser of the first starts the second below zero,
  // and each prints the change of its tournament score all the same.
  std::map<std::string, int> score{{"Ann", 0}, {"Bob", 0}};
  for (int game = 1; game <= 2; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    QProcess* ann = Launch("Ann", "secret1", 4);
    // Ann sits down first and takes seat 1; Bob fills the table.
    ASSERT_TRUE(ann->waitForReadyRead(10000));
    QProcess* bob = Launch("Bob", "secret1", 4);
    const Outcome b = Finish(bob);
    const Outcome a = Finish(ann);
    ASSERT_EQ(a.status, 0) << a.out << a.err;
    ASSERT_EQ(b.status, 0) << b.out << b.err;
    EXPECT_NE(a.out.find("seat 1 at table 4"), std::string::npos) << a.out;
    EXPECT_NE(b.out.find("seat 2 at table 4"), std::string::npos) << b.out;
    // The same game from both sides; what the relay recorded is the score
    // both played, and each prints the change of its own record.
    const int resultA = Result(a.out);
    EXPECT_EQ(resultA, -Result(b.out));
    EXPECT_EQ(resultA, PlayedResult(a.out));
    EXPECT_NE(resultA, 0);
    EXPECT_LE(std::abs(resultA), 80);
    for (const auto& [nick, result] : {std::pair{std::string("Ann"), resultA}, {"Bob", -resultA}}) {
      const auto standing = ReplyRecord(server.Post("/tournament", "readrating80=0&nick=" + nick));
      ASSERT_TRUE(standing);
      score[nick] += result;
      EXPECT_EQ((*standing)[1], std::to_string(score[nick])) << nick;
      EXPECT_EQ((*standing)[2], std::to_string(game)) << nick;
    }
    EXPECT_FALSE(Table(4).Taken(1)) << "the table is free again";
  }
  const auto top = ReadTourTopTenReply(server.PostList("/tournament", {{"top10s80", "0"}, {"nick", "z"}}));
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].nick, score["Ann"] >= score["Bob"] ? "Ann" : "Bob");
}

// The table list names another loopback address, where a proxy passes the
// table's port on to the relay and cuts seat 2's connection once, at a
// random point of the game: its copy dials again, the relay takes it back
// with what it missed, and both finish the same game.
TEST_F(TourPlayerTest, AGameWhoseConnectionWasCutAndRestoredIsPlayedOut) {
  server.Stop();
  server.options.relay_address = "127.0.0.2";
  server.Start();
  const int table = 5;
  test::CuttingProxy proxy(static_cast<quint16>(server.table_port(table)), QHostAddress("127.0.0.2"),
                           static_cast<quint16>(server.table_port(table)));
  ASSERT_TRUE(proxy.Listening());
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Past the connect, token and deal frames (186 bytes), into the game.
  const qint64 cut = std::uniform_int_distribution<qint64>(120, 600)(random);
  proxy.cutAt = [&](bool, const QByteArray& chunk, qint64 forwarded) -> qint64 {
    if (proxy.cuts > 0 || forwarded + chunk.size() < 186 + cut) return -1;
    return std::max<qint64>(0, 186 + cut - forwarded);
  };
  QProcess* ann = Launch("Ann", "secret1", table);
  ASSERT_TRUE(SpinUntil([&] { return ann->bytesAvailable() > 0; }, 10000));
  QProcess* bob = Launch("Bob", "secret1", table);
  ASSERT_TRUE(SpinUntil([&] { return ann->state() == QProcess::NotRunning && bob->state() == QProcess::NotRunning; },
                        40000));
  const Outcome a = Finish(ann);
  const Outcome b = Finish(bob);
  EXPECT_EQ(proxy.cuts, 1);
  ASSERT_EQ(a.status, 0) << a.out << a.err;
  ASSERT_EQ(b.status, 0) << b.out << b.err;
  EXPECT_NE((a.err + b.err).find("back at the table"), std::string::npos) << a.err << b.err;
  const int resultA = Result(a.out);
  EXPECT_EQ(resultA, -Result(b.out));
  EXPECT_EQ(resultA, PlayedResult(a.out));
}

TEST_F(TourPlayerTest, RefusalsEndWithAMessageAndNoSeatHeld) {
  struct Case {
    std::string nick, pw;
    QStringList more;
    std::string message;
  };
  const Case cases[] = {
      {"Ann", "wrong", {}, "no account Ann"},
      {"Nobody", "secret1", {}, "no account Nobody"},
      {"Ann", "secret1", {"--wait", "1"}, "no opponent came to table 6"},
  };
  for (const Case& c : cases) {
    const Outcome r = Finish(Launch(c.nick, c.pw, 6, c.more));
    EXPECT_EQ(r.status, 1) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(Table(6).Taken(1)) << c.message;
  }
}

TEST_F(TourPlayerTest, AServerThatIsOffSeatsNobody) {
  server.Stop();
  server.options.tournament_off = true;
  server.Start();
  server.CreateAccount("Cid", "secret1");
  const Outcome r = Finish(Launch("Cid", "secret1", 1));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("the tournament server is off"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace quarlo
