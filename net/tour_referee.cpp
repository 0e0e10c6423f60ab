#include "net/tour_referee.h"

#include "net/tour_frames.h"
#include "net/tour_link.h"

namespace quarlo {
namespace {

GameSetup RefereeSetup() {
  GameSetup setup;
  setup.leads = false;
  setup.seats = DealSeats::TournamentSeat2;
  setup.recordEffects = false;  // nothing is shown: the state alone counts
  return setup;
}

}  // namespace

TourReferee::TourReferee() : game_(RefereeSetup()) {}

bool TourReferee::Deal(const Pack& pack) {
  return ApplyToGame(game_, TourEvent{TourEvent::Kind::Deal, {}, {}, 0, pack});
}

bool TourReferee::MayDealNext() const {
  return game_.Running() && game_.CurrentPhase() == Phase::DealOver && !game_.State().gameOver;
}

TourReferee::Verdict TourReferee::Step(int seat, std::string_view frame) {
  if (frame.empty()) return Verdict::NotAStep;
  const char first = frame[0];
  if (first != 't' && first != 'h' && first != 'x') return Verdict::NotAStep;
  const std::optional<TourMessage> message = ParseTourFrame(frame);
  if (!message || message->kind != TourKind::Move) return Verdict::Illegal;
  if (seat == 1) {
    // Seat 1's steps and confirmations, as seat 2's program takes them.
    const TourEvent step{TourEvent::Kind::Step, message->move, {}, 0, {}};
    return ApplyToGame(game_, step) ? Verdict::Taken : Verdict::Illegal;
  }
  return TakeStep(game_, 2, message->move) ? Verdict::Taken : Verdict::Illegal;
}

bool TourReferee::Over() const { return game_.Running() && game_.CurrentPhase() == Phase::GameOver; }

int TourReferee::Seat1Result() const {
  const auto& points = Points();
  return 10 * (points[1] - points[2]);
}

}  // namespace quarlo
