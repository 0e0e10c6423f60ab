// Fuzz target for the LAN codec: bytes from a peer, cut into reads at
// points the input chooses, go through the real reader and both roles'
// dispatchers, and every message read is offered to a host waiting for its
// guest to come back. Besides crashes it checks what must always hold: the
// reader never holds more than one deal's worth of bytes, every message it
// reads, written out again, reads back as the same message, and a host
// takes back only a resume with its own token.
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
    case PeerKind::KeepAlive: return quarlo::KeepAliveText();
    case PeerKind::Token: return quarlo::TokenText(m.text);
    case PeerKind::Resume: return quarlo::ResumeText(m.text, m.count);
    case PeerKind::Resumed: return quarlo::ResumedText(m.count);
    case PeerKind::NoGame: return quarlo::NoGameText();
    case PeerKind::Quit: return quarlo::QuitText();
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
  // Both ends past the handshake, so game messages are dispatched too; both
  // keep games, so the link's own messages count as well.
  std::string reply;
  for (const quarlo::LinkEvent& e : host.Read(*guest.ConnectionUp()))
    if (e.kind == quarlo::LinkEvent::Kind::Send) reply += e.text;
  guest.Read(reply);
  Check(host.KeepsGame() && guest.KeepsGame());
  // The host's own token, which no fuzzed resume may carry unless it says it.
  const std::string token = reply.substr(reply.size() - quarlo::kGameTokenLength);

  for (std::size_t at = 0; at < bytes.size(); at += chunk) {
    const std::string_view read = bytes.substr(at, chunk);
    for (const quarlo::PeerMessage& m : reader.Read(read)) {
      const std::string text = Text(m);
      Check(!text.empty() || m.kind == quarlo::PeerKind::Chat);
      if (const auto answer = host.TakeBack(m)) {
        Check(m.kind == quarlo::PeerKind::Resume && m.text == token);
        Check(answer->rfind(quarlo::ResumedText(0).substr(0, 2), 0) == 0);
      }
      if (m.kind == quarlo::PeerKind::Chat) continue;  // its capitals may differ by design
      quarlo::PeerReader again;
      const auto back = again.Read(text);
      Check(back.size() == 1 && back[0].kind == m.kind && back[0].move == m.move && back[0].text == m.text &&
            back[0].count == m.count && Text(back[0]) == text);
    }
    Check(reader.Pending() < quarlo::kDealMessageLength + 20);
    host.Read(read);
    guest.Read(read);
  }
  return 0;
}
