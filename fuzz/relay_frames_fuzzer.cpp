// The 20-character frames that a tournament client sends to the relay, cut
// from the byte stream the way the relay cuts them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "server/relay_frames.h"
#include "server/tournament_records.h"

using namespace quarlo::server;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stream(reinterpret_cast<const char*>(data), size);
  for (std::size_t at = 0; at + kFrameSize <= stream.size(); at += kFrameSize) {
    const std::string_view frame = stream.substr(at, kFrameSize);
    if (const auto seat = ConnectSeat(frame)) {
      FUZZ_CHECK(*seat == 1 || *seat == 2);
      FUZZ_CHECK(ConnectSeat(MakeFrame("connect" + std::to_string(*seat), *seat)) == seat);
    }
    if (const auto results = ParseResultFrame(frame)) {
      FUZZ_CHECK(results->seat1 == -results->seat2 && results->seat1 % 10 == 0);
      FUZZ_CHECK(results->seat1 != 0 && results->seat1 <= kLargestPlayedResult && results->seat1 >= -kLargestPlayedResult);
    }
    // Whatever text a frame holds, the frame the relay makes of it is 20
    // characters with the seat digit last.
    const std::string made = MakeFrame(frame, 1);
    FUZZ_CHECK(made.size() == kFrameSize && made.back() == '1');
  }
  // The result frame also reads from a piece shorter than a whole frame.
  ParseResultFrame(stream);
  return 0;
}
