// How far a linked peer or the relay may run ahead of the table: a few
// steps, never hundreds. Beyond this many steps waiting to be shown (or held
// while the table opens), what arrives is flood and is dropped.
#pragma once

#include <cstddef>

namespace quarlo {

inline constexpr std::size_t kMostQueuedSteps = 64;

}  // namespace quarlo
