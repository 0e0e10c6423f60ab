#include "table/off_thread_choice.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

namespace quarlo {

OffThreadChoice::Key OffThreadChoice::KeyOf(const Game& game) const {
  const DealState& d = game.Deal();
  const GameState& s = game.State();
  return {generation_,    s.gameNumber,    s.dealNumber,    static_cast<int>(s.phase),
          d.trickNumber * 4 + d.trickPosition, d.hands[1].count * 8 + d.hands[2].count, s.dealBegun ? 1 : 0,
          d.pickedUp ? 1 : 0};
}

void OffThreadChoice::Ask(const Game& game, Chooser chooser) {
  const Key key = KeyOf(game);
  if ((answerKey_ && *answerKey_ == key) || working_) return;
  working_ = true;
  auto* watcher = new QFutureWatcher<std::optional<Move>>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, key] {
    watcher->deleteLater();
    working_ = false;
    // The key holds the generation it was asked in: an answer for a game
    // since rebuilt never matches again.
    answerKey_ = key;
    answer_ = watcher->result();
    emit Answered();
  });
  // The worker gets a copy of its own: the table's Game moves on meanwhile.
  auto copy = std::make_shared<const Game>(game);
  watcher->setFuture(QtConcurrent::run([copy, chooser = std::move(chooser)] { return chooser(*copy); }));
}

std::optional<Move> OffThreadChoice::AnswerFor(const Game& game) const {
  if (!answerKey_ || *answerKey_ != KeyOf(game)) return std::nullopt;
  return answer_;
}

void OffThreadChoice::Forget() {
  ++generation_;
  answerKey_.reset();
  answer_.reset();
}

}  // namespace quarlo
