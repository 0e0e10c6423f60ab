// What a linked peer or the relay sends towards the table, in one bounded
// queue. While the table opens, everything is held in the order it came;
// once open, steps and deals go to the table's own input queue and the rest
// happens at once. Beyond kMostQueuedSteps waiting (held, or queued on the
// table), what arrives is flood and is dropped.
#pragma once

#include <functional>
#include <vector>

#include "table/game_table.h"

namespace quarlo {

class TableLink {
 public:
  explicit TableLink(GameTable* table) : table_(table) {}

  // Holds what arrives until Open; what was held before is forgotten.
  void Hold();
  // Runs what was held, in order; from now on nothing is held.
  void Open();
  bool Opened() const { return !holding_; }

  // An input for the table (a step, a deal): dropped when too many wait.
  void ToTable(std::function<void()> input);
  // Anything else that keeps its place behind the inputs (a chat line).
  void Beside(std::function<void()> event);
  // Runs `then` once what is held has run, at once when open: the one
  // thing that must come last (the link closed) and is never dropped.
  void WhenOpen(std::function<void()> then);

 private:
  bool Full() const;

  GameTable* table_;
  bool holding_ = true;
  std::vector<std::function<void()>> held_;
  std::function<void()> last_;
};

}  // namespace quarlo
