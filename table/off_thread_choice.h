// A decision of the searching computer, worked out on a worker thread from
// a copy of the game so that the screen never waits for it. Its answer
// counts only for the position it was asked about: once the game has moved
// on, been rebuilt by an undo or closed, a late answer is dropped.
#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <optional>

#include "engine/game.h"

namespace quarlo {

class OffThreadChoice : public QObject {
  Q_OBJECT
 public:
  // Runs on the worker, alone: one job at a time, so what it captures is
  // touched by one thread only.
  using Chooser = std::function<std::optional<Move>(const Game&)>;

  explicit OffThreadChoice(QObject* parent = nullptr) : QObject(parent) {}

  // Starts working on the position of `game` unless its answer is in or
  // under way. While a job for another position runs, nothing starts: ask
  // again after Answered.
  void Ask(const Game& game, Chooser chooser);
  // The answer for the position of `game`, once it has come.
  std::optional<Move> AnswerFor(const Game& game) const;
  bool Working() const { return working_; }
  // Drops the answer and that of the job under way (the game was rebuilt).
  // No job starts until the one under way has ended.
  void Forget();

 signals:
  // A job has ended (its answer may have been dropped): look again.
  void Answered();

 private:
  // What tells one position of a game from the next.
  using Key = std::array<int, 8>;
  Key KeyOf(const Game& game) const;

  int generation_ = 0;
  bool working_ = false;
  std::optional<Key> answerKey_;
  std::optional<Move> answer_;
};

}  // namespace quarlo
