// The tournament game around the table: the seat's socket to the relay, the
// table chat, the two move timers and the ways a tournament game ends. The
// tournament window asks it to connect and to leave the seat; the main
// window opens the table on the first deal and hands the finished game back.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "net/tour_connection.h"
#include "online/tour_requests.h"
#include "records/settings.h"
#include "resources/words.h"
#include "table/decorations.h"
#include "table/game_table.h"
#include "table/table_chat.h"
#include "app/sessions/table_link.h"
#include "windows/tournament/tour_seat_link.h"

namespace quarlo {

class TourGame : public TourSeatLink {
  Q_OBJECT
 public:
  TourGame(GameTable* table, Settings& settings, QWidget* window);
  ~TourGame() override;

  void Connect(const QString& address, quint16 port, int table, int seat, const TourPlayer& own) override;
  void LeaveSeat() override;
  void Drop() override;
  bool Seated() const { return link_ != nullptr && !playing_; }
  // A tournament game is on the table (from the first deal until it is left).
  bool Playing() const { return playing_; }
  int Seat() const { return seat_; }
  int Table() const { return table_n_; }
  const TourPlayer& Own() const { return own_; }
  const std::string& OpponentName() const { return opponent_; }

  // The table's game for this seat; call after the first deal arrived.
  void Prepare(GameSetup& setup) const;
  // After GameTable::StartGame: the first deal and what came after it go
  // to the table, the chat and the timers appear.
  void Opened();
  // The game was left or handed on: the socket closes, the timers stop and
  // the chat goes.
  void End();

  MoveTimerView* TimerView(int player) const { return timers_[static_cast<std::size_t>(player)]; }
  TableChat* Chat() const { return chat_; }
  const MoveClock& Clock() const { return clock_; }

 signals:
  void CueRequested(const QString& name);
  void NoticeRequested(const QString& line1, const QString& line2);
  // The opponent's record for the table's other seat, asked of the service.
  void OpponentWanted(int table, int seat);

 public slots:
  // The answer to OpponentWanted (the nick "X" or empty when unknown).
  void OpponentKnown(const std::string& nick);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnDeal(const Pack& pack);
  void OnStep(const Move& move);
  void AfterInput();
  void Tick();
  // The relay closed the socket: judged once the table has shown what came
  // before the close.
  void JudgeCloseWhenShown();
  void JudgeClose();
  void Finish(Phase phase, const char* cue, const QString& line1, const QString& line2);
  void ClearTimers();
  void StopClock();
  void PlaceDecorations();

  GameTable* table_;
  Settings& settings_;
  QWidget* window_;
  TourConnection* link_ = nullptr;
  TableChat* chat_ = nullptr;
  std::array<MoveTimerView*, 3> timers_{};
  MoveClock clock_;
  QTimer timerTimer_;  // the one-second move clock
  TourPlayer own_;
  std::string opponent_;
  int table_n_ = 0;
  int seat_ = 0;
  bool playing_ = false;
  // What the relay sends from the first deal on, held while the table
  // opens.
  TableLink feed_;
};

}  // namespace quarlo
