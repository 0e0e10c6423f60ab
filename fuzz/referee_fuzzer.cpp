// Fuzz target for the relay's own copy of a tournament game: the frames two
// seats send, in any order, go through the referee (`TourReferee`) after a
// deal the input chooses. Besides crashes it checks what must always hold:
// points stay within a game's, the result is a possible one, and a frame the
// referee took was a step of the game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/tour_frames.h"
#include "net/tour_referee.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  std::uint64_t seed = 0;
  for (int i = 0; i < 8; ++i) seed = seed << 8 | data[i];
  quarlo::Rng rng(seed);
  quarlo::TourReferee referee;
  Check(referee.Deal(quarlo::Shuffle(rng)));
  // Then frames of 21 bytes: the sender's seat (by parity) and the frame.
  const std::string_view bytes(reinterpret_cast<const char*>(data + 8), size - 8);
  for (std::size_t at = 0; at + 21 <= bytes.size(); at += 21) {
    const int seat = 1 + static_cast<unsigned char>(bytes[at]) % 2;
    const std::string_view frame = bytes.substr(at + 1, quarlo::kTourFrameLength);
    if (frame.starts_with("bnext")) {
      if (seat == 1 && referee.MayDealNext()) Check(referee.Deal(quarlo::Shuffle(rng)));
      continue;
    }
    const auto verdict = referee.Step(seat, frame);
    if (verdict == quarlo::TourReferee::Verdict::Taken) {
      const auto message = quarlo::ParseTourFrame(frame);
      Check(message && message->kind == quarlo::TourKind::Move);
    }
    const auto& points = referee.Points();
    Check(points[1] >= 0 && points[2] >= 0 && points[1] <= 8 && points[2] <= 8);
    if (referee.Over()) {
      const int result = referee.Seat1Result();
      Check(result != 0 && result % 10 == 0 && result >= -80 && result <= 80);
    }
  }
  return 0;
}
