/*
 * Builds and reads the relay's fixed-size frames: the seat digit always sits in the last place,
 * and the connect and "o" frames are checked before any of their fields are trusted.
 */
#include "server/relay_frames.h"

#include "server/form_fields.h"
#include "server/tournament_records.h"

namespace quarlo::server {

std::string MakeFrame(std::string_view text, int seat) {
  // Text longer than 19 characters is cut so the seat digit still fits; "bnext" for seat 1 becomes
  // "bnext##############1".
  std::string frame(text.substr(0, kFrameSize - 1));
  frame.resize(kFrameSize, '#');
  frame[kFrameSize - 1] = static_cast<char>('0' + seat);
  return frame;
}

std::optional<int> ConnectSeat(std::string_view frame) {
  if (frame.size() != kFrameSize || !frame.starts_with("connect")) return std::nullopt;
  const char digit = frame[7];
  // The digit after "connect" must match the trailing seat digit.
  if ((digit != '1' && digit != '2') || frame[kFrameSize - 1] != digit) return std::nullopt;
  return digit - '0';
}

std::optional<GameResults> ParseResultFrame(std::string_view frame) {
  if (frame.size() < 11 || frame[0] != 'o') return std::nullopt;
  auto number = [](std::string_view field) -> std::optional<long long> {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    return ParseInteger(field.substr(first));
  };
  const auto a = number(frame.substr(1, 5));
  const auto b = number(frame.substr(6, 5));
  // "o   30  -30" gives 30 and -30; a zero, a non-ten, or unequal magnitudes return nothing.
  if (!a || !b || *a != -*b || *a == 0 || *a % 10 != 0 || *a > kLargestPlayedResult || *a < -kLargestPlayedResult) {
    return std::nullopt;
  }
  return GameResults{static_cast<int>(*a), static_cast<int>(*b)};
}

}  // namespace quarlo::server
