// Fuzz target for the tournament frames a player reads: bytes from the relay,
// cut into reads at points the input chooses, go through the real reader and
// a seat's link. Besides crashes it checks what must always hold: the reader
// never holds a whole deal's worth of bytes, and every step or deal it reads,
// written out again, reads back as the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/tour_link.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t chunk = 1 + data[0] % 97;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  quarlo::TourReader reader;
  quarlo::TourLink link(1 + data[0] % 2);
  link.ConnectionUp();
  for (std::size_t at = 0; at < bytes.size(); at += chunk) {
    const std::string_view read = bytes.substr(at, chunk);
    for (const quarlo::TourMessage& m : reader.Read(read)) {
      if (m.kind == quarlo::TourKind::Move) {
        const auto text = quarlo::TourMoveText(m.move);
        Check(text.has_value());
        const auto back = quarlo::ParseTourFrame(quarlo::TourFrame(*text, 2));
        Check(back && back->kind == m.kind && back->move == m.move);
        Check(m.move.place >= 0 && m.move.place <= 6);
      } else if (m.kind == quarlo::TourKind::Deal) {
        const auto back = quarlo::ParseTourFrame(quarlo::DealMessage(m.pack));
        Check(back && quarlo::DealMessage(back->pack) == quarlo::DealMessage(m.pack));
      } else if (m.kind == quarlo::TourKind::Chat) {
        Check(m.text.size() <= 18 && m.text.find('#') == std::string::npos);
      }
    }
    Check(reader.Pending() < quarlo::kTourDealLength);
    link.Read(read);
  }
  return 0;
}
