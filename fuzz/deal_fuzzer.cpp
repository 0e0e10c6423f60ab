// The deal frame that a LAN peer or the tournament relay sends: any bytes
// either read as a pack of 24 distinct cards or are refused, and a pack that
// reads is written back as the same frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/deal.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view frame(reinterpret_cast<const char*>(data), size);
  const auto pack = quarlo::ParseDealMessage(frame);
  if (!pack) return 0;
  for (int k = 1; k <= 24; ++k) FUZZ_CHECK(quarlo::IsValidCard(pack->cards[k]));
  FUZZ_CHECK(quarlo::DealMessage(*pack) == frame);
  const auto again = quarlo::ParseDealMessage(quarlo::DealMessage(*pack));
  FUZZ_CHECK(again && again->cards == pack->cards && again->strengths == pack->strengths);
  return 0;
}
