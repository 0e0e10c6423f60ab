/*
 * Encodes the LAN link's peer messages and cuts a byte stream into them. MessageAt dispatches on
 * the first byte: 't', 'h' and 'x' begin four-byte game moves, 'b' a deal, 'q' and 'c' a hello or
 * an answer with a nickname, 'a' the abort text, and the escape byte the link's own messages.
 * PeerReader::Read joins held-back bytes with new ones and takes whole messages. It keeps a
 * possible beginning, judged by Incomplete, in pending_ and skips bytes that start nothing. A chat
 * has no length and ends where the next message begins, so ChatText defuses every byte inside it
 * that would start one.
 */
#include "net/peer_codec.h"

#include <algorithm>
#include <array>

namespace quarlo {
namespace {

constexpr std::size_t kGameMessageLength = 4;

bool IsPlaceDigit(char c) { return c >= '1' && c <= '6'; }

// A four-byte game message, or nothing.
std::optional<Move> GameMove(std::string_view m) {
  if (m.size() != kGameMessageLength) return std::nullopt;
  if (m == "xslt") return Move{MoveKind::Collect};
  if (m[0] == 'h') {
    // "h300" is a Play at place 3; only places 1 to 6 pass.
    if (IsPlaceDigit(m[1]) && m[2] == '0' && m[3] == '0') return Move{MoveKind::Play, m[1] - '0'};
    return std::nullopt;
  }
  if (m[0] != 't') return std::nullopt;
  // "t40" followed by a suit names trump; "t630" discards place 3.
  if (m[1] == '4' && m[2] == '0' && IsRealSuit(m[3])) return Move{MoveKind::NameTrump, 0, m[3]};
  if (m[1] == '6' && IsPlaceDigit(m[2]) && m[3] == '0') return Move{MoveKind::Discard, m[2] - '0'};
  // Every remaining form is 't', one digit, then "00".
  if (m[2] != '0' || m[3] != '0') return std::nullopt;
  switch (m[1]) {
    case '0': return Move{MoveKind::Begin};
    case '1': return Move{MoveKind::OrderUp};
    case '2': return Move{MoveKind::Pass, 1};
    case '3': return Move{MoveKind::Pass, 2};
    case '5': return Move{MoveKind::TakeUp};
    case '9': return Move{MoveKind::StartPlay};
    default: return std::nullopt;
  }
}

// Could `m`, shorter than a whole game message, still become one?
bool GameMovePrefix(std::string_view m) {
  // Each fixed form, or its fixed beginning where the last byte varies; the loop compares only the
  // bytes that m and the form share.
  static const std::array<std::string_view, 9> kFixed = {"t000", "t100", "t200", "t300", "t40",
                                                         "t500", "t6",   "t900", "xslt"};
  for (std::string_view f : kFixed)
    if (f.substr(0, std::min(f.size(), m.size())) == m.substr(0, std::min(f.size(), m.size()))) {
      // "t40" and "t6" take any suit or place byte after them; the rest is
      // checked by GameMove once the message is whole.
      if (m.size() <= f.size()) return true;
      // Reached only when m is longer than "t40", so m[3] exists and must be a suit.
      if (f == "t40") return IsRealSuit(m[3]);
      // For "t6", m[2] must be a place; m[3] is checked only once it has arrived.
      if (f == "t6") return IsPlaceDigit(m[2]) && (m.size() < 4 || m[3] == '0');
    }
  // "h" or "h3" may still grow; "h30" also needs its first '0'.
  if (m[0] == 'h') return (m.size() < 2 || IsPlaceDigit(m[1])) && (m.size() < 3 || m[2] == '0');
  return false;
}

// Could `m`, shorter than a deal, still become one?
bool DealPrefix(std::string_view m) {
  // Starts after the 'b'. Positions 1 to 48 alternate: an odd position needs a byte with nonzero
  // BaseStrength and an even one a suit. Later positions take place digits 1 to 6.
  for (std::size_t i = 1; i < m.size(); ++i) {
    const char c = m[i];
    if (i <= 48) {
      if (i % 2 == 1 ? BaseStrength(c) == 0 : !IsRealSuit(c)) return false;
    } else if (c < '1' || c > '6') {
      return false;
    }
  }
  return true;
}

// The length of the link's message that begins ESC + `letter`; 0 for none.
std::size_t LinkMessageLength(char letter) {
  // The escape byte and the letter, plus a hex token for 'g' and 'r' and decimal count digits for
  // 'r' and 'R'.
  switch (letter) {
    case 'k':
    case 'n':
    case 'q': return 2;
    case 'g': return 2 + kGameTokenLength;
    case 'r': return 2 + kGameTokenLength + kCountDigits;
    case 'R': return 2 + kCountDigits;
    default: return 0;
  }
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Does every byte of `m` (a link message or its beginning) fit its form?
bool LinkMessageFits(std::string_view m) {
  // A lone escape byte could still become any link message.
  if (m.size() < 2) return true;
  const std::size_t length = LinkMessageLength(m[1]);
  if (length == 0) return false;
  // Only 'g' and 'r' begin with a token; every other byte after the letter must be a decimal
  // digit.
  const bool token = m[1] == 'g' || m[1] == 'r';
  for (std::size_t i = 2; i < std::min(m.size(), length); ++i) {
    const bool inToken = token && i < 2 + kGameTokenLength;
    if (inToken ? !IsHexDigit(m[i]) : !IsDigit(m[i])) return false;
  }
  return true;
}

std::optional<PeerMessage> LinkMessage(std::string_view m, std::size_t& length) {
  // The form is checked before the length, so bad bytes fail even when the message is short.
  if (m.size() < 2 || !LinkMessageFits(m)) return std::nullopt;
  const std::size_t need = LinkMessageLength(m[1]);
  if (m.size() < need) return std::nullopt;
  PeerMessage out;
  // Reads kCountDigits decimal bytes; LinkMessageFits has already made sure each one is a digit.
  const auto count = [&](std::size_t at) {
    long n = 0;
    for (std::size_t i = at; i < at + kCountDigits; ++i) n = n * 10 + (m[i] - '0');
    return n;
  };
  switch (m[1]) {
    case 'k': out.kind = PeerKind::KeepAlive; break;
    case 'n': out.kind = PeerKind::NoGame; break;
    case 'q': out.kind = PeerKind::Quit; break;
    case 'g':
      out.kind = PeerKind::Token;
      out.text = std::string(m.substr(2, kGameTokenLength));
      break;
    case 'r':
      out.kind = PeerKind::Resume;
      out.text = std::string(m.substr(2, kGameTokenLength));
      out.count = count(2 + kGameTokenLength);
      break;
    case 'R':
      out.kind = PeerKind::Resumed;
      out.count = count(2);
      break;
    default: return std::nullopt;
  }
  length = need;
  return out;
}

std::string CountText(long count) {
  // The count is clamped into 0..kLargestCount, then padded with leading '0's to kCountDigits
  // bytes, the fixed width LinkMessage reads back.
  std::string digits = std::to_string(std::clamp(count, 0L, kLargestCount));
  return std::string(kCountDigits - digits.size(), '0') + digits;
}

std::string Escaped(char letter) { return {kLinkEscape, letter}; }

bool FixedPrefix(std::string_view m, std::string_view fixed) {
  // Compares only the bytes both have, so a short m matches any form it begins.
  return m.substr(0, std::min(m.size(), fixed.size())) == fixed.substr(0, std::min(m.size(), fixed.size()));
}

// Is `m` the beginning of a message (other than a chat) that more bytes may
// complete?
bool Incomplete(std::string_view m) {
  // Each kind has a fixed length, so a beginning shorter than that which still fits its form may
  // wait for more bytes.
  switch (m[0]) {
    case 't':
    case 'h':
    case 'x': return m.size() < kGameMessageLength && GameMovePrefix(m);
    case 'b': return m.size() < kDealMessageLength && DealPrefix(m);
    case 'q': return m.size() < kHelloPrefix.size() + kPeerNickLength && FixedPrefix(m, kHelloPrefix);
    case 'c': return m.size() < kAnswerPrefix.size() + kPeerNickLength && FixedPrefix(m, kAnswerPrefix);
    case 'a': return m.size() < kAbortText.size() && FixedPrefix(m, kAbortText);
    // A lone escape byte, or a link message shorter than its length whose bytes fit; an unknown
    // letter fails LinkMessageFits.
    case kLinkEscape: return (m.size() < 2 || m.size() < LinkMessageLength(m[1])) && LinkMessageFits(m);
    default: return false;
  }
}

std::optional<PeerMessage> Named(PeerKind kind, std::string_view m, std::string_view prefix, std::size_t& length) {
  // length is set even when the name fails to match; callers read it only on success.
  length = prefix.size() + kPeerNickLength;
  if (m.size() < length || m.substr(0, prefix.size()) != prefix) return std::nullopt;
  PeerMessage out;
  out.kind = kind;
  out.text = std::string(m.substr(prefix.size(), kPeerNickLength));
  return out;
}

// A byte of a chat that would begin a message: a letter becomes its
// capital, the link's escape byte a blank.
char Defused(char c) {
  if (c == kLinkEscape) return ' ';
  // Every message start byte shown here is a lowercase letter or the escape byte, and a capital
  // starts none.
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string HelloText(std::string_view nick) { return std::string(kHelloPrefix) + std::string(nick); }
std::string AnswerText(std::string_view nick) { return std::string(kAnswerPrefix) + std::string(nick); }

std::string ChatText(std::string_view text) {
  std::string out = "s" + std::string(text);
  // Escape bytes go first, so none is left to begin a link message.
  std::replace(out.begin(), out.end(), kLinkEscape, Defused(kLinkEscape));
  std::size_t length = 0;
  // Scanning starts at index 2 because the reader always keeps the byte after 's' in the chat. For
  // example, "sok t100" becomes "sok T100".
  for (std::size_t i = 2; i < out.size(); ++i)
    if (MessageAt(std::string_view(out).substr(i), length)) out[i] = Defused(out[i]);
  return out;
}

std::string KeepAliveText() { return Escaped('k'); }
std::string TokenText(std::string_view token) { return Escaped('g') + std::string(token); }
std::string ResumeText(std::string_view token, long count) {
  return Escaped('r') + std::string(token) + CountText(count);
}
std::string ResumedText(long count) { return Escaped('R') + CountText(count); }
std::string NoGameText() { return Escaped('n'); }
std::string QuitText() { return Escaped('q'); }

std::optional<std::string> MoveText(const Move& move) {
  const auto place = [](int p) { return static_cast<char>('0' + p); };
  switch (move.kind) {
    case MoveKind::Begin: return "t000";
    case MoveKind::OrderUp: return "t100";
    case MoveKind::Pass:
      if (move.place == 1) return "t200";
      if (move.place == 2) return "t300";
      return std::nullopt;
    case MoveKind::NameTrump:
      if (!IsRealSuit(move.suit)) return std::nullopt;
      return std::string("t40") + move.suit;
    case MoveKind::TakeUp: return "t500";
    case MoveKind::Discard:
      if (move.place < 1 || move.place > 6) return std::nullopt;
      return std::string("t6") + place(move.place) + "0";
    case MoveKind::StartPlay: return "t900";
    case MoveKind::Play:
      if (move.place < 1 || move.place > 6) return std::nullopt;
      return std::string("h") + place(move.place) + "00";
    case MoveKind::Collect: return "xslt";
    case MoveKind::NextDeal: return std::nullopt;
  }
  // Reached only for a kind outside the switch.
  return std::nullopt;
}

std::optional<PeerMessage> MessageAt(std::string_view m, std::size_t& length) {
  if (m.empty()) return std::nullopt;
  switch (m[0]) {
    case 't':
    case 'h':
    case 'x': {
      // A short game message yields nothing here; Incomplete decides whether to wait for the rest.
      if (m.size() < kGameMessageLength) return std::nullopt;
      const std::optional<Move> move = GameMove(m.substr(0, kGameMessageLength));
      if (!move) return std::nullopt;
      length = kGameMessageLength;
      PeerMessage out;
      out.kind = PeerKind::Move;
      out.move = *move;
      return out;
    }
    case 'b': {
      if (m.size() < kDealMessageLength) return std::nullopt;
      const std::optional<Pack> pack = ParseDealMessage(m.substr(0, kDealMessageLength));
      if (!pack) return std::nullopt;
      length = kDealMessageLength;
      PeerMessage out;
      out.kind = PeerKind::Deal;
      out.pack = *pack;
      return out;
    }
    case 'q': return Named(PeerKind::Hello, m, kHelloPrefix, length);
    case 'c': return Named(PeerKind::Answer, m, kAnswerPrefix, length);
    case 'a':
      if (m.substr(0, kAbortText.size()) != kAbortText) return std::nullopt;
      length = kAbortText.size();
      return PeerMessage{PeerKind::Abort, {}, {}, {}, 0};
    case kLinkEscape: return LinkMessage(m, length);
    default: return std::nullopt;
  }
}

std::vector<PeerMessage> PeerReader::Read(std::string_view bytes) {
  // Held-back bytes go first, so a message split across two reads is joined.
  std::string buffer = std::move(pending_);
  pending_.clear();
  buffer.append(bytes);
  const std::string_view all(buffer);
  std::vector<PeerMessage> out;
  std::size_t pos = 0;
  std::size_t length = 0;
  while (pos < all.size()) {
    const std::string_view rest = all.substr(pos);
    if (rest[0] == 's') {
      // A chat runs to the next message after its first text byte.
      std::size_t end = all.size();
      // The search starts at pos + 2 because the first text byte always belongs to the chat, even
      // when it would start a message.
      for (std::size_t i = pos + 2; i < all.size(); ++i)
        if (MessageAt(all.substr(i), length)) {
          end = i;
          break;
        }
      // A chat at the end of the buffer is emitted with the bytes received so far and none of it
      // is kept in pending_. A lone 's' emits nothing.
      if (end > pos + 1) out.push_back({PeerKind::Chat, {}, std::string(all.substr(pos + 1, end - pos - 1)), {}, 0});
      pos = end;
      continue;
    }
    if (std::optional<PeerMessage> m = MessageAt(rest, length)) {
      out.push_back(std::move(*m));
      pos += length;
      continue;
    }
    if (Incomplete(rest)) {
      // The whole unfinished tail is kept and reading stops; the next call starts from it.
      pending_ = std::string(rest);
      break;
    }
    // No message starts here: drop bytes up to the next one.
    ++pos;
    while (pos < all.size() && !MessageAt(all.substr(pos), length) && !Incomplete(all.substr(pos))) ++pos;
  }
  return out;
}

}  // namespace quarlo
