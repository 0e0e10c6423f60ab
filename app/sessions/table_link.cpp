/*
 * Buffers table inputs and side events while holding and replays them in order on Open. Both kinds
 * share one bound, counted together with the table's pending inputs, and a single closing callback
 * runs after the replay.
 */
#include "app/sessions/table_link.h"

#include <utility>

#include "net/flood_limit.h"

namespace quarlo {

void TableLink::Hold() {
  holding_ = true;
  held_.clear();
  last_ = nullptr;
}

void TableLink::Open() {
  holding_ = false;
  std::vector<std::function<void()>> held;
  held.swap(held_);
  for (auto& event : held) event();
  // Skipped when a replayed event called Hold, which also dropped this callback.
  if (!holding_ && last_) std::exchange(last_, nullptr)();
}

bool TableLink::Full() const { return held_.size() + table_->PendingInputs() >= kMostQueuedSteps; }

void TableLink::ToTable(std::function<void()> input) {
  if (Full()) return;
  if (holding_)
    held_.push_back(std::move(input));
  else
    input();
}

void TableLink::Beside(std::function<void()> event) {
  if (!holding_) return event();
  if (!Full()) held_.push_back(std::move(event));
}

void TableLink::WhenOpen(std::function<void()> then) {
  if (!holding_) return then();
  last_ = std::move(then);
}

}  // namespace quarlo
