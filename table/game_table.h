// The game table screen: the table view, the two action buttons, the Game
// behind them and the timeline between the two. Input that arrives while the
// timeline plays is queued and fed to the Game in order afterwards.
#pragma once

#include <QAction>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/deal_review.h"
#include "engine/game.h"
#include "engine/input_source.h"
#include "table/pacing.h"
#include "table/table_view.h"
#include "ui/themed_button.h"
#include "table/timeline.h"
#include "table/off_thread_choice.h"

namespace quarlo {

// The level a setting's number names (0 easy, 1 normal, 2 expert); Normal
// for any other.
inline Level LevelOfSetting(int value) {
  return value == 0 ? Level::Easy : value == 2 ? Level::Expert : Level::Normal;
}

class GameTable : public QWidget {
  Q_OBJECT
 public:
  explicit GameTable(QWidget* parent = nullptr);
  ~GameTable() override;

  void SetLook(const TableLook& look);
  Pacing& GamePacing() { return pacing_; }
  // Where the packs of the next games come from (tests, replays); a fresh
  // shuffle when empty. QUARLO_SEED in the environment fixes the shuffle.
  void SetPackSource(std::function<Pack(Rng&)> source) { packSource_ = std::move(source); }

  // A new game on the table: StartDeal(false). Seat 1 is the computer
  // unless another source is given. A copy that does not lead (the LAN
  // guest) opens an empty table and deals when the leader's pack arrives.
  void StartGame(const GameSetup& setup, std::unique_ptr<InputSource> seatOne = nullptr);
  // A game against the computer at the player's level: the level is shown
  // beside its name, and the hint and the undo are offered. (A rated game
  // keeps StartGame and Normal, so that ratings stay comparable.)
  void StartAgainstComputer(const GameSetup& setup, Level level);
  // "Hint" (H): marks what Expert would do for the player now. "Undo"
  // (Ctrl+Z): takes back the player's last bid, discard or card of this
  // deal and what the computer did after it. Either makes the game a
  // practice game. Nothing outside a game against the computer.
  void Hint();
  void Undo();
  bool Practice() const { return practice_; }
  bool MayUndo() const;
  // "Review" (R, and a button while a deal's end is shown): asks for the
  // review of the deal just played against the computer.
  void Review();
  bool MayReview() const;
  ThemedButton* ReviewButton() { return reviewButton_; }
  // The hint, the undo and the review as actions with their keys, for the
  // popup menu.
  QList<QAction*> AssistActions() const { return {hintAction_, undoAction_, reviewAction_}; }
  // Leaves the game where it stands (the player left or closed the window).
  void AbandonGame();
  bool GameRunning() const { return game_ && game_->Running(); }
  const Game* CurrentGame() const { return game_.get(); }
  TableView* View() { return view_; }
  ThemedButton* Button7() { return button7_; }
  ThemedButton* Button8() { return button8_; }
  bool Idle() const { return !timeline_->Busy() && inputs_.empty(); }
  // Keeps the table where it stands while a window opened by a listener is
  // up; the game goes on after the matching Resume.
  void HoldTimeline() { timeline_->Hold(); }
  void ResumeTimeline() { timeline_->Resume(); }

  // A step of seat 1 that arrived as a message (LAN peer, tournament
  // relay); queued like the player's input while the table is busy.
  void FromSeatOne(const Move& move);
  // The leading copy's pack (the LAN guest), queued the same way.
  void FromLeader(const Pack& pack);
  // Inputs waiting for the timeline: a link bounds what a peer may queue.
  std::size_t PendingInputs() const { return inputs_.size(); }

  // The tournament server ended the game (Game::EndByServer), queued.
  void EndByServer(Phase phase);
  // Calls `then` once every input queued before it has been applied and
  // shown, on a later turn of the event loop (never inside a step). Nothing
  // happens without a game.
  void AfterShown(std::function<void()> then);

  void Rename(const std::string& name);
  // The suit dialog's answer.
  void AnswerTrump(Suit suit);

 signals:
  void TrumpDialogRequested(Suit turnedSuit);
  // The review of a deal: the game as it was dealt and the steps after.
  void ReviewRequested(const Game& dealt, const std::vector<DealStep>& steps);
  // The player left a finished game: record it. The menu follows with
  // ReturnToMenuRequested.
  void GameToRecord(const FinishedGame& game);
  void MoveMade(const Moved& move);
  void ReturnToMenuRequested(int result);
  void CueRequested(const QString& name, bool waits);
  void SayCardRequested(CardCode card);
  // The Game has taken an input (the player's, seat 1's or a deal).
  void InputTaken();

 protected:
  void resizeEvent(QResizeEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Input(std::function<void(Game&)> input);
  // A click (or Enter) on a card of the own hand as the table shows it.
  void ClickCard(MouseButton button, CardCode card);
  void Drain();
  void Tick();
  void ShowButtons(const SetButtons& b);
  void PlaceButtons();
  void HandKey(int key);
  void Begin(const GameSetup& setup, std::unique_ptr<InputSource> seatOne);
  // Follows the steps of the deal on the table, from a copy of the game as
  // it was dealt, for the undo.
  void Track(const EffectList& effects);
  void ShowHint();
  void LabelAssists();
  void EnableAssists();

  TableView* view_;
  ThemedButton* button7_;
  ThemedButton* button8_;
  Pacing pacing_;
  Timeline* timeline_;
  QTimer timer1_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<InputSource> seatOne_;
  std::deque<std::function<void(Game&)>> inputs_;
  TableLook look_;
  std::function<Pack(Rng&)> packSource_;
  SetButtons buttons_{Caption::ToBegin, false, Caption::ExitToMenu, false};

  bool assists_ = false;  // a game against the computer at the player's level
  bool practice_ = false;
  Level level_ = Level::Normal;
  OffThreadChoice* seatChoice_;
  OffThreadChoice* hintChoice_;
  std::uint64_t hintSeed_ = 1;
  std::optional<Game> dealStart_;
  std::vector<DealStep> dealSteps_;
  QAction* hintAction_;
  QAction* undoAction_;
  QAction* reviewAction_;
  ThemedButton* reviewButton_;
};

}  // namespace quarlo
