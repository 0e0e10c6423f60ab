#include "online/web_queue.h"

#include <QPointer>
#include <QTimer>

namespace quarlo {

WebQueue::WebQueue(WebTransport& transport, QObject* parent) : QObject(parent), transport_(transport) {}

void WebQueue::Send(std::string_view address, const ServiceRequest& request, WebCallback handler) {
  Send(ToHttpRequest(address, request), std::move(handler));
}

void WebQueue::Send(HttpRequest request, WebCallback handler) {
  Item item;
  item.isRequest = true;
  item.request = std::move(request);
  item.handler = std::move(handler);
  Add(std::move(item));
}

void WebQueue::Then(std::function<void()> step) {
  Item item;
  item.step = std::move(step);
  Add(std::move(item));
}

void WebQueue::Add(Item item) {
  if (front_) {
    front_->push_back(std::move(item));
    return;
  }
  items_.push_back(std::move(item));
  if (!busy_) {
    busy_ = true;
    emit busyChanged(true);
    // Never from inside the caller: a step always runs on a later turn.
    QTimer::singleShot(0, this, &WebQueue::RunNext);
  }
}

void WebQueue::RunNext() {
  if (running_) return;
  if (items_.empty()) {
    if (busy_) {
      busy_ = false;
      emit busyChanged(false);
    }
    return;
  }
  Item item = std::move(items_.front());
  items_.pop_front();
  // Whatever the handler or step adds runs before the items that waited.
  auto finish = [this](const std::function<void()>& body) {
    std::deque<Item> added;
    QPointer<WebQueue> alive(this);
    front_ = &added;
    body();
    if (!alive) return;  // the step closed the window that owned the line
    front_ = nullptr;
    for (auto it = added.rbegin(); it != added.rend(); ++it) items_.push_front(std::move(*it));
    running_ = false;
    RunNext();
  };
  running_ = true;
  if (!item.isRequest) {
    finish(item.step);
    return;
  }
  QPointer<WebQueue> self(this);
  transport_.Send(std::move(item.request), [self, finish, handler = std::move(item.handler)](WebResult result) {
    if (!self) return;
    finish([&] { handler(std::move(result)); });
  });
}

}  // namespace quarlo
