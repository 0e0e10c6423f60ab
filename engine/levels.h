// The computer's levels of play and the player that acts for a seat at a
// level. Normal is the computer's fixed rules; Easy a beginner who follows
// suit and bids plausibly but misjudges; Expert searches the ways the
// opponent's cards may lie.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/expert.h"
#include "engine/game.h"

namespace quarlo {

enum class Level { Easy, Normal, Expert };

// "easy", "normal", "expert" (any case); nothing for another word.
std::optional<Level> ParseLevel(std::string_view text);
const char* LevelName(Level level);

struct PlayerConfig {
  Level level = Level::Normal;
  SearchSettings search;  // Expert's settings
  std::uint64_t seed = 1;  // the player's own random source
  // Sees the opponent's cards: a yardstick for the bench, never a level.
  bool open = false;
};

inline PlayerConfig AtLevel(Level level, std::uint64_t seed) {
  PlayerConfig c;
  c.level = level;
  c.seed = seed;
  return c;
}

// Decides for one seat of a game at Easy or Expert (Normal's rules are
// ComputerSeatOne's and SeatTwoComputer's own). Each player keeps its own
// random source; nothing is shared between players.
class LevelPlayer {
 public:
  explicit LevelPlayer(const PlayerConfig& config);

  // First round: true to order the turned card up.
  bool OrderUp(const Game& game, int seat);
  // Second round: the suit to name, kNoSuit to pass.
  Suit NameTrump(const Game& game, int seat);
  int Discard(const Game& game, int seat);
  int Play(const Game& game, int seat);

  const PlayerConfig& Config() const { return config_; }
  SearchStats& Stats() { return stats_; }

 private:
  SeatView View(const Game& game, int seat) const;
  CardSet OpponentCards(const Game& game, int seat) const;

  PlayerConfig config_;
  Rng rng_;
  SearchStats stats_;
  // This player's own discard, and the deal it made it in (game, deal
  // number, turned card).
  struct DealMark {
    int game = -1, deal = -1;
    CardCode turned = kNoCard;
    bool operator==(const DealMark&) const = default;
  };
  static DealMark MarkOf(const Game& game);
  DealMark discardDeal_;
  CardCode discard_ = kNoCard;
};

// The beginner's decisions, from its seat's view and its random source.
bool EasyOrderUp(const SeatView& view, Rng& rng);
Suit EasyNameTrump(const SeatView& view, Rng& rng);
int EasyDiscard(const SeatView& view, Rng& rng);
int EasyPlay(const SeatView& view, Rng& rng);

}  // namespace quarlo
