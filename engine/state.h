// The state of one deal and of one game, and the phase numbers that say who
// must act next.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/cards.h"
#include "engine/deal.h"

namespace quarlo {

// Who must act next. The numbers are the game's own: they show in bug
// reports and test messages, and the gaps between them are deliberate.
enum class Phase : std::uint8_t {
  Bid1Player1 = 1,   // first round, player 1 to speak
  Bid1Player2 = 2,   // first round, player 2 to speak
  TimeUp = 5,        // tournament game ended by the server
  Bid2Player1 = 11,  // second round, player 1 to speak
  Bid2Player2 = 12,  // second round, player 2 (suit dialog)
  PickUp = 13,       // turned suit accepted, dealer to pick up
  Discard = 14,      // player 2 is the dealer and must discard
  TrumpFixed = 16,   // waiting for "To Begin of Round"
  Play1 = 21,        // player 1 to play
  Play2 = 22,        // player 2 to play
  TrickDone = 23,    // trick complete, waiting for "Ok"
  DealOver = 30,     // deal scored or voided, game goes on
  GameOver = 31,     // game over, result not yet summed
};

inline constexpr Phase FirstRoundPhase(int player) { return player == 1 ? Phase::Bid1Player1 : Phase::Bid1Player2; }
inline constexpr Phase SecondRoundPhase(int player) { return player == 1 ? Phase::Bid2Player1 : Phase::Bid2Player2; }
inline constexpr Phase PlayPhase(int player) { return player == 1 ? Phase::Play1 : Phase::Play2; }

// "Play2 (22)": for messages and test output.
std::string PhaseName(Phase phase);
inline std::ostream& operator<<(std::ostream& out, Phase phase) { return out << PhaseName(phase); }

struct DealState {
  Pack pack;
  int nextPackIndex = 11;
  std::array<Hand, 3> hands{};  // [1] player 1 (the opponent), [2] the person here
  Suit trump = kNoSuit;
  int firstBidder = 1;
  int dealer = 2;
  int maker = 0;
  bool trumpFromSecondRound = false;
  int trickNumber = 1;
  int trickPosition = 1;
  std::array<CardCode, 3> tableCards{kNoCard, kNoCard, kNoCard};
  std::array<std::uint8_t, 3> tableStrengths{kEmptyStrength, kEmptyStrength, kEmptyStrength};
  Suit ledSuit = kNoSuit;
  int trickLeader = 1;
  std::array<int, 3> tricks{};
  std::array<CardCode, 11> played{};    // trick k fills 2k-1 (led) and 2k
  std::array<bool, 5> opponentVoid{};   // by SuitOrder: player 2 failed to follow
  int dealWinner = 0;
  std::array<Hand, 3> handsAtPlayStart{};  // for the end-of-deal display
  bool pickedUp = false;                   // the turned card has left the pack
};

struct GameState {
  std::array<int, 3> scores{};
  std::array<int, 3> gains{};  // points gained in the last scored deal
  int targetScore = 7;
  int dealNumber = 0;
  int gameNumber = 1;
  bool gameOver = false;
  bool summed = false;
  Phase phase = Phase::Bid1Player1;
  bool dealBegun = false;
  int scoreDiff = 0;
  int cycleTotal = 0;
};

inline constexpr int kCycleLength = 20;

inline constexpr int Other(int player) { return 3 - player; }

}  // namespace quarlo
