// What a score is worth: the chance to win the game from it. The searching
// computer values a deal's outcome by this chance, not by its points: at
// 6:5 a made bid of one point wins the game, while being euchred at 4:5
// loses it.
#pragma once

#include <array>

namespace quarlo {

namespace detail {

// Chances of one deal between two even players, from many self-played
// deals: the side gains one point (made bid), or two (all five tricks, or
// the other side euchred); a voided deal is dealt again.
inline constexpr double kGainOne = 0.325;
inline constexpr double kGainTwo = 0.175;

inline constexpr int kTarget = 7;

// [me][opponent] for scores below the target.
constexpr std::array<std::array<double, kTarget>, kTarget> MakeWinTable() {
  std::array<std::array<double, kTarget>, kTarget> w{};
  auto at = [&w](int me, int opp) -> double {
    if (me >= kTarget) return 1.0;
    if (opp >= kTarget) return 0.0;
    return w[static_cast<std::size_t>(me)][static_cast<std::size_t>(opp)];
  };
  // Scores only grow, so fill from the highest sums down.
  for (int sum = 2 * (kTarget - 1); sum >= 0; --sum)
    for (int me = kTarget - 1; me >= 0; --me) {
      const int opp = sum - me;
      if (opp < 0 || opp >= kTarget) continue;
      const double v = kGainOne * (at(me + 1, opp) + at(me, opp + 1)) + kGainTwo * (at(me + 2, opp) + at(me, opp + 2));
      w[static_cast<std::size_t>(me)][static_cast<std::size_t>(opp)] = v / (2 * (kGainOne + kGainTwo));
    }
  return w;
}

inline constexpr auto kWinTable = MakeWinTable();

}  // namespace detail

// The chance to win from `me`:`opp` with the deal about to start, for a
// game to `target` points (any target: scores are taken relative to it).
constexpr double WinChance(int me, int opp, int target = 7) {
  me += detail::kTarget - target;
  opp += detail::kTarget - target;
  if (me >= detail::kTarget) return 1.0;
  if (opp >= detail::kTarget) return 0.0;
  if (me < 0) me = 0;
  if (opp < 0) opp = 0;
  return detail::kWinTable[static_cast<std::size_t>(me)][static_cast<std::size_t>(opp)];
}

}  // namespace quarlo
