// The phase machine of one game: one method per input, the rules run to
// completion at once, and the list of effects says what the table shows.
// The same object runs under the desktop table, in tests and in the tools.
//
// The Game never decides for seat 1: the computer, the LAN peer or the
// tournament relay acts there through SeatOne(), as an InputSource.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/effects.h"
#include "engine/rules.h"

namespace quarlo {

enum class MouseButton { Left, Right };

// What seat 1 owes the game now.
enum class SeatOneTurn { None, FirstRound, SecondRound, Discard, Play };

struct GameSetup {
  std::string playerName = "Player";
  std::string opponentName = "PC";
  int gamesPlayed = 0;  // the active player's games before this one
  int cycleTotal = 0;
  bool showCardsAtEnd = false;
  // This copy gives the confirmations both sides share ("Ok" before the
  // pick-up, "To Begin of Round", "Ok" after a trick, "Next Round"): the
  // local game and the LAN host. Elsewhere they arrive through SeatOne().
  bool leads = true;
  // Which end of a LAN link this copy is, for the deal's seats.
  DealSeats seats = DealSeats::Local;
  std::optional<std::uint64_t> seed;  // fixed deals for tests and tools
  // Where the packs come from; a fresh shuffle by default. Tests and bug
  // reports replay given packs.
  std::function<Pack(Rng&)> packSource;
  bool recordEffects = true;  // off for fast self-play
};

class Game;
// A step of either player: seat 1's through SeatOne(), the person here's
// through SeatTwo(). The one way a step taken elsewhere enters a Game.
bool TakeStep(Game& game, int player, const Move& move);

class Game {
 public:
  explicit Game(const GameSetup& setup);

  // StartDeal(false): a new game on the table.
  void NewGame();

  // The person here: the two action buttons, a click on a place of the own
  // hand (0 for none) and the suit dialog's answer (kNoSuit passes; the
  // turned suit is refused).
  void OnButton7();
  void OnButton8();
  void OnHandClick(MouseButton button, int place);
  void OnTrumpChosen(Suit suit);

  // Seat 1's steps, and the leading copy's confirmations where this copy
  // does not lead. False, with nothing changed, for a step that does not
  // fit the moment: another phase, an empty or unknown place, a card that
  // does not follow suit, the turned suit named, a confirmation this copy
  // gives itself.
  bool SeatOne(const Move& move);
  // The person here's step given as a move rather than as clicks (a step
  // taken elsewhere and replayed here, such as the relay's copy of a
  // tournament game): the same steps the buttons, the suit dialog and the
  // hand take, under the same rules. False, with nothing changed, for a
  // step that does not fit the moment, among them the confirmations this
  // copy does not give.
  bool SeatTwo(const Move& move);
  // The leading copy's pack, where this copy does not lead (the LAN guest):
  // starts the game's first deal, or the next deal once a deal is over.
  // False, with nothing changed, at any other moment.
  bool DealFromLeader(const Pack& pack);

  // The server ended the game where it stands (a time-out, the opponent
  // gone, the connection lost): the game is over in `phase` (TimeUp or
  // GameOver) and only "Exit to menu" is left. False when no game runs.
  bool EndByServer(Phase phase);

  SeatOneTurn SeatOneToAct() const {
    if (!running_ || !game_.dealBegun) return SeatOneTurn::None;
    switch (game_.phase) {
      case Phase::Bid1Player1: return SeatOneTurn::FirstRound;
      case Phase::Bid2Player1: return SeatOneTurn::SecondRound;
      case Phase::PickUp:
        // Seat 1 dealt and has taken the turned card: it owes the discard.
        return deal_.pickedUp && deal_.dealer == 1 ? SeatOneTurn::Discard : SeatOneTurn::None;
      case Phase::Play1: return SeatOneTurn::Play;
      default: return SeatOneTurn::None;
    }
  }

  // The whole position as effects, for a table that starts from an empty
  // picture (after a step was taken back): hands, pack, trick, names,
  // scores, counter, buttons and whose turn it is (and the suit dialog
  // when the player here is to name a suit).
  void ShowPosition();

  // The local player's new name (renamed during the game).
  void SetPlayerName(const std::string& name);

  bool Running() const { return running_; }
  const DealState& Deal() const { return deal_; }
  const GameState& State() const { return game_; }
  Phase CurrentPhase() const { return game_.phase; }
  const std::string& Name(int player) const { return names_[static_cast<std::size_t>(player)]; }
  const SetButtons& Buttons() const { return buttons_; }

  EffectList TakeEffects();

 private:
  // The pack of the next deal: the leading copy's when it sent one, else a
  // fresh one from the pack source.
  Pack NextPack();
  void StartNewDeal(bool continuing, const Pack& pack);
  bool TakeSeatOneStep(const Move& move);
  bool TakeSeatTwoStep(const Move& move);
  void DoBegin(int by);

  void DoAcceptTurnedSuit(int player);
  void DoPassFirstRound(int player);
  void DoPassSecondRound(int player);
  void DoNameTrump(int player, Suit suit);
  void DoTakeUp(int by);
  void DoDiscard(int player, int place);
  void DoStartPlay(int by);
  void DoPlayCard(int player, int place);
  void DoCollectTrick(int by);
  void DoNextDeal(int by);
  void DoScoreShown();
  void OfferNextRound(Caption caption8);
  void DoSumUp();
  void DoFinishGame();
  void AfterBidPhase();
  bool PlayablePlace(int player, int place) const;

  template <typename E>
  void Emit(E&& effect) {
    if (record_) effects_.emplace_back(std::forward<E>(effect));
  }
  void EmitMove(int player, Move move);
  void EmitButtons(Caption c7, bool e7, Caption c8, bool e8);
  void EmitHand(int player);
  void EmitPack();
  void EmitTrick();
  void EmitNames();
  void EmitName(int player);
  void EmitScores();
  // Everything on the table but the buttons: counter, hands, pack, trick,
  // names and scores.
  void EmitTable();
  void EmitCounter();
  void EmitCue(const char* name);
  // Whose turn the table shows, after every input that changed it.
  void EmitTurn() {
    if (record_) EmitTurnShown();
  }
  void EmitTurnShown();
  void Expecting(ShowTurn& turn) const;

  DealState deal_;
  GameState game_;
  Rng rng_;
  std::function<Pack(Rng&)> packSource_;
  std::optional<Pack> leaderPack_;  // the next deal's pack, from the leading copy
  DealSeats seats_;
  bool showCardsAtEnd_;
  bool leads_;
  bool record_;
  bool running_ = false;
  bool handsFaceUpAtEnd_ = false;
  int trickShownLeader_ = 1;
  int gamesPlayed_;
  std::array<std::string, 3> names_;
  SetButtons buttons_{Caption::ToBegin, true, Caption::ExitToMenu, false};
  ShowTurn turnShown_;
  std::array<int, 3> finalPoints_{};  // the points before the summing turned them into the result
  EffectList effects_;
};

}  // namespace quarlo
