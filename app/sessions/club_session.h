// The games a club member plays: against the computer, or over the LAN
// against another copy. Both are recorded in the club file in use and the
// history; only a cycle against the computer is offered to the world top ten.
#pragma once

#include <memory>

#include "app/sessions/game_session.h"
#include "app/sessions/lan_game.h"

namespace quarlo {

class ClubSession : public GameSession {
 public:
  ClubSession(SessionHost host, ClubPlayer player) : GameSession(std::move(host)), player_(std::move(player)) {}

  GameSetup Setup() const override;
  void Record(const FinishedGame& game) override;
  void Leave(bool running) override;
  GeneralScoreInput Score(int currentScore) const override;
  const ClubPlayer* RenamablePlayer() const override { return &player_; }
  void Rename(const std::string& nick, const std::string& password) override;

 protected:
  virtual GameKind Kind() const = 0;
  virtual PlayedGameKind Played() const = 0;
  // The opponent's name for the history, Windows-1251.
  virtual std::string OpponentName() const { return {}; }

  ClubPlayer player_;
};

// A game against the computer from the values `player` starts with.
GameSetup PlayerSetup(const ClubPlayer& player, const Settings& settings);

// Seat 1 of a game against the computer: none, the table's own computer
// player then.
std::unique_ptr<InputSource> LocalSeatOne();

class LocalSession : public ClubSession {
 public:
  using ClubSession::ClubSession;
  std::unique_ptr<InputSource> SeatOne() override { return LocalSeatOne(); }
  // The computer plays at the player's level, with hint, undo and review.
  void Start() override;

 protected:
  GameKind Kind() const override { return GameKind::kLocal; }
  PlayedGameKind Played() const override { return PlayedGameKind::Computer; }
};

class LanSession : public ClubSession {
 public:
  LanSession(SessionHost host, ClubPlayer player, LanGame& lan)
      : ClubSession(std::move(host), std::move(player)), lan_(lan) {}
  GameSetup Setup() const override;
  std::unique_ptr<InputSource> SeatOne() override;
  void Opened() override { lan_.Opened(); }
  void End() override { lan_.End(); }
  GeneralScoreInput Score(int currentScore) const override;

 protected:
  GameKind Kind() const override { return GameKind::kLan; }
  PlayedGameKind Played() const override;
  std::string OpponentName() const override { return lan_.OpponentName(); }

 private:
  LanGame& lan_;
};

// The game of a club member: over the LAN while a link is up in network
// mode, against the computer otherwise.
std::unique_ptr<GameSession> ClubGame(SessionHost host, ClubPlayer player, LanGame& lan);

}  // namespace quarlo
