// How strong each level is: whole games between two players, every pack
// played twice with the seats exchanged, and each share of games won with
// its 95 % interval. Then how long Expert takes to decide.
//   quarlo-strength [--games N] [--seed S] [--only NAME] [--bid-samples N] [--play-samples N] [--margin M]
// N games per pairing (default 4000, half in each seat order); NAME picks
// one pairing ("expert-normal") or the pairings of one player ("expert");
// the last three change Expert's settings, for tuning.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "selfplay.h"

namespace quarlo {
namespace {

struct Entrant {
  const char* name;
  PlayerConfig config;
};

Entrant Named(const char* name, quarlo::Level level) { return {name, AtLevel(level, 1)}; }

struct Result {
  long games = 0, wins = 0;
  DecisionTimes times;
  SearchStats stats;
};

// `a` against `b`: game k of each order deals from seed + k.
Result Play(const Entrant& a, const Entrant& b, long games, std::uint64_t seed) {
  Result r;
  for (long k = 0; k < games / 2; ++k)
    for (int aSeat : {1, 2}) {
      GameSetup setup;
      setup.recordEffects = false;
      setup.seed = seed + static_cast<std::uint64_t>(k);
      Game game(setup);
      PlayerConfig one = aSeat == 1 ? a.config : b.config;
      PlayerConfig two = aSeat == 1 ? b.config : a.config;
      one.seed = 2 * (seed + static_cast<std::uint64_t>(k)) + 1;
      two.seed = 2 * (seed + static_cast<std::uint64_t>(k)) + 2;
      ComputerSeatOne seat1(one);
      SeatTwoComputer seat2(two);
      SelfPlaySummary s;
      game.NewGame();
      DecisionTimes times;
      if (!PlayGame(game, seat1, seat2, s, &times)) {
        std::fprintf(stderr, "a game stopped making progress (seed %llu)\n",
                     static_cast<unsigned long long>(seed + static_cast<std::uint64_t>(k)));
        std::exit(1);
      }
      ++r.games;
      if (s.gamesWon[aSeat] == 1) ++r.wins;
      const auto& mine = times.seconds[aSeat];
      r.times.seconds[1].insert(r.times.seconds[1].end(), mine.begin(), mine.end());
      const SearchStats& st = (aSeat == 1 ? seat1.Player() : seat2.Player()).Stats();
      r.stats.solver.nodes += st.solver.nodes;
      r.stats.samples += st.samples;
    }
  return r;
}

void PrintShare(const char* a, const char* b, const Result& r) {
  const double p = static_cast<double>(r.wins) / static_cast<double>(r.games);
  // Wilson's interval: sound near 0 and 1 too.
  const double z = 1.96, n = static_cast<double>(r.games);
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  std::printf("%-8s against %-7s %5ld of %5ld games  %5.1f %%  (95 %% interval %.1f - %.1f %%)\n", a, b, r.wins,
              r.games, 100 * p, 100 * (centre - half), 100 * (centre + half));
  std::fflush(stdout);
}

void PrintTimes(const char* name, const Result& r) {
  std::vector<double> t = r.times.seconds[1];
  if (t.empty()) return;
  std::sort(t.begin(), t.end());
  double total = 0;
  for (double x : t) total += x;
  auto at = [&](double q) { return t[std::min(t.size() - 1, static_cast<std::size_t>(q * static_cast<double>(t.size())))]; };
  std::printf("%s decisions: %zu, %.0f per second, median %.2f ms, p99 %.2f ms, slowest %.2f ms; "
              "%.1f million solver nodes per second\n",
              name, t.size(), static_cast<double>(t.size()) / total, 1e3 * at(0.5), 1e3 * at(0.99), 1e3 * t.back(),
              static_cast<double>(r.stats.solver.nodes) / total / 1e6);
  std::fflush(stdout);
}

}  // namespace
}  // namespace quarlo

int main(int argc, char** argv) {
  using namespace quarlo;
  long games = 4000;
  std::uint64_t seed = 2026;
  std::string only;
  SearchSettings search;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--games") games = std::atol(argv[i + 1]);
    else if (arg == "--bid-samples") search.bidSamples = std::atoi(argv[i + 1]);
    else if (arg == "--play-samples") search.playSamples = std::atoi(argv[i + 1]);
    else if (arg == "--margin") search.bidMargin = std::atof(argv[i + 1]);
    else if (arg == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (arg == "--only") only = argv[i + 1];
    else {
      std::fprintf(stderr,
                   "usage: quarlo-strength [--games N] [--seed S] [--only NAME] [--bid-samples N] "
                   "[--play-samples N] [--margin M]\n");
      return 2;
    }
  }
  if (games < 2) games = 2;

  const Entrant normal = Named("normal", quarlo::Level::Normal);
  const Entrant easy = Named("easy", quarlo::Level::Easy);
  Entrant expert = Named("expert", quarlo::Level::Expert);
  expert.config.search = search;
  Entrant ceiling = expert;  // the same search with the opponent's cards open
  ceiling.name = "ceiling";
  ceiling.config.open = true;
  Entrant plain = expert;  // uniform samples, deal points, no margin
  plain.name = "plain";
  plain.config.search = PlainSearch();

  struct Pairing {
    const Entrant& a;
    const Entrant& b;
  };
  const Pairing pairings[] = {{expert, normal}, {easy, normal}, {expert, easy}, {ceiling, normal}, {plain, normal}};
  std::printf("%ld games per pairing, seeds from %llu, each pack dealt in both seat orders\n", games,
              static_cast<unsigned long long>(seed));
  for (const Pairing& p : pairings) {
    if (!only.empty() && only != p.a.name && only != std::string(p.a.name) + "-" + p.b.name) continue;
    const Result r = Play(p.a, p.b, games, seed);
    PrintShare(p.a.name, p.b.name, r);
    if (&p.a == &expert && &p.b == &normal) PrintTimes("expert", r);
  }
  return 0;
}
