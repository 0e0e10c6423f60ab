/*
 * Plays whole games between a ComputerSeatOne and a SeatTwoComputer on one Game and tallies deals,
 * bids, points and wins into a SelfPlaySummary. RunSelfPlay reuses one Game and one seat-1 player
 * for every game, building a fresh seat-2 player per game. PlayGame steps whichever seat owes a
 * step until the Game stops running, counting after each step. FormatSummary turns the tallies
 * into the printed report.
 */
#include "selfplay.h"

#include <chrono>
#include <cstdio>

#include "engine/seat_two_computer.h"

namespace quarlo {

namespace {

// Seat 2 decides (rather than confirms) in these phases.
bool SeatTwoDecides(const Game& game) {
  switch (game.CurrentPhase()) {
    case Phase::Bid1Player2:
    case Phase::Bid2Player2:
    case Phase::Discard:
    // These phases count as decisions only once the deal has begun.
    case Phase::Play2: return game.State().dealBegun;
    default: return false;
  }
}

}  // namespace

bool PlayGame(Game& game, ComputerSeatOne& seat1, SeatTwoComputer& seat2, SelfPlaySummary& s, DecisionTimes* times) {
  // Starting at -1, below any deal number, lets the first ended deal be counted.
  int counted = -1;  // deal number already counted
  bool gameCounted = false;
  // Counts a deal once, when it has ended, and a game once it is summed.
  auto look = [&] {
    const GameState& st = game.State();
    const bool ended = st.phase == Phase::DealOver || st.phase == Phase::GameOver;
    if (ended && st.dealBegun && counted != st.dealNumber) {
      counted = st.dealNumber;
      const DealState& d = game.Deal();
      ++s.deals;
      if (d.maker == 0) {
        ++s.voidedDeals;
      } else {
        if (d.dealWinner == d.maker) ++s.madeBids;
        s.points[1] += st.gains[1];
        s.points[2] += st.gains[2];
      }
    }
    if (st.phase == Phase::GameOver && st.summed && !gameCounted) {
      gameCounted = true;
      // Seat 2 wins a game only with a score above zero; a score of 0 or below counts as a win for
      // seat 1.
      ++s.gamesWon[st.scores[2] > 0 ? 2 : 1];
    }
  };
  for (long steps = 0; game.Running(); ++steps) {
    // After more than 100000 steps the game counts as stuck and false is returned.
    if (steps > 100000) return false;
    // Whoever owes the game a step takes it; seat 2 also gives the
    // confirmations and answers seat 1's decisions.
    const bool one = game.SeatOneToAct() != SeatOneTurn::None;
    // 1 times a seat-1 step, 2 times a seat-2 decision, and 0 (no timing) applies to confirmations
    // or when times is null.
    const int timed = !times ? 0 : one ? 1 : SeatTwoDecides(game) ? 2 : 0;
    const auto start = std::chrono::steady_clock::now();
    if (one)
      seat1.PhaseStep(game);
    else
      seat2.PhaseStep(game);
    if (timed)
      times->seconds[timed].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    look();
  }
  return true;
}

SelfPlaySummary RunSelfPlay(long games, std::optional<std::uint64_t> seed, const PlayerConfig& one,
                            const PlayerConfig& two) {
  SelfPlaySummary s;
  GameSetup setup;
  // Nothing is sent anywhere, so the Game is told not to record effects.
  setup.recordEffects = false;
  setup.seed = seed;
  Game game(setup);
  const auto start = std::chrono::steady_clock::now();
  ComputerSeatOne seat1(one);
  for (long g = 0; g < games; ++g) {
    PlayerConfig second = two;
    // For example, with a base seed of 12, game 0 uses 12 and game 3 uses 15.
    second.seed += static_cast<std::uint64_t>(g);  // a fresh random source for every game
    SeatTwoComputer seat2(second);
    game.NewGame();
    // The run stops at the first stuck game; s.games counts only games that finished.
    if (!PlayGame(game, seat1, seat2, s)) {
      s.stuck = true;
      break;
    }
    ++s.games;
  }
  s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return s;
}

std::string FormatSummary(const SelfPlaySummary& s) {
  // Bids are the deals in which someone took trump, the base for the made-bid percentage.
  const long bids = s.deals - s.voidedDeals;
  char buf[1024];
  // Zero denominators print 0.0 instead of dividing.
  std::snprintf(buf, sizeof buf,
                "games: %ld\n"
                "games won: player 1 %ld, player 2 %ld\n"
                "deals: %ld\n"
                "points: player 1 %ld, player 2 %ld\n"
                "maker made its bid: %ld of %ld (%.1f%%)\n"
                "voided deals: %ld (%.1f%%)\n"
                "seconds: %.3f\n"
                "deals per second: %.0f\n",
                s.games, s.gamesWon[1], s.gamesWon[2], s.deals, s.points[1], s.points[2], s.madeBids, bids,
                bids ? 100.0 * s.madeBids / bids : 0.0, s.voidedDeals,
                s.deals ? 100.0 * s.voidedDeals / s.deals : 0.0, s.seconds, s.seconds > 0 ? s.deals / s.seconds : 0.0);
  std::string out = buf;
  if (s.stuck) out += "error: a game stopped making progress\n";
  return out;
}

}  // namespace quarlo
