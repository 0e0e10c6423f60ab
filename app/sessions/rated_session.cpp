/*
 * Ties a rated game to the table. Charge builds the service and, only when Precharge succeeds,
 * hands over a session whose player values come from the record read; otherwise done gets nothing.
 * During the game, Setup takes the service's seed and MoveMade collects steps. Record takes the
 * service out of the session, holds the timeline and settles, then writes history. At the end of a
 * cycle it also submits the score and shows the place before the timeline resumes.
 */
#include "app/sessions/rated_session.h"

#include "app/sessions/club_session.h"
#include "online/online_session.h"
#include "records/club_file.h"
#include "records/cp1251.h"
#include "ui/screen_text.h"
#include "windows/welcome/welcome_checks.h"

namespace quarlo {

void RatedSession::Charge(SessionHost host, RatedGameHooks hooks,
                          std::function<void(std::unique_ptr<GameSession>)> done) {
  OnlineSession* online = host.online();
  auto* service = new RatedGameService(online->Transport(), online->Services().account, online->Services().ranking,
                                       *online->User(), std::move(hooks), host.window);
  service->language = host.settings->languageIndex;
  // The service is parented to the window and is deleted here when the charge fails, so no session
  // owns it then.
  service->Precharge([host, service, done = std::move(done)](std::optional<GameRecord> start) {
    if (!start) {
      service->deleteLater();
      return done(nullptr);
    }
    done(std::make_unique<RatedSession>(host, service, *start));
  });
}

RatedSession::RatedSession(SessionHost host, RatedGameService* service, const GameRecord& start)
    : GameSession(std::move(host)), service_(service), start_(start) {
  // The player shown is the account, with its nick, and with its games played, score and rating as
  // the service read them.
  player_.seat = kAccountSeat;
  player_.name = service->User().nick;
  player_.gamesPlayed = start.konL;
  player_.initialScore = start.score;
  player_.initialRating = start.rating;
}

RatedSession::~RatedSession() { Release(); }

void RatedSession::Release() {
  // Release only drops a service the session still owns; once Record has taken it, service_ is
  // already null.
  if (service_) service_->deleteLater();
  service_ = nullptr;
}

GameSetup RatedSession::Setup() const {
  GameSetup setup = PlayerSetup(player_, *host_.settings);
  if (service_) service_->Prepare(setup);
  return setup;
}

std::unique_ptr<InputSource> RatedSession::SeatOne() { return LocalSeatOne(); }

void RatedSession::MoveMade(const Moved& moved) {
  // The game's steps go with its settlement, for the service to replay.
  if (service_) service_->RecordStep(moved);
}

void RatedSession::Leave(bool) { Release(); }

void RatedSession::Record(const FinishedGame& game) {
  host_.ReportPlayed(PlayedGameKind::Computer, game.result, game.gameNumber);
  GameTable* table = host_.table;
  // The timeline stays held until one of the branches below resumes it.
  table->HoldTimeline();
  table->View()->ShowWaitBanner(true);
  // The settlement runs on after the session, should the player leave the
  // table meanwhile: the service deletes itself when done.
  RatedGameService* service = service_;
  service_ = nullptr;
  // Without a service there is nothing to settle, so the table goes on at once.
  if (!service) {
    table->View()->ShowWaitBanner(false);
    table->ResumeTimeline();
    return;
  }
  const GameRecord start = start_;
  service->Settle(start, game.result, [host = host_, service, start, game](std::optional<GameRecord> settled) {
    // History gets the settled rating, or the starting one when the player gave up.
    host.WriteHistory(FinishedGameEntry(GameKind::kAccount, service->User().nick, {}, game.result,
                                        settled ? settled->rating : start.rating));
    host.table->View()->ShowWaitBanner(false);
    // Only a written settlement can end a cycle, and only when this game brings konL + 1 to
    // kGamesPerCycle; for example, konL = kGamesPerCycle - 1 ends it.
    const bool cycle = settled && start.konL + 1 >= kGamesPerCycle;
    if (!cycle) {
      service->deleteLater();
      host.table->ResumeTimeline();
      return;
    }
    // The cycle score adds this game's result to the starting score: 500 and 30 give 530.
    const int cycleScore = start.score + game.result;
    service->SubmitCycle(cycleScore, [host, service, cycleScore](std::optional<int> place) {
      service->deleteLater();
      // Without a place the player gave up sending; there is nothing true
      // to announce.
      if (!place) {
        host.table->ResumeTimeline();
        return;
      }
      host.ShowEndOfCycle(*place, cycleScore, CycleMode::kRated, [table = host.table] { table->ResumeTimeline(); });
    });
  });
}

GeneralScoreInput RatedSession::Score(int currentScore) const {
  GeneralScoreInput input;
  input.playerName = player_.name;
  input.mode = ScoreMode::kRated;
  input.accountState = static_cast<int>(AccountState::PlayingRated);
  // The values count from the games and rating at the start of the game and from the current
  // score.
  input.values = AccountCountValues(player_, currentScore, start_.konL, start_.rating);
  return input;
}

}  // namespace quarlo
