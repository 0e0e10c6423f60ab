// A game at the online tournament: seat 1 is the relay's, the game is
// recorded by the relay, and the history gets the standing's difference once
// the service counts the game. The tournament window follows the game.
#pragma once

#include <memory>

#include "app/sessions/game_session.h"
#include "app/sessions/tour_game.h"

namespace quarlo {

class TourSession : public GameSession {
 public:
  TourSession(SessionHost host, TourGame& tour) : GameSession(std::move(host)), tour_(tour) {}

  GameSetup Setup() const override;
  std::unique_ptr<InputSource> SeatOne() override;
  void Opened() override { tour_.Opened(); }
  void Record(const FinishedGame& game) override;
  void End() override;
  GeneralScoreInput Score(int currentScore) const override;

 private:
  TourGame& tour_;
  // Set once the game is recorded: the tournament window opens again.
  std::shared_ptr<bool> reopen_ = std::make_shared<bool>(false);
};

}  // namespace quarlo
