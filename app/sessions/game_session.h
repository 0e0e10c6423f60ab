// One kind of game on the table: against the computer, over the LAN, at the
// online tournament or for the global rating. A session says what the
// table's game starts from and who plays seat 1, records the finished game
// and knows what leaving it means. The main window holds the session of the
// game on the table and asks it; it branches on no kind of game itself.
#pragma once

#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/window_host.h"
#include "engine/game.h"
#include "engine/input_source.h"
#include "online/service_requests.h"
#include "records/club_record.h"
#include "records/history_file.h"
#include "table/game_table.h"
#include "windows/scores/end_of_cycle.h"
#include "windows/scores/general_score_window.h"

namespace quarlo {

// What a session may use of the main window. Every member outlives the
// session, so callbacks that finish after the session has ended may keep a
// copy of the host.
struct SessionHost : WindowHost {
  GameTable* table = nullptr;
  std::filesystem::path clubFile;
  bool clubWritable = true;
  // The world top ten's writer after a cycle against the computer; the
  // table goes on once it is closed.
  std::function<void(int cycleScore)> offerTopTen;
  // The tournament window, again after a tournament game.
  std::function<void()> openTournament;

  // Appends one entry to the history file; a failure is told.
  void WriteHistory(const HisStr& entry) const;
  // Tells the statistics service of a played game; nothing without one.
  void ReportPlayed(PlayedGameKind kind, int result, int gameNumber) const;
  // The end-of-cycle window; `closed` runs once it is closed.
  void ShowEndOfCycle(int place, int cycleScore, CycleMode mode, std::function<void()> closed) const;
};

class GameSession {
 public:
  explicit GameSession(SessionHost host) : host_(std::move(host)) {}
  virtual ~GameSession() = default;
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // What the table's game starts from.
  virtual GameSetup Setup() const = 0;
  // Seat 1's input; none leaves seat 1 to the table's computer player.
  virtual std::unique_ptr<InputSource> SeatOne() = 0;
  // Starts the table's game: from Setup, with SeatOne playing seat 1.
  virtual void Start() { host_.table->StartGame(Setup(), SeatOne()); }
  // After the table's game started: the links are wired to the table.
  virtual void Opened() {}
  // Every step of the game, either player's, in the order the game took it.
  virtual void MoveMade(const Moved&) {}
  // The finished game the player left: history, records and services. The
  // table's timeline waits until they are written and read.
  virtual void Record(const FinishedGame& game) = 0;
  // The player leaves the game to the menu or closes the window; `running`
  // while the game was not over.
  virtual void Leave(bool running) { (void)running; }
  // The menu is back: links close, windows that follow the game open.
  virtual void End() {}
  // The general score window's values at `currentScore` of the game.
  virtual GeneralScoreInput Score(int currentScore) const = 0;
  // The player "Change name" renames; none where the name is not the
  // club's (the account's, the tournament's).
  virtual const ClubPlayer* RenamablePlayer() const { return nullptr; }
  // Renames that player in the club file; the table shows the new name.
  virtual void Rename(const std::string& nick, const std::string& password) {
    (void)nick;
    (void)password;
  }

 protected:
  SessionHost host_;
};

}  // namespace quarlo
