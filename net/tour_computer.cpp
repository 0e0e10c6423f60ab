/*
 * Runs the computer at one tournament seat over a TourLink without a socket. Read feeds the
 * relay's bytes through the link, creates the Game at the first deal from the link's leads and
 * seats, and applies deals and seat 1's steps. Answer then lets the computer act for seat 2 and
 * gathers the frames its steps produce.
 */
#include "net/tour_computer.h"

namespace quarlo {

TourComputerSeat::TourComputerSeat(int seat) : link_(seat) {}

std::string TourComputerSeat::Read(std::string_view bytes) {
  for (const TourEvent& event : link_.Read(bytes)) {
    // Events before the first deal have no Game to act on and are skipped.
    if (event.kind == TourEvent::Kind::Deal && !game_) {
      GameSetup setup;
      setup.leads = link_.Leads();
      setup.seats = link_.GameSeats();
      game_ = std::make_unique<Game>(setup);
    }
    if (!game_) continue;
    if (event.kind == TourEvent::Kind::Deal) game_->DealFromLeader(event.pack);
    if (event.kind == TourEvent::Kind::Step) TakeStep(*game_, 1, event.move);
  }
  return Answer();
}

std::string TourComputerSeat::Answer() {
  std::string out;
  if (!game_) return out;
  // One input at a time until the computer has nothing more to give: each
  // step it takes changes the game, a button it may not press does not.
  for (int guard = 0; guard < 64 && link_.State() == TourLinkState::Connected; ++guard) {
    const GameState before = game_->State();
    const DealState beforeDeal = game_->Deal();
    if (game_->CurrentPhase() != Phase::GameOver) computer_.PhaseStep(*game_);
    for (const Effect& e : game_->TakeEffects())
      if (const Moved* m = std::get_if<Moved>(&e))
        if (auto frame = link_.Outgoing(*m)) out += *frame;
    // Whatever FinishIfOver returns goes out after the step frames of the same pass.
    if (auto frame = link_.FinishIfOver(*game_)) out += *frame;
    const GameState& after = game_->State();
    const DealState& afterDeal = game_->Deal();
    // When phase, deal begun, trick number, trick position and pick-up are all unchanged, the
    // computer had nothing to do and the loop ends.
    if (after.phase == before.phase && after.dealBegun == before.dealBegun &&
        afterDeal.trickNumber == beforeDeal.trickNumber && afterDeal.trickPosition == beforeDeal.trickPosition &&
        afterDeal.pickedUp == beforeDeal.pickedUp)
      break;
  }
  return out;
}

}  // namespace quarlo
