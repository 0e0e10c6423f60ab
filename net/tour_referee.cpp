/*
 * Wraps a GameReplay set up for a tournament: deals go straight to it, and each step frame is
 * parsed and applied as its seat's step, so legality, the end and the points come from the
 * replayed game.
 */
#include "net/tour_referee.h"

#include "net/tour_frames.h"

namespace quarlo {

TourReferee::TourReferee() : game_(GameReplay::AtTournament()) {}

bool TourReferee::Deal(const Pack& pack) { return game_.Deal(pack); }

bool TourReferee::MayDealNext() const { return game_.MayDealNext(); }

TourReferee::Verdict TourReferee::Step(int seat, std::string_view frame) {
  if (frame.empty()) return Verdict::NotAStep;
  const char first = frame[0];
  // Only 't', 'h' and 'x' frames are steps; any other frame passes without touching the game.
  if (first != 't' && first != 'h' && first != 'x') return Verdict::NotAStep;
  const std::optional<TourMessage> message = ParseTourFrame(frame);
  if (!message || message->kind != TourKind::Move) return Verdict::Illegal;
  return game_.Step({seat, message->move}) ? Verdict::Taken : Verdict::Illegal;
}

bool TourReferee::Over() const { return game_.Over(); }

int TourReferee::Seat1Result() const { return game_.Result(1); }

}  // namespace quarlo
