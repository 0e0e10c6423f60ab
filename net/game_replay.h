// A game told again from its packs and its steps, one step at a time, with
// the engine's own rules: how the relay follows a tournament table and how
// the account service proves the result of a rated game it did not watch.
// Pure C++.
//
// The Game is kept as player 2 sees it. Against the computer player 1 is the
// computer, and each of its steps must be exactly the step the computer
// takes there by its rules; at a tournament table player 1 is a person, and
// any legal step will do. Player 2's steps must be legal. Every step goes in
// by TakeStep, the one route into a Game for a step taken elsewhere.
//
// The steps of a whole game travel as one text: each step is the digit of
// its player followed by the LAN message of the step ("2t100", "1h300",
// "2xslt"), or by "b" for the next deal, the LAN's deal message without its
// pack, since both ends deal the same packs from the same seed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game.h"

namespace quarlo {

struct ReplayStep {
  int player = 0;
  Move move{};
  bool operator==(const ReplayStep&) const = default;
};

// The longest steps text taken: a game runs to a few hundred steps, a few
// thousand only with endless passed deals.
inline constexpr std::size_t kLongestStepsText = 32 * 1024;

// The text of one step; nothing for a step that has none.
std::optional<std::string> StepText(const ReplayStep& step);
// The steps of a text, in order; nothing when any byte is out of place or
// the text is longer than kLongestStepsText.
std::optional<std::vector<ReplayStep>> ReadSteps(std::string_view text);

class GameReplay {
 public:
  // A game against the computer whose packs come from `seed` the way the
  // program deals them. `gamesPlayed` is the player's count before the game:
  // it decides who speaks first.
  static GameReplay AgainstComputer(std::uint64_t seed, int gamesPlayed);
  // A tournament table seen from seat 2: the relay deals with Deal().
  static GameReplay AtTournament();

  // The relay's deal at a tournament table: the first, or the next once a
  // deal is over. False at any other moment.
  bool Deal(const Pack& pack);
  // Seat 1 may ask for the next deal at a tournament table now.
  bool MayDealNext() const;

  // One step of player 1 or 2, taken when it is legal for that player now
  // (and, against the computer, player 1's own choice). False, with nothing
  // changed, otherwise.
  bool Step(const ReplayStep& step);

  // The last deal has been scored.
  bool Over() const;
  // The points of player 1 and player 2 ([1], [2]).
  const std::array<int, 3>& Points() const { return game_.State().scores; }
  // 10 x (the player's points - the other's).
  int Result(int player) const;
  const Game& CurrentGame() const { return game_; }

 private:
  GameReplay(const GameSetup& setup, bool computerSeatOne);

  Game game_;
  bool computerSeatOne_;
};

// A whole game against the computer: proven when every step replays and the
// last one ends the game.
struct ReplayVerdict {
  bool proven = false;
  int result = 0;          // player 2's, when proven
  std::size_t steps = 0;   // the steps that replayed
  std::string reason;      // why not, for the log
};
ReplayVerdict ReplayGameAgainstComputer(std::uint64_t seed, int gamesPlayed, std::string_view steps);

// A game against the computer played out with the computer's rules in both
// seats, as the program would record it: its steps text and player 2's
// result. For tests and the benchmark, which need honest games.
struct RecordedGame {
  std::string steps;
  int result = 0;
};
RecordedGame PlayGameAgainstComputer(std::uint64_t seed, int gamesPlayed);

}  // namespace quarlo
