// The bytes the program puts on the wire, seen by a small recording HTTP
// server, and the limits that keep a request from waiting for ever.
#include "online/qt_web_transport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <thread>

#include "online/service_requests.h"

namespace quarlo {
namespace {

// What the server saw of the last recorded request, copied under the mutex.
struct Recorded {
  std::string method, path, body, userAgent, contentType;
};

// Serves loopback on a free port from its own thread; the handlers run there while the test reads
// on the main thread, hence the mutex around last_ and reply_.
class RecordingServer {
 public:
  RecordingServer() {
    // One handler shared by the POST catch-all and the GET catch-all, storing the request and
    // answering with the current reply text.
    auto record = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      last_ = {req.method, req.path, req.body, req.get_header_value("User-Agent"),
               req.get_header_value("Content-Type")};
      res.set_content(reply_, "text/html");
    };
    server_.Post(".*", record);
    // cpp-httplib matches handlers in the order they are registered, so /slow and /missing come
    // before the GET catch-all registered after them.
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Waits up to 40 x 50 ms = 2 s before answering, and stops early once the destructor sets
      // stopping_, so teardown need not wait the full 2 s.
      for (int i = 0; i < 40 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      res.set_content("late", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server_.Get(".*", record);
    // bind_to_any_port picks the port; listen_after_bind blocks, so it runs on thread_, and the
    // constructor spins until the server runs so the first request cannot arrive before it
    // listens.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ~RecordingServer() {
    // Set before stop() so a /slow handler still sleeping leaves its loop and join() returns
    // promptly.
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  Recorded last() {
    std::lock_guard lock(mutex_);
    return last_;
  }
  void Reply(std::string text) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(text);
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  Recorded last_;
  // Answer given until Reply() changes it.
  std::string reply_ = "$57$";
  std::atomic<bool> stopping_{false};
  int port_ = 0;
};

// Runs the event loop until the request's callback arrives (or 8 seconds).
WebResult Await(WebTransport& transport, HttpRequest request) {
  // The callback writes result and arrived by reference and quits the loop; the 8 s single shot
  // caps the wait if no callback ever comes.
  WebResult result;
  bool arrived = false;
  QEventLoop loop;
  transport.Send(std::move(request), [&](WebResult r) {
    result = std::move(r);
    arrived = true;
    loop.quit();
  });
  QTimer::singleShot(8000, &loop, &QEventLoop::quit);
  // Skips exec() when the callback already ran inside Send, where the quit() would have come
  // before the loop started and the loop would only end after the full 8 s.
  if (!arrived) loop.exec();
  EXPECT_TRUE(arrived) << "no callback";
  return result;
}

class WebTransportTest : public ::testing::Test {
 protected:
  // Created once and left for later suites; when the shared Qt environment already made a
  // QApplication, instance() is set and nothing is created.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "web_transport_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  }
  RecordingServer server;
  QtWebTransport transport;
};

TEST_F(WebTransportTest, EachKindOfRequestOnTheWire) {
  // A form post: bytes as built, Cyrillic as one Windows-1251 byte each.
  server.Reply("ok");
  WebResult result = Await(transport, ToHttpRequest(server.Url("/account"),
                                                     NeighbourhoodRequest(80, "Anna", "\xCC\xEE\xF1\xEA\xE2\xE0")));
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(result.body, "ok");
  Recorded seen = server.last();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.path, "/account");
  EXPECT_EQ(seen.body, "gid=80&nick=Anna&city=\xCC\xEE\xF1\xEA\xE2\xE0");
  EXPECT_EQ(seen.userAgent, "QovSpecAccess");
  EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");

  // A field list: percent-encoded.
  server.Reply("$Paris France 1-015 W a@b.org 01.02.2024 xxx xxx xxx 0 0 0$");
  // The password's '&' and space are percent-encoded, so "a&b c" cannot split into extra form
  // fields.
  result = Await(transport, ToHttpRequest(server.Url("/account"), ReadAccountRequest("Anna", "a&b c")));
  ASSERT_TRUE(result.ok) << result.reason;
  seen = server.last();
  EXPECT_EQ(seen.body, "nick=Anna&pw=a%26b%20c&label0=0");
  EXPECT_EQ(seen.userAgent, "QovSpecAccess");
  EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
  EXPECT_TRUE(ReadAccountReply(result.body, "Anna", "a&b c"));

  // A download: a GET without the mark.
  server.Reply("WTGamesPause#");
  result = Await(transport, DownloadRequest(server.Url("/directory.txt")));
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_EQ(result.body, "WTGamesPause#");
  seen = server.last();
  EXPECT_EQ(seen.method, "GET");
  // Only form requests carry the QovSpecAccess user agent.
  EXPECT_NE(seen.userAgent, "QovSpecAccess");
}

TEST_F(WebTransportTest, FailuresCarryAReason) {
  WebResult result = Await(transport, DownloadRequest(server.Url("/missing")));
  EXPECT_FALSE(result.ok);
  // An HTTP error status still produces a callback, with the status code in the reason text.
  EXPECT_NE(result.reason.find("404"), std::string::npos) << result.reason;

  // A string that is not a URL fails with a reason rather than staying silent.
  result = Await(transport, DownloadRequest("not an address"));
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.reason.empty());

  // Nobody listens on port 1 of loopback: refused at once.
  result = Await(transport, DownloadRequest("http://127.0.0.1:1/x"));
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.reason.empty());
}

TEST_F(WebTransportTest, SilentReplyEndsAtTheReadTimeoutWhileTheLoopRuns) {
  HttpRequest request = DownloadRequest(server.Url("/slow"));
  // 300 ms against the /slow handler's 2 s: an elapsed time under 1500 ms shows the read timeout
  // ended the request.
  request.readTimeoutMs = 300;
  int ticks = 0;
  QTimer ticker;
  // Counts event loop turns every 20 ms while Await waits; more than 5 ticks means the wait did
  // not block the thread.
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(20);
  QElapsedTimer clock;
  clock.start();
  const WebResult result = Await(transport, request);
  EXPECT_FALSE(result.ok);
  EXPECT_LT(clock.elapsed(), 1500);
  EXPECT_GT(ticks, 5);  // the event loop kept turning: a window would repaint
}

TEST_F(WebTransportTest, SendNeverCallsBackFromInsideItself) {
  bool called = false;
  // The bad URL fails at once, yet the callback must wait for the event loop: called stays false
  // right after Send and turns true within the 50 ms loop.
  transport.Send(DownloadRequest("bad"), [&](WebResult) { called = true; });
  EXPECT_FALSE(called);
  QEventLoop loop;
  QTimer::singleShot(50, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace quarlo
