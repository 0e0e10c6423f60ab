// The request line of a window: one request out at a time, the player's own
// steps waiting behind the replies before them, chained reads kept together,
// and a late reply to a closed window dropped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "online/web_queue.h"

namespace quarlo {
namespace {

// Answers each request when the test says so, in the order sent.
class HeldTransport : public WebTransport {
 public:
  void Send(HttpRequest request, WebCallback done) override {
    sent.push_back(request.url);
    held.push_back(std::move(done));
  }
  void AnswerFirst(const std::string& body) {
    WebCallback done = std::move(held.front());
    held.erase(held.begin());
    done({true, body, {}});
  }
  std::vector<std::string> sent;
  std::vector<WebCallback> held;
};

void Spin() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

class WebQueueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "web_queue_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  }
};

TEST_F(WebQueueTest, StepsWaitForRepliesAndChainedReadsGoFirst) {
  HeldTransport transport;
  WebQueue queue(transport);
  std::vector<std::string> order;
  queue.Send(DownloadRequest("http://h/a"), [&](WebResult r) {
    order.push_back("a:" + r.body);
    queue.Send(DownloadRequest("http://h/a2"), [&](WebResult r2) { order.push_back("a2:" + r2.body); });
  });
  queue.Then([&] { order.push_back("click"); });  // pressed while "a" is out
  Spin();
  ASSERT_EQ(transport.sent, (std::vector<std::string>{"http://h/a"}));  // one at a time
  EXPECT_TRUE(queue.Busy());
  EXPECT_TRUE(order.empty());

  transport.AnswerFirst("1");
  Spin();
  ASSERT_EQ(transport.sent.size(), 2u);
  EXPECT_EQ(transport.sent[1], "http://h/a2");  // the chained read, before the click
  EXPECT_EQ(order, (std::vector<std::string>{"a:1"}));
  transport.AnswerFirst("2");
  Spin();
  EXPECT_EQ(order, (std::vector<std::string>{"a:1", "a2:2", "click"}));
  EXPECT_FALSE(queue.Busy());
}

TEST_F(WebQueueTest, ALateReplyToAClosedWindowIsDropped) {
  HeldTransport transport;
  bool handled = false;
  auto queue = std::make_unique<WebQueue>(transport);
  queue->Send(DownloadRequest("http://h/a"), [&](WebResult) { handled = true; });
  Spin();
  ASSERT_EQ(transport.held.size(), 1u);
  queue.reset();
  transport.AnswerFirst("late");
  EXPECT_FALSE(handled);
}

}  // namespace
}  // namespace quarlo
