// The searching computer: for each way the opponent's unseen cards may lie
// (drawn by the sampler, weighted by what its bids said), every choice is
// played out with all cards open by the exact solver, and the choice with
// the best mean wins. Outcomes are valued by the chance to win the game
// from the score they leave. It decides from its seat's view alone and
// draws from its own random source: the calls are pure and may run on any
// thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/double_dummy.h"
#include "engine/seat_view.h"

namespace quarlo {

struct SearchSettings {
  int bidSamples = 100;
  int playSamples = 80;
  bool inference = true;  // weight the opponent's hands by its bidding
  bool gameScore = true;  // value outcomes by the chance to win the game, not by points
  // A bid must beat passing by this much of its value: a bid that only
  // comes to what passing does is no bid.
  double bidMargin = 0.004;
};

// The same search with what each level of strength leaves out, for the
// bench: no inference, deal points, no margin.
SearchSettings PlainSearch();

struct SearchStats {
  SolverStats solver;
  std::int64_t samples = 0;
};

// In the first round the turned suit to order it up, in the second the suit
// to name; kNoSuit to pass.
Suit SearchBid(const SeatView& view, const SearchSettings& settings, Rng& rng, SearchStats* stats = nullptr);
// The place to throw away (six cards held).
int SearchDiscard(const SeatView& view, const SearchSettings& settings, Rng& rng, SearchStats* stats = nullptr);
// The place to play.
int SearchPlay(const SeatView& view, const SearchSettings& settings, Rng& rng, SearchStats* stats = nullptr);

// One choice open to a seat and the mean value the search expects of it:
// with SearchSettings::gameScore off, the points of the deal for the seat
// less the opponent's.
struct ChoiceValue {
  Suit suit = kNoSuit;  // a bid: the suit to take, kNoSuit to pass
  int place = 0;        // a discard or a card to play: its place in the hand
  double value = 0;
};
// Every choice of the decision the view stands at (a bid while trump is
// open, a discard with six cards held, else a card), each with its value.
std::vector<ChoiceValue> SearchValues(const SeatView& view, const SearchSettings& settings, Rng& rng);

// A player that sees the opponent's cards, for the bench: the same search
// with the one true hand as its only sample.
Suit OpenBid(const SeatView& view, CardSet opponent, const SearchSettings& settings);
int OpenDiscard(const SeatView& view, CardSet opponent, const SearchSettings& settings);
int OpenPlay(const SeatView& view, CardSet opponent, const SearchSettings& settings);

}  // namespace quarlo
