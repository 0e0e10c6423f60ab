/*
 * Replays a finished deal from a copy of the game as dealt. At each decision of player 2 it asks
 * the search for the value of every option and records the decisions where the best option beat
 * the one taken. After a full replay with a maker, it solves the hands as they stood at play start
 * for the tricks player 2 could take with best play. The replay stops at the first step the game
 * refuses, leaving complete false.
 */
#include "engine/deal_review.h"

#include "engine/double_dummy.h"
#include "engine/expert.h"
#include "engine/input_source.h"
#include "engine/seat_view.h"

namespace quarlo {
namespace {

// The option of the search that a step of the game took.
bool Matches(const ChoiceValue& c, const Move& move, Suit turnedSuit) {
  switch (move.kind) {
    case MoveKind::OrderUp: return c.suit == turnedSuit;
    // A pass option carries neither a suit nor a place.
    case MoveKind::Pass: return c.suit == kNoSuit && c.place == 0;
    case MoveKind::NameTrump: return c.suit == move.suit;
    // Discard and play match by hand place.
    default: return c.place == move.place;
  }
}

Move AsMove(const ChoiceValue& c, const SeatView& v) {
  // A place chosen while the hand holds kHandPlaces cards is taken as a discard, otherwise as a
  // play.
  if (c.place) return {v.hand.count == kHandPlaces ? MoveKind::Discard : MoveKind::Play, c.place};
  if (c.suit == kNoSuit) return {MoveKind::Pass};
  if (v.round == 1) return {MoveKind::OrderUp};
  return {MoveKind::NameTrump, 0, c.suit};
}

}  // namespace

DealReview ReviewDeal(const Game& dealt, const std::vector<DealStep>& steps, std::uint64_t seed) {
  DealReview review;
  review.dealt = dealt.Deal().hands;
  review.names = {std::string(), dealt.Name(1), dealt.Name(2)};
  review.turned = dealt.Deal().pack.cards[24];
  Game game = dealt;
  Rng rng(seed);
  SearchSettings points;
  points.gameScore = false;  // the deal's points, which the player can read
  // Player 2's own discard, passed into later views once it has been made.
  CardCode ownDiscard = kNoCard;
  for (const DealStep& step : steps) {
    if (step.player == 2 && IsDecision(step.move.kind) && TurnOf(game, 2) != SeatOneTurn::None) {
      const SeatView v = ViewOf(game.Deal(), game.State(), 2, ownDiscard);
      const std::vector<ChoiceValue> options = SearchValues(v, points, rng);
      const ChoiceValue* best = nullptr;
      const ChoiceValue* chosen = nullptr;
      for (const ChoiceValue& c : options) {
        // The 1e-9 margin keeps the first of equal values as best.
        if (!best || c.value > best->value + 1e-9) best = &c;
        if (Matches(c, step.move, v.turned.suit)) chosen = &c;
      }
      // Only gaps above 1e-6 are reported, so ties and rounding noise are not listed as differing.
      if (best && chosen && best->value > chosen->value + 1e-6) {
        ReviewedDecision d;
        d.trick = step.move.kind == MoveKind::Play ? game.Deal().trickNumber : 0;
        d.chosen = step.move;
        d.expert = AsMove(*best, v);
        d.chosenPoints = chosen->value;
        d.expertPoints = best->value;
        if (chosen->place) d.chosenCard = v.hand.cards[chosen->place];
        if (best->place) d.expertCard = v.hand.cards[best->place];
        review.differing.push_back(d);
      }
      // Read before TakeStep removes the card from the hand.
      if (step.move.kind == MoveKind::Discard) ownDiscard = game.Deal().hands[2].cards[step.move.place];
    }
    if (!TakeStep(game, step.player, step.move)) return review;
  }
  review.complete = true;
  const DealState& d = game.Deal();
  // A maker of 0 means everybody passed, so trump and bestTricks keep their defaults.
  if (d.maker) {
    review.trump = d.trump;
    review.tricksTaken = d.tricks[2];
    OpenDeal open;
    open.trump = d.trump;
    open.hands = {SolverMask(d.handsAtPlayStart[2], d.trump), SolverMask(d.handsAtPlayStart[1], d.trump)};
    // In the solver, player 2 is side 0, so side 0 leads when player 2 bid first.
    open.leader = d.firstBidder == 2 ? 0 : 1;
    review.bestTricks = SolveTricks(open);
  }
  return review;
}

}  // namespace quarlo
