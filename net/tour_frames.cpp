/*
 * Builds and reads the fixed-length frames of a tournament table. Every outgoing frame passes
 * through TourFrame, which pads the text to 20 bytes and puts the seat digit last; counts and
 * seconds go into zero-padded digit fields. Incoming bytes go through TourReader, which cuts the
 * stream by length and hands each whole frame to ParseTourFrame. Step frames are then checked byte
 * by byte in FrameMove before they become a Move.
 */
#include "net/tour_frames.h"

#include <algorithm>
#include <cstdio>

#include "net/peer_codec.h"

namespace quarlo {
namespace {

bool IsPlaceDigit(char c) { return c >= '1' && c <= '6'; }

// The opponent's step at the start of a frame, checked byte by byte: a place
// outside 1..6 or a suit that is none never reaches the Game.
std::optional<Move> FrameMove(std::string_view f) {
  // "xslt" is the only 'x' step; any other 'x' frame fails the 't' test below and gives nothing.
  if (f.starts_with("xslt")) return Move{MoveKind::Collect};
  if (f[0] == 'h') {
    if (IsPlaceDigit(f[1]) && f[2] == '0' && f[3] == '0') return Move{MoveKind::Play, f[1] - '0'};
    return std::nullopt;
  }
  if (f[0] != 't') return std::nullopt;
  // "t40" followed by a real suit names trump. "t400", or any other fourth byte, skips this line
  // and meets the "00" check below, where '4' has no case, so it gives nothing.
  if (f[1] == '4' && f[2] == '0' && IsRealSuit(f[3])) return Move{MoveKind::NameTrump, 0, f[3]};
  if (f[1] == '6') {
    if (IsPlaceDigit(f[2]) && f[3] == '0' && f[4] == '0') return Move{MoveKind::Discard, f[2] - '0'};
    return std::nullopt;
  }
  // Each remaining 't' frame is a digit followed by "00". "t200" and "t300" both give Pass,
  // carrying 1 and 2; "t700" and "t800" give nothing.
  if (f[2] != '0' || f[3] != '0') return std::nullopt;
  switch (f[1]) {
    case '0': return Move{MoveKind::Begin};
    case '1': return Move{MoveKind::OrderUp};
    case '2': return Move{MoveKind::Pass, 1};
    case '3': return Move{MoveKind::Pass, 2};
    case '5': return Move{MoveKind::TakeUp};
    case '9': return Move{MoveKind::StartPlay};
    default: return std::nullopt;
  }
}

// Clamps before padding so the result is exactly `width` characters: Digits(7, 4) gives "0007",
// Digits(150, 2) gives "99", and a negative value gives all zeros. Any width other than 2 uses the
// 9999 cap, which fits four places.
std::string Digits(int value, std::size_t width) {
  const int largest = width == 2 ? 99 : kLargestFrameCount;
  std::string out = std::to_string(std::clamp(value, 0, largest));
  return std::string(width - out.size(), '0') + out;
}

// An empty field gives 0. Any byte that is not a digit, the '#' padding included, rejects the
// whole field.
std::optional<int> ReadDigits(std::string_view field) {
  int n = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool IsToken(std::string_view token) {
  return token.size() == kSeatTokenLength &&
         token.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// "%5d" right-aligns the value in five places, so -30 becomes "  -30".
std::string RightAligned(int value) {
  char field[16];
  std::snprintf(field, sizeof field, "%5d", value);
  return field;
}

}  // namespace

// TourFrame("k", 2) gives "k", then eighteen '#', then "2".
std::string TourFrame(std::string_view text, int seat) {
  std::string frame(text.substr(0, kTourFrameLength));
  frame.resize(kTourFrameLength, '#');
  frame[kTourFrameLength - 1] = static_cast<char>('0' + seat);
  return frame;
}

std::string TourConnectFrame(int seat) { return TourFrame("connect" + std::to_string(seat), seat); }

std::string TourKeepingConnectFrame(int seat) { return TourFrame("connect" + std::to_string(seat) + "+", seat); }

// Byte 8 comes after the seven bytes of "connect" and the seat digit. So "connect1+" passes, and a
// plain connect frame, which has '#' there, does not.
bool KeepsGames(std::string_view frame) { return frame.size() > 8 && frame.starts_with("connect") && frame[8] == '+'; }

std::string TourKeepAliveFrame(int seat) { return TourFrame("k", seat); }

std::string TourResumeFrame(std::string_view token, int count, int seat) {
  return TourFrame("r" + std::string(token) + Digits(count, 4), seat);
}

// The layout is 'r' at byte 0, the token in bytes 1..12, the count in 13..16, '#' in 17..18 and
// the seat '1' or '2' at byte 19.
std::optional<ResumeClaim> ParseTourResumeFrame(std::string_view f) {
  if (f.size() != kTourFrameLength || f[0] != 'r') return std::nullopt;
  const std::string_view token = f.substr(1, kSeatTokenLength);
  const std::optional<int> count = ReadDigits(f.substr(1 + kSeatTokenLength, 4));
  const char seat = f[kTourFrameLength - 1];
  if (!IsToken(token) || !count || (seat != '1' && seat != '2')) return std::nullopt;
  for (std::size_t i = 1 + kSeatTokenLength + 4; i < kTourFrameLength - 1; ++i)
    if (f[i] != '#') return std::nullopt;
  return ResumeClaim{seat - '0', std::string(token), *count};
}

std::string TourTokenFrame(std::string_view token, int seat) { return TourFrame("g" + std::string(token), seat); }
std::string TourResumedFrame(int count, int seat) { return TourFrame("R" + Digits(count, 4), seat); }
std::string TourAwayFrame(int seconds, int seat) { return TourFrame("w" + Digits(seconds, 2), seat); }
std::string TourBackFrame(int seat) { return TourFrame("v", seat); }

std::optional<std::string> TourMoveText(const Move& move) {
  switch (move.kind) {
    case MoveKind::Discard:
      if (move.place < 1 || move.place > 6) return std::nullopt;
      return std::string("t6") + static_cast<char>('0' + move.place) + "00";
    case MoveKind::NextDeal: return "bnext";
    default: return MoveText(move);
  }
}

// TourResultText(5, 2) gives a = 30 and "o   30  -30"; TourFrame then pads these 11 bytes to 20.
std::string TourResultText(int ownPoints, int opponentPoints) {
  const int a = 10 * (ownPoints - opponentPoints);
  return "o" + RightAligned(a) + RightAligned(-a);
}

// Only a frame starting with 'b' is judged at 73 bytes; every other first byte needs exactly 20.
// Frames a player sends to the relay, such as "r", "connect", "o" or "disA", fall to the default
// and give nothing.
std::optional<TourMessage> ParseTourFrame(std::string_view f) {
  if (f.empty()) return std::nullopt;
  TourMessage out;
  if (f[0] == 'b') {
    if (f.size() != kTourDealLength) return std::nullopt;
    const std::optional<Pack> pack = ParseDealMessage(f);
    if (!pack) return std::nullopt;
    out.kind = TourKind::Deal;
    out.pack = *pack;
    return out;
  }
  if (f.size() != kTourFrameLength) return std::nullopt;
  switch (f[0]) {
    case 's': {
      // The body is bytes 1..18, so the seat digit never enters the text. The text stops at the
      // first '#', which is why ChatFrame turns '#' into spaces.
      const std::string_view body = f.substr(1, kTourFrameLength - 2);
      out.kind = TourKind::Chat;
      out.text = std::string(body.substr(0, body.find('#')));
      const char digit = f[kTourFrameLength - 1];
      out.seat = digit >= '1' && digit <= '4' ? digit - '0' : 0;
      return out;
    }
    case 'a': out.kind = TourKind::Left; return out;
    case 'T': out.kind = TourKind::TimeUp; return out;
    case 'k': out.kind = TourKind::KeepAlive; return out;
    case 'v': out.kind = TourKind::OpponentBack; return out;
    case 'g':
      if (!IsToken(f.substr(1, kSeatTokenLength))) return std::nullopt;
      out.kind = TourKind::Token;
      out.text = std::string(f.substr(1, kSeatTokenLength));
      return out;
    case 'R':
    case 'w': {
      // "R" carries four digits in bytes 1..4 and "w" two in bytes 1..2; the bytes after them are
      // not looked at.
      const std::optional<int> n = ReadDigits(f.substr(1, f[0] == 'R' ? 4 : 2));
      if (!n) return std::nullopt;
      out.kind = f[0] == 'R' ? TourKind::Resumed : TourKind::OpponentAway;
      out.count = *n;
      return out;
    }
    case 't':
    case 'h':
    case 'x': {
      const std::optional<Move> move = FrameMove(f);
      if (!move) return std::nullopt;
      out.kind = TourKind::Move;
      out.move = *move;
      return out;
    }
    default: return std::nullopt;
  }
}

// The length comes from the first byte alone, so a frame that fails to parse is still skipped by
// its full length and the next frame starts in the right place. Example: 30 bytes holding a
// keep-alive and the first 10 bytes of a chat give one KeepAlive and leave 10 bytes pending; the
// next read completes the chat.
std::vector<TourMessage> TourReader::Read(std::string_view bytes) {
  std::string buffer = std::move(pending_);
  // A moved-from string is valid but its contents are unspecified; clearing it makes sure no old
  // bytes survive when the loop ends without storing any.
  pending_.clear();
  buffer.append(bytes);
  const std::string_view all(buffer);
  std::vector<TourMessage> out;
  std::size_t pos = 0;
  while (pos < all.size()) {
    const std::size_t length = all[pos] == 'b' ? kTourDealLength : kTourFrameLength;
    if (all.size() - pos < length) {
      // Only a partial frame waits here, so at most 72 bytes are ever held.
      pending_ = std::string(all.substr(pos));
      break;
    }
    if (std::optional<TourMessage> m = ParseTourFrame(all.substr(pos, length))) out.push_back(std::move(*m));
    pos += length;
  }
  return out;
}

}  // namespace quarlo
