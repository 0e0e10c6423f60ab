// Seat 1 played from the other end of a LAN link: its steps arrive as
// messages, so nothing happens on the table's ticks.
#pragma once

#include "engine/input_source.h"

namespace quarlo {

class PeerSeatOne : public InputSource {
 public:
  void PhaseStep(Game&) override {}
};

}  // namespace quarlo
