// The service side of a game played for the global rating: the charge before
// the game, the settlement after it and the submission of a completed cycle,
// each with the retries the player is offered.
//
// Nothing here waits: every step hands its outcome to a callback from the
// event loop, so the window keeps painting while the services answer.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/game.h"
#include "online/service_requests.h"
#include "online/web_request.h"
#include "resources/words.h"

namespace quarlo {

struct RatedGameHooks {
  // A sound cue by name ("WWrongs").
  std::function<void(const QString& cue)> cue;
  // A yes/no question that does not wait; `answer` runs once, later.
  std::function<void(const QString& text, std::function<void(bool yes)> answer)> ask;
};

class RatedGameService : public QObject {
  Q_OBJECT
 public:
  RatedGameService(WebTransport& transport, std::string accountAddress, std::string rankingAddress,
                   AccountUser user, RatedGameHooks hooks, QObject* parent = nullptr);

  // Pauses before the second and the third try of the charge.
  int firstRetryMs = 2000;
  int secondRetryMs = 3000;
  // The language of the questions.
  int language = 0;

  // Reads the account's game record and charges the service with a loss by
  // 70. `done` gets the record as read (the game goes on from those values),
  // or nothing when the record could not be read or, after three tries,
  // written; the game must not start then.
  void Precharge(std::function<void(std::optional<GameRecord>)> done);

  // The charged game deals its packs from the seed the service answered
  // the charge with, so that the service can replay it.
  void Prepare(GameSetup& setup) const;
  // Every step of the game, either player's, in the order the game took it.
  void RecordStep(const Moved& moved);

  // Takes the charge back and counts the result `g`; `atStart` is what
  // Precharge handed over. The game's seed and steps go with it: the
  // service replays them. On a failure the player is asked whether to try
  // again; `done` gets the record written, or nothing when the player gave
  // up (the charge then stays).
  void Settle(const GameRecord& atStart, int g, std::function<void(std::optional<GameRecord>)> done);

  // Sends a completed cycle to the account table; `done` gets the place the
  // service reports, or nothing when the player stopped trying.
  void SubmitCycle(int cycleScore, std::function<void(std::optional<int> place)> done);

  const AccountUser& User() const { return user_; }

 private:
  void WriteCharge(GameRecord read, GameRecord charged, int attempt,
                   std::function<void(std::optional<GameRecord>)> done);
  void Cue(const char* name);

  WebTransport& transport_;
  std::string account_;
  std::string ranking_;
  AccountUser user_;
  RatedGameHooks hooks_;
  std::optional<std::uint64_t> seed_;  // from the charge's answer
  std::string steps_;
};

}  // namespace quarlo
