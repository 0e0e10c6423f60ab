#include "app/sessions/tour_session.h"

#include <QTimer>

#include "net/peer_seat_one.h"
#include "online/online_session.h"
#include "online/tour_requests.h"

namespace quarlo {
namespace {

// The relay records the game when seat 1 reports it, which may be a moment
// after this side has finished: until the record counts the game, ask again.
void ReadStandingAfter(const SessionHost& host, const TourPlayer& before, int attempt,
                       std::function<void(std::optional<TourStanding>)> done) {
  constexpr int kAttempts = 30;
  constexpr int kPauseMs = 100;
  Send(host.online()->Transport(), host.online()->Addresses().tournament, TourStandingRequest(before.nick),
       [host, before, attempt, done](WebResult r) {
         const std::optional<TourStanding> after = r.ok ? ReadTourStandingReply(r.body) : std::nullopt;
         if (after && after->kon == before.kon && attempt + 1 < kAttempts) {
           QTimer::singleShot(kPauseMs, host.window,
                              [host, before, attempt, done] { ReadStandingAfter(host, before, attempt + 1, done); });
           return;
         }
         done(after);
       });
}

}  // namespace

GameSetup TourSession::Setup() const {
  GameSetup setup;
  setup.showCardsAtEnd = host_.settings->showCardsAtEnd;
  tour_.Prepare(setup);
  return setup;
}

std::unique_ptr<InputSource> TourSession::SeatOne() { return std::make_unique<PeerSeatOne>(); }

void TourSession::Record(const FinishedGame&) {
  // The service has the game once the relay has recorded it: the history
  // gets the difference of the tournament scores and the new rating.
  host_.table->HoldTimeline();
  host_.table->View()->ShowWaitBanner(true);
  const TourPlayer before = tour_.Own();
  const std::string opponent = tour_.OpponentName();
  const bool seatOne = tour_.Seat() == 1;
  auto write = [host = host_, reopen = reopen_, before, opponent](std::optional<TourStanding> after) {
    host.WriteHistory(FinishedGameEntry(GameKind::kTournament, before.nick, opponent,
                                        after ? after->score - before.score : 0,
                                        after ? after->rating : before.rating));
    host.table->View()->ShowWaitBanner(false);
    *reopen = true;
    host.table->ResumeTimeline();
  };
  if (!host_.online()) return write(std::nullopt);
  if (seatOne) host_.ReportPlayed(PlayedGameKind::TournamentSeat1, 0, 0);
  ReadStandingAfter(host_, before, 0, write);
}

void TourSession::End() {
  tour_.End();
  // After the game, the tables again.
  if (*reopen_) QTimer::singleShot(0, host_.window, host_.openTournament);
}

GeneralScoreInput TourSession::Score(int currentScore) const {
  const TourPlayer& own = tour_.Own();
  GeneralScoreInput input;
  input.playerName = own.nick;
  input.values = TournamentCountValues(own.kon + 1, own.score, currentScore, own.rating);
  input.mode = ScoreMode::kTournament;
  if (host_.online()) input.accountState = static_cast<int>(host_.online()->State());
  return input;
}

}  // namespace quarlo
