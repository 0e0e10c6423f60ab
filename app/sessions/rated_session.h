// A game of the signed-in account for the global rating: charged with a loss
// before it starts, settled after it, and a completed cycle goes to the
// account table. Seat 1 is the computer.
#pragma once

#include <functional>
#include <memory>

#include "app/sessions/game_session.h"
#include "app/sessions/rated_game.h"

namespace quarlo {

class RatedSession : public GameSession {
 public:
  // Charges the service for a game of the signed-in account; `done` gets
  // the charged game's session, or nothing when the charge failed.
  static void Charge(SessionHost host, RatedGameHooks hooks, std::function<void(std::unique_ptr<GameSession>)> done);

  // `service` has charged the game; `start` is the record it read before.
  RatedSession(SessionHost host, RatedGameService* service, const GameRecord& start);
  ~RatedSession() override;

  GameSetup Setup() const override;
  std::unique_ptr<InputSource> SeatOne() override;
  void MoveMade(const Moved& moved) override;
  void Record(const FinishedGame& game) override;
  // The charge stays: a game left counts as lost.
  void Leave(bool running) override;
  GeneralScoreInput Score(int currentScore) const override;

 private:
  void Release();

  RatedGameService* service_;
  GameRecord start_;
  ClubPlayer player_;
};

}  // namespace quarlo
