// One request at a time for a window. What the player asks for while a reply
// is awaited waits its turn and runs when the reply is in, so a quick second
// click neither overlaps the first nor gets lost, and the window keeps
// painting all the while.
#pragma once

#include <QObject>

#include <deque>
#include <functional>

namespace quarlo {

class ReadQueue : public QObject {
 public:
  // A step sends its request and calls `next` once its reply has been used.
  using Step = std::function<void(std::function<void()> next)>;

  explicit ReadQueue(QObject* parent = nullptr) : QObject(parent) {}

  // Runs the step now when nothing is awaited, otherwise after the steps
  // before it.
  void Run(Step step);
  bool Busy() const { return busy_; }
  std::size_t Waiting() const { return waiting_.size(); }

 private:
  void Next();

  std::deque<Step> waiting_;
  bool busy_ = false;
};

}  // namespace quarlo
