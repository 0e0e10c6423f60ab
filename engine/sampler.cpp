/*
 * Draws plausible hands for the opponent's unseen cards, each Sample a hand with a weight, the
 * weights of one result summing to one. Draw keeps the cards it is known to hold and fills the
 * rest from the pool less barred cards, by uniform random subsets or by weighing every subset with
 * HistoryLikelihood. SampleHands retries without the known cards, then also without the barred
 * ones, when the constraints leave no hand.
 */
#include "engine/sampler.h"

#include <algorithm>
#include <bit>

namespace quarlo {

namespace {

// The top 53 bits scaled by 2^-53 give a value in [0, 1).
double UnitDraw(Rng& rng) { return static_cast<double>(rng.Next() >> 11) * 0x1.0p-53; }

// k of the cards of `from`, each subset equally likely.
CardSet RandomSubset(CardSet from, int k, Rng& rng) {
  std::array<int, 24> bits{};
  int m = 0;
  for (CardSet s = from; s; s &= s - 1) bits[static_cast<std::size_t>(m++)] = std::countr_zero(s);
  CardSet out = 0;
  // A partial shuffle: each step swaps a not yet chosen card into place i, so the first k places
  // form the subset.
  for (int i = 0; i < k; ++i) {
    const int j = i + rng.Uniform(m - i) - 1;
    std::swap(bits[static_cast<std::size_t>(i)], bits[static_cast<std::size_t>(j)]);
    out |= 1u << bits[static_cast<std::size_t>(i)];
  }
  return out;
}

// Every k-subset of `from`, in a fixed order.
template <typename F>
void EachSubset(CardSet from, int k, F&& f) {
  std::array<int, 24> bits{};
  int m = 0;
  for (CardSet s = from; s; s &= s - 1) bits[static_cast<std::size_t>(m++)] = std::countr_zero(s);
  if (k > m) return;
  std::array<int, 24> idx{};
  for (int i = 0; i < k; ++i) idx[static_cast<std::size_t>(i)] = i;
  while (true) {
    CardSet set = 0;
    for (int i = 0; i < k; ++i) set |= 1u << bits[static_cast<std::size_t>(idx[static_cast<std::size_t>(i)])];
    f(set);
    // Advances the rightmost index below its last value m-k+i; m=4, k=2 runs
    // {0,1},{0,2},{0,3},{1,2},{1,3},{2,3}.
    int i = k - 1;
    while (i >= 0 && idx[static_cast<std::size_t>(i)] == m - k + i) --i;
    if (i < 0) return;
    ++idx[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < k; ++j) idx[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j - 1)] + 1;
  }
}

long Binomial(int m, int k) {
  if (k < 0 || k > m) return 0;
  long r = 1;
  // Each step leaves r = C(m-k+i, i), so the division is exact: m=5, k=2 gives 4, then 10.
  for (int i = 1; i <= k; ++i) r = r * (m - k + i) / i;
  return r;
}

std::vector<Sample> Draw(const Unseen& u, const OpponentHistory* history, int n, Rng& rng) {
  const CardSet held = u.held & u.pool;
  std::vector<Sample> out;
  if (held & u.barred) return out;  // it failed to follow a suit it was seen to hold
  const CardSet free = u.pool & ~held & ~u.barred;
  const int k = u.count - std::popcount(held);
  const long combos = Binomial(std::popcount(free), k);
  if (combos == 0) return out;
  // Without history all hands weigh the same, so random draws replace enumeration when there are
  // more hands than asked for.
  if (!history && combos > n) {
    for (int i = 0; i < n; ++i) out.push_back({held | RandomSubset(free, k, rng), 1.0 / n});
    return out;
  }
  std::vector<Sample> all;
  all.reserve(static_cast<std::size_t>(combos));
  double total = 0;
  EachSubset(free, k, [&](CardSet s) {
    const CardSet hand = held | s;
    // The history judges the cards held at the deal's start, so the played ones are added back.
    const double w = history ? HistoryLikelihood(hand | u.played, *history) : 1.0;
    all.push_back({hand, w});
    total += w;
  });
  if (static_cast<long>(all.size()) <= n) {
    for (Sample& s : all) s.weight /= total;
    return all;
  }
  // n draws by weight: a walk over the running sums with sorted points.
  std::vector<double> points(static_cast<std::size_t>(n));
  for (double& p : points) p = UnitDraw(rng) * total;
  std::sort(points.begin(), points.end());
  double run = 0;
  std::size_t j = 0;
  for (const Sample& s : all) {
    run += s.weight;
    while (j < points.size() && points[j] < run) {
      out.push_back({s.hand, 1.0 / n});
      ++j;
    }
  }
  while (out.size() < points.size()) out.push_back({all.back().hand, 1.0 / n});
  return out;
}

}  // namespace

std::vector<Sample> SampleHands(const Unseen& unseen, const OpponentHistory* history, int n, Rng& rng) {
  std::vector<Sample> out = Draw(unseen, history, n, rng);
  if (!out.empty()) return out;
  Unseen relaxed = unseen;
  relaxed.held = 0;
  out = Draw(relaxed, history, n, rng);
  if (!out.empty()) return out;
  relaxed.barred = 0;
  return Draw(relaxed, history, n, rng);
}

}  // namespace quarlo
