// Fuzz target for the tournament frames a player reads: bytes from the relay,
// cut into reads at points the input chooses, go through the real reader and
// a seat's link; every 20 bytes are also read as a returning copy's resume
// frame, as the relay reads it. Besides crashes it checks what must always
// hold: the reader never holds a whole deal's worth of bytes, every step,
// deal and relay frame it reads, written out again, reads back as the same,
// a resume frame is taken only when it is exactly what a copy writes, and
// the link never sends again a frame it did not send.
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
      } else if (m.kind == quarlo::TourKind::Token) {
        Check(quarlo::ParseTourFrame(quarlo::TourTokenFrame(m.text, 1))->text == m.text);
      } else if (m.kind == quarlo::TourKind::Resumed || m.kind == quarlo::TourKind::OpponentAway) {
        const std::string frame = m.kind == quarlo::TourKind::Resumed ? quarlo::TourResumedFrame(m.count, 1)
                                                                      : quarlo::TourAwayFrame(m.count, 1);
        Check(quarlo::ParseTourFrame(frame)->count == m.count);
      }
    }
    Check(reader.Pending() < quarlo::kTourDealLength);
    for (const quarlo::TourEvent& e : link.Read(read)) Check(e.kind != quarlo::TourEvent::Kind::Send);
  }
  for (std::size_t at = 0; at + quarlo::kTourFrameLength <= bytes.size(); at += quarlo::kTourFrameLength) {
    const std::string_view frame = bytes.substr(at, quarlo::kTourFrameLength);
    if (const auto claim = quarlo::ParseTourResumeFrame(frame))
      Check(quarlo::TourResumeFrame(claim->token, claim->count, claim->seat) == frame);
  }
  return 0;
}
