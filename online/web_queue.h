// One window's requests in a line: each goes out when the one before it has
// been answered, and the player's own actions (a button pressed while a
// reply is awaited) wait in the same line, so they act on what the replies
// have set and never on a half-read state. The window keeps painting
// meanwhile; nothing here waits.
//
// A reply handler may add requests; those run next, before anything that
// was already waiting, so a chain of reads stays together. When the queue
// is destroyed with a request out, the late reply is dropped unseen.
#pragma once

#include <QObject>

#include <deque>
#include <functional>

#include "online/service_requests.h"
#include "online/web_request.h"

namespace quarlo {

class WebQueue : public QObject {
  Q_OBJECT
 public:
  WebQueue(WebTransport& transport, QObject* parent = nullptr);

  // A service request or a plain web request, answered to `handler`.
  void Send(std::string_view address, const ServiceRequest& request, WebCallback handler);
  void Send(HttpRequest request, WebCallback handler);
  // A step of the window's own, run when everything before it is done.
  void Then(std::function<void()> step);

  bool Busy() const { return busy_; }

 signals:
  // True while a request is out or steps wait; false once the line is empty.
  void busyChanged(bool busy);

 private:
  struct Item {
    bool isRequest = false;
    HttpRequest request;
    WebCallback handler;
    std::function<void()> step;
  };
  void Add(Item item);
  void RunNext();

  WebTransport& transport_;
  std::deque<Item> items_;
  // Items added while a handler or step runs go ahead of the waiting ones,
  // in the order they were added.
  std::deque<Item>* front_ = nullptr;
  bool busy_ = false;
  bool running_ = false;
};

}  // namespace quarlo
