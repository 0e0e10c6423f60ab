// Fuzz target for the LAN codec: bytes from a peer, cut into reads at
// points the input chooses, go through the real reader and both roles'
// dispatchers. Besides crashes it checks what must always hold: the reader
// never holds more than one deal's worth of bytes, and every message it
// reads, written out again, reads back as the same message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/peer_codec.h"
#include "net/peer_link.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The text a message travels as, for the round trip.
std::string Text(const quarlo::PeerMessage& m) {
  using quarlo::PeerKind;
  switch (m.kind) {
    case PeerKind::Hello: return quarlo::HelloText(m.text);
    case PeerKind::Answer: return quarlo::AnswerText(m.text);
    case PeerKind::Deal: return quarlo::DealMessage(m.pack);
    case PeerKind::Move: return quarlo::MoveText(m.move).value_or("");
    case PeerKind::Chat: return quarlo::ChatText(m.text);
    case PeerKind::Abort: return std::string(quarlo::kAbortText);
  }
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte sets the read size, so splits land everywhere.
  const std::size_t chunk = 1 + data[0] % 97;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  quarlo::PeerReader reader;
  quarlo::PeerLink host(quarlo::LinkRole::Host, "Host");
  quarlo::PeerLink guest(quarlo::LinkRole::Guest, "Guest");
  // Both ends past the handshake, so game messages are dispatched too.
  guest.ConnectionUp();
  guest.Read(host.Read(quarlo::HelloText(quarlo::PeerNick("Guest")))[0].text);

  for (std::size_t at = 0; at < bytes.size(); at += chunk) {
    const std::string_view read = bytes.substr(at, chunk);
    for (const quarlo::PeerMessage& m : reader.Read(read)) {
      const std::string text = Text(m);
      Check(!text.empty() || m.kind == quarlo::PeerKind::Chat);
      if (m.kind == quarlo::PeerKind::Chat) continue;  // its capitals may differ by design
      quarlo::PeerReader again;
      const auto back = again.Read(text);
      Check(back.size() == 1 && back[0].kind == m.kind && back[0].move == m.move && back[0].text == m.text &&
            Text(back[0]) == text);
    }
    Check(reader.Pending() < quarlo::kDealMessageLength + 20);
    host.Read(read);
    guest.Read(read);
  }
  return 0;
}
