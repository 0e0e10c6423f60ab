// quarlo-online against a real quarlo-server on loopback: every command, its
// output and its exit status, through the Qt transport the game uses.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "online/online_session.h"
#include "online/qt_web_transport.h"
#include "online/remembered_account.h"
#include "tests/server/server_fixture.h"
#include "tools/quarlo-online/online_commands.h"

namespace quarlo {
namespace {

// What one in-process run of the tool leaves behind: its exit status and everything it wrote to
// standard output and standard error.
struct Outcome {
  int status;
  std::string out, err;
};

// Each test starts its own loopback server in SetUp. Commands run inside this process and reach
// that server through the same Qt transport the game uses; port names where they go.
class OnlineToolTest : public ::testing::Test {
 protected:
  // Qt event loops need a single QCoreApplication for the whole process. argc and argv are static
  // because Qt keeps referring to them while the application lives, and the guard stops later
  // suites from creating a second one.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "online_tool_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  }
  void SetUp() override { server.Start(); }

  // Turns the transport's callback into a blocking call. A local event loop spins until the reply
  // arrives and the callback quits it, so result is filled before it is returned.
  WebResult Fetch(const HttpRequest& request) {
    WebResult result;
    QEventLoop loop;
    transport.Send(request, [&](WebResult r) {
      result = std::move(r);
      loop.quit();
    });
    loop.exec();
    return result;
  }

  // port must already hold the server's port, which is why every test sets it first. The
  // deployment is built for that loopback address, and every fetch goes through Fetch above.
  Outcome Command(std::vector<std::string> args) {
    const online_tool::Fetch fetch = [this](const HttpRequest& request) { return Fetch(request); };
    std::ostringstream out, err;
    const Deployment deployment = DeploymentForServer("http://127.0.0.1:" + std::to_string(port));
    const int status = online_tool::RunCommand(fetch, deployment, args, out, err);
    return {status, out.str(), err.str()};
  }

  server::testing::TestServer server;
  QtWebTransport transport;
  int port = 0;
};

// The deployment the tool writes for a server names the menu's pages, and the
// server, with the pages laid out as `make run` and `make server` lay them
// out, answers every one of them.
TEST_F(OnlineToolTest, DeploymentNamesThePagesTheServerServes) {
  port = server.port();
  // Runs the site script on the server's data folder, quoting both paths so that spaces in them
  // survive the shell.
  const std::string layOut = std::string("'") + QUARLO_SOURCE_DIR + "/tools/site-pages.sh' '" + server.options.data_dir + "'";
  ASSERT_EQ(std::system(layOut.c_str()), 0) << layOut;
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  // The tool prints a deployment for the base address, and ParseDeployment must be able to read
  // that text back.
  const Outcome run = Command({"deployment", base});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::optional<Deployment> d = ParseDeployment(run.out);
  ASSERT_TRUE(d) << run.out;
  struct Page {
    std::string address, mark;
  };
  // Each page address is paired with a piece of text that only that page carries; the loop below
  // looks for it in the body.
  const Page pages[] = {
      {HandbookAddress(d->help, "en"), "<title>Quarlo handbook"},
      {HandbookAddress(d->help, "ru"), "<html lang=\"ru\">"},
      {base + "/pages/help/handbook.css", "{"},
      {d->gamesPage, "<h1>Our games</h1>"},
      {d->downloadPage, "no phone version of Quarlo"},
  };
  for (const Page& page : pages) {
    const WebResult result = Fetch(DownloadRequest(page.address));
    ASSERT_TRUE(result.ok) << page.address << ": " << result.reason;
    EXPECT_NE(result.body.find(page.mark), std::string::npos) << page.address;
  }
  // Nothing but the pages: not a missing one, nothing beside the folder.
  EXPECT_FALSE(Fetch(DownloadRequest(base + "/pages/help/xx/index.html")).ok);
  // Three ways up out of the pages folder: plain, percent-encoded and nested dot-dot. Each must
  // give a 404 rather than the news page one level up.
  for (const char* path : {"/pages/../news.html", "/pages/%2E%2E/news.html", "/pages/help/../../news.html"}) {
    const auto reply = server.Get(path);
    ASSERT_TRUE(reply) << path;
    EXPECT_EQ(reply->status, 404) << path;
  }
}

TEST_F(OnlineToolTest, CreateSignInAndCard) {
  port = server.port();
  // The city is given in Cyrillic so that the sign-in below can check it comes back intact.
  Outcome run = Command({"account", "create", "Anna", "secret1", "Москва", "anna@mail.org", "--country", "1-015", "--sex", "W"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("successfully created"), std::string::npos) << run.out;

  // This nick differs from the first only in letter case, and it is still refused as the same
  // nick.
  run = Command({"account", "create", "anna", "other12", "Paris", "x@y.org"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("same Nick"), std::string::npos) << run.err;

  run = Command({"account", "create", "A", "secret1", "Paris", "x@y.org"});  // one-character nick
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("invalid nick"), std::string::npos) << run.err;

  run = Command({"account", "signin", "Anna", "secret1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Москва"), std::string::npos) << run.out;  // Cyrillic both ways
  // The card shows the country code followed by its country name.
  EXPECT_NE(run.out.find("1-015 France"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("rated games:  0"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("place:"), std::string::npos) << run.out;

  // With --remember the tool also writes the remembered-account file into the given folder, which
  // is read back here.
  run = Command({"account", "signin", "Anna", "secret1", "--remember", server.dir().string()});
  EXPECT_EQ(run.status, 0) << run.err;
  const auto remembered = LoadRememberedAccount(server.dir());
  ASSERT_TRUE(remembered);
  EXPECT_EQ(remembered->pw, "secret1");

  run = Command({"account", "signin", "Anna", "wrong12"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Login failed!"), std::string::npos);

  run = Command({"account", "card", "Anna"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("youtube:"), std::string::npos) << run.out;
  EXPECT_EQ(Command({"account", "card", "Nobody"}).status, 1);
}

TEST_F(OnlineToolTest, SubmitThenTopTenAndStatistics) {
  port = server.port();
  // The first score on an empty board takes place 1. A score with a letter in it and the country
  // code 9-001 are both refused with status 1.
  Outcome run = Command({"submit", "Bob", "Oslo", "1-035", "140"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "place 1\n");
  EXPECT_EQ(Command({"submit", "Bob", "Oslo", "1-035", "12x"}).status, 1);
  EXPECT_EQ(Command({"submit", "Bob", "Oslo", "9-001", "10"}).status, 1);

  run = Command({"top10"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("WINDOWS. SCORE. GAMES IN CYCLE"), std::string::npos);
  EXPECT_NE(run.out.find("Bob"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Number of games 1"), std::string::npos) << run.out;

  // "account" selects a different table, so the score submitted above does not appear in it. An
  // unknown table name such as "chess" is an error.
  run = Command({"top10", "account"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find("Bob"), std::string::npos) << "another table";
  EXPECT_EQ(Command({"top10", "rating"}).status, 0);
  EXPECT_EQ(Command({"top10", "chess"}).status, 1);

  run = Command({"stats"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Number of starts"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Games played Online"), std::string::npos) << run.out;
}

TEST_F(OnlineToolTest, DirectoryAndPausedTopTen) {
  // Options are read when the server starts, so it is stopped and started again to switch the
  // ranking pause on.
  server.Stop();
  server.options.pause_ranking = true;
  server.Start();
  port = server.port();
  Outcome run = Command({"directory"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("http://127.0.0.1:" + std::to_string(port) + "/ranking"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("top ten:      paused"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("chat:         open"), std::string::npos) << run.out;

  // While the ranking is paused, top10 fails with a reason instead of printing a table.
  run = Command({"top10"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("temporarily unavailable"), std::string::npos) << run.err;
}

TEST_F(OnlineToolTest, StoppedServerFailsEveryCommandQuicklyWithAReason) {
  // The port is taken while the server is still up, so after Stop the commands go to an address
  // where nothing listens.
  port = server.port();
  server.Stop();
  QElapsedTimer clock;
  clock.start();
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"directory"}, {"account", "signin", "Anna", "secret1"}, {"top10"}, {"stats"},
           {"submit", "Bob", "Oslo", "1-035", "10"}}) {
    const Outcome run = Command(args);
    EXPECT_EQ(run.status, 1) << args[0];
    EXPECT_FALSE(run.err.empty()) << args[0];
    EXPECT_TRUE(run.out.empty()) << args[0] << ": " << run.out;
  }
  // All five failures together must finish within three seconds, so none of them may wait out a
  // long timeout.
  EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(OnlineToolTest, RememberedAccountSignsInAtStartUp) {
  port = server.port();
  ASSERT_EQ(Command({"account", "create", "Carl", "ab-d12", "Oslo", "c@d.no"}).status, 0);
  const std::filesystem::path folder = server.dir();
  std::string account = "http://127.0.0.1:" + std::to_string(port) + "/account";
  // Returns an empty optional when SignInAtStartUp sends no request. Otherwise it holds the
  // signed-in user, or an empty user when the sign-in fails.
  auto signIn = [&](WebTransport& with) {
    std::optional<AccountUser> user;
    QEventLoop loop;
    bool done = false;
    if (!SignInAtStartUp(with, account, folder, [&](std::optional<AccountUser> u) {
          user = std::move(u);
          done = true;
          loop.quit();
        }))
      return std::optional<std::optional<AccountUser>>();
    // The callback may already have run inside SignInAtStartUp. Quitting a loop that has not
    // started does not stop a later exec, so the flag skips the wait.
    if (!done) loop.exec();
    return std::optional<std::optional<AccountUser>>(user);
  };
  EXPECT_FALSE(signIn(transport)) << "no file, no request";

  // "#" in a remembered password goes out as "-".
  ASSERT_TRUE(SaveRememberedAccount(folder, {"Carl", "ab#d12"}));
  // The stored "ab#d12" only matches the created password "ab-d12" after that replacement, so a
  // successful sign-in proves the replacement happened.
  auto result = signIn(transport);
  ASSERT_TRUE(result && *result);
  EXPECT_EQ((*result)->nick, "Carl");
  EXPECT_EQ((*result)->city, "Oslo");

  // A wrong password still sends a request, so the outer optional is set while the inner one is
  // empty.
  ASSERT_TRUE(SaveRememberedAccount(folder, {"Carl", "wrong1"}));
  result = signIn(transport);
  ASSERT_TRUE(result);
  EXPECT_FALSE(*result) << "refused";

  ASSERT_TRUE(SaveRememberedAccount(folder, {"Carl", "ab-d12"}));
  account = "http://127.0.0.1:1/account";  // nobody listens there
  result = signIn(transport);
  ASSERT_TRUE(result);
  EXPECT_FALSE(*result) << "no server";
}

TEST_F(OnlineToolTest, SessionResolvesTheDirectoryThenSignsTheRememberedAccountIn) {
  port = server.port();
  ASSERT_EQ(Command({"account", "create", "Dora", "pass12", "Riga", "d@e.lv"}).status, 0);
  // The deployment file in the program folder names the server. The remembered account is saved in
  // its parent folder, server.dir().
  const std::filesystem::path programDir = server.dir() / "Quarlo";
  std::filesystem::create_directories(programDir);
  std::ofstream(programDir / kDeploymentFileName) << "server=http://127.0.0.1:" << port << "\n";
  ASSERT_TRUE(SaveRememberedAccount(server.dir(), {"Dora", "pass12"}));

  OnlineSession session(programDir, Settings{});
  EXPECT_EQ(session.State(), AccountState::NoAccount);
  QEventLoop loop;
  QObject::connect(&session, &OnlineSession::accountChanged, &loop, &QEventLoop::quit);
  // The timer ends the wait after five seconds if accountChanged never arrives, so a failure shows
  // up in the asserts instead of as a hang.
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  session.Start();
  EXPECT_FALSE(session.ServicesResolved()) << "Start does not wait";
  loop.exec();
  // By the time accountChanged fires, the directory has been read and the remembered account
  // signed in, bringing back the city given at creation.
  EXPECT_TRUE(session.ServicesResolved());
  EXPECT_EQ(session.Services().ranking, "http://127.0.0.1:" + std::to_string(port) + "/ranking");
  EXPECT_EQ(session.State(), AccountState::SignedIn);
  ASSERT_TRUE(session.User());
  EXPECT_EQ(session.User()->city, "Riga");
}

TEST_F(OnlineToolTest, PhotoUploadNeedsThePasswordAndDownloadsBack) {
  port = server.port();
  ASSERT_EQ(Command({"account", "create", "Emil", "pass12", "Bern", "e@f.ch"}).status, 0);
  const std::string avatars = DeploymentForServer("http://127.0.0.1:" + std::to_string(port)).avatars;
  const std::string jpeg = server::testing::MakeJpeg(32, 24);

  // With a wrong password the upload still gets an HTTP reply, but ReplyDone reads it as not done,
  // and no photo is stored.
  WebResult result = Fetch(PhotoUploadRequest(avatars, "Emil", "wrong1", jpeg));
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_FALSE(ReplyDone(result.body));
  EXPECT_FALSE(Fetch(DownloadRequest(PhotoAddress(avatars, "Emil"))).ok) << "no photo yet";

  result = Fetch(PhotoUploadRequest(avatars, "Emil", "pass12", jpeg));
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_TRUE(ReplyDone(result.body)) << result.body;
  // The downloaded photo must match the uploaded JPEG byte for byte.
  result = Fetch(DownloadRequest(PhotoAddress(avatars, "Emil")));
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(result.body, jpeg);
}

}  // namespace
}  // namespace quarlo
