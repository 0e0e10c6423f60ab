#include "windows/ranking/read_queue.h"

#include <QPointer>

namespace quarlo {

void ReadQueue::Run(Step step) {
  waiting_.push_back(std::move(step));
  if (!busy_) Next();
}

void ReadQueue::Next() {
  if (waiting_.empty()) {
    busy_ = false;
    return;
  }
  busy_ = true;
  Step step = std::move(waiting_.front());
  waiting_.pop_front();
  QPointer<ReadQueue> self(this);
  auto called = std::make_shared<bool>(false);
  step([self, called] {
    // A step that reports twice must not run two successors.
    if (!self || *called) return;
    *called = true;
    self->Next();
  });
}

}  // namespace quarlo
