/*
 * Gives each phase a printable label made of its enumerator name and its number.
 */
#include "engine/state.h"

namespace quarlo {

std::string PhaseName(Phase phase) {
  // A value that matches no enumerator keeps "?" and still shows its number, so no input is left
  // unlabelled.
  const char* name = "?";
  switch (phase) {
    case Phase::Bid1Player1: name = "Bid1Player1"; break;
    case Phase::Bid1Player2: name = "Bid1Player2"; break;
    case Phase::TimeUp: name = "TimeUp"; break;
    case Phase::Bid2Player1: name = "Bid2Player1"; break;
    case Phase::Bid2Player2: name = "Bid2Player2"; break;
    case Phase::PickUp: name = "PickUp"; break;
    case Phase::Discard: name = "Discard"; break;
    case Phase::TrumpFixed: name = "TrumpFixed"; break;
    case Phase::Play1: name = "Play1"; break;
    case Phase::Play2: name = "Play2"; break;
    case Phase::TrickDone: name = "TrickDone"; break;
    case Phase::DealOver: name = "DealOver"; break;
    case Phase::GameOver: name = "GameOver"; break;
  }
  return std::string(name) + " (" + std::to_string(static_cast<int>(phase)) + ")";
}

}  // namespace quarlo
