// What the table must show, in order, after an input to the Game. The table
// plays the list on a timeline; a headless run may ignore it or record it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/cards.h"
#include "engine/deal.h"

namespace quarlo {

// Captions of the two action buttons; the table maps them to word-table texts.
enum class Caption { None, ToBegin, ToPlay, Pass, Ok, ToBeginOfRound, ExitToMenu, NextRound, ToSumUp };

// What a speech line says: the player's name or an announcement.
enum class SpeechText { Name, ToPlay, Pass };

struct ShowHand {
  int player;
  Hand hand;  // the cards at that moment, in display order
  bool faceUp;
};

struct ShowPack {
  int cards;  // the count the pack shows: cards not dealt (25 - NextPackIndex)
  CardCode turned;
  bool turnedVisible;
};

struct ShowTrick {
  std::array<CardCode, 3> tableCards;  // [1] the led card, [2] the second
  int leader;                          // [1] lies in the leader's slot
};

struct ShowSpeech {
  int player;
  SpeechText text;
  char plate;        // 'y' names, 'b' "To Play", 'g' first-round pass, 'o' second-round pass
  std::string name;  // the player's name at that moment, for SpeechText::Name
};

struct SetButtons {
  Caption caption7;
  bool enabled7;
  Caption caption8;
  bool enabled8;
};

struct PlayCue {
  std::string name;
  bool waits;  // the timeline goes on only when the sound has finished
};

struct Pause {
  int ms;
};

// Where a card flight starts or ends.
enum class Spot { Hand, Pack, Trick };
struct FlyCard {
  CardCode card;
  Spot from;
  int fromPlayer;  // hand owner, or trick slot owner
  int fromPlace;   // hand place; 0 for pack and trick
  Spot to;
  int toPlayer;
  int toPlace;
  bool faceUp;
};

struct OpenTrumpDialog {
  Suit turnedSuit;  // cannot be chosen
};

struct ShowCounter {
  int dealNumber;
  int gameNumber;
  Suit trump;  // kNoSuit until a player takes trump
  int gamesOutOf = 20;  // a cycle of 20 games; a tournament game stands alone
};

struct ShowScores {
  std::array<int, 3> scores;
  std::array<int, 3> gains;  // points just gained; 0 draws no gain mark
  std::array<int, 3> tricks;
  int maker;    // highlighted board; 0 for none
  bool summed;  // the summed result is drawn in red
  int dealer;   // the board with the dealer's star
};

// What a player may choose from the own hand now.
enum class HandChoice { None, Discard, Play };

// What the game waits for next, as the table's status line tells it.
enum class Expect {
  None,
  Bid,         // first round: take the turned suit or pass
  NameTrump,   // second round: name a suit or pass
  Discard,     // the dealer throws a card away
  Play,        // a card to the trick
  FollowSuit,  // a card to the trick, and the led suit must be followed
  Confirm,     // a press of the first button (ShowTurn::confirm), or the other copy's
  Server,      // the tournament relay deals the next hands
  Over,        // the game is over (ShowTurn::points say how it ended)
};

// Whose turn it is (the turn hand on the score board) and, when the player
// here must pick a card, which places may be picked; and what the game waits
// for, from whom.
struct ShowTurn {
  int player = 0;  // 0 while nobody is to act (a button or a dialog is)
  HandChoice choice = HandChoice::None;
  std::array<bool, 7> allowed{};  // by place 1..6
  Expect expect = Expect::None;
  int owes = 0;                     // who owes `expect`: 1, 2, or 0 for nobody at the table
  Caption confirm = Caption::None;  // the button that confirms, for Expect::Confirm
  std::array<int, 3> points{};      // Expect::Over: the points of a game played out (7:3), else none
  bool operator==(const ShowTurn&) const = default;
};

struct SayCard {
  CardCode card;
};

// The steps of a deal as the players take them. Seat 1 (the computer, the
// LAN peer or the tournament relay) gives the Game these; the Game reports
// every step it takes as a Moved effect, which a link sends to the other
// copy. TakeUp, StartPlay, Collect and NextDeal are the confirmations that
// only the copy leading the game gives. Begin is the leading copy's "To
// Begin" when seat 1 speaks first: the other copy's player opens the bidding.
enum class MoveKind { OrderUp, Pass, NameTrump, Discard, Play, TakeUp, StartPlay, Collect, NextDeal, Begin };

// A player's own choice (a bid, a discard, a card), not a confirmation.
inline constexpr bool IsDecision(MoveKind kind) {
  return kind == MoveKind::OrderUp || kind == MoveKind::Pass || kind == MoveKind::NameTrump ||
         kind == MoveKind::Discard || kind == MoveKind::Play;
}

struct Move {
  MoveKind kind;
  int place = 0;         // Discard, Play: the place in display order; Pass: the round (1, 2; 0 either)
  Suit suit = kNoSuit;   // NameTrump
  bool operator==(const Move&) const = default;
};

struct Moved {
  int player;  // who took the step (2 for a confirmation given here)
  Move move;
  // NextDeal dealt here: the pack of the deal it began, which the other copy
  // is dealt too. None where the relay deals.
  std::optional<Pack> deal;
  // The step scored the game's last deal: the points by player as they stand
  // before the summing up, which the leading tournament seat reports.
  std::optional<std::array<int, 3>> lastDealPoints;
};

// A finished game, handed on when the player leaves it: the history entry,
// the club record and the rating are written from it.
struct FinishedGame {
  int result;               // the player's summed score (ten times the difference)
  int cycleTotalAfterGame;  // the cycle's running total with this game
  int gameNumber;
  bool cycleComplete;  // the 20th game of a cycle
  // The player took a hint or an undo: the game is kept in the history
  // only (club_record.h, RecordPlanFor).
  bool practice = false;
};

struct GameFinished {
  FinishedGame game;
};

// The game has been handed on; the main menu returns.
struct ReturnToMenu {
  int result;
};

using Effect = std::variant<ShowHand, ShowPack, ShowTrick, ShowSpeech, SetButtons, PlayCue, Pause, FlyCard,
                            OpenTrumpDialog, ShowCounter, ShowScores, ShowTurn, SayCard, Moved, GameFinished,
                            ReturnToMenu>;
using EffectList = std::vector<Effect>;

}  // namespace quarlo
