/*
 * Plays seat 2 by feeding the Game the same inputs a person would. Observe keeps its own record
 * across calls: the deal number, the trick number and who led. From that record it marks the suits
 * seat 1 failed to follow after seat 2 led. PhaseStep observes, sends at most one input for the
 * current phase, then observes again. At the Normal level the bid, discard and card come from the
 * rule functions with that record; every other level asks the LevelPlayer.
 */
#include "engine/seat_two_computer.h"

#include "engine/computer.h"

namespace quarlo {

void SeatTwoComputer::Observe(const Game& game) {
  const DealState& deal = game.Deal();
  // A new deal clears the void flags and takes the current trick number, so tricks of the last
  // deal are never read as just finished.
  if (game.State().dealNumber != dealNumber_) {
    dealNumber_ = game.State().dealNumber;
    opponentVoid_ = {};
    trickNumber_ = deal.trickNumber;
  }
  // A trick finished since the last look: did seat 1 fail to follow our lead?
  if (deal.trickNumber != trickNumber_) {
    // t is the trick just finished: its led card is at played[2t-1] and the answer at played[2t].
    // Only seat 1 answering a lead by seat 2 can show a void.
    const int t = deal.trickNumber - 1;
    if (trickLeader_ == 2 && t >= 1) {
      const Suit led = EffectiveCard(deal.played[2 * t - 1], BaseStrength(deal.played[2 * t - 1].rank), deal.trump)
                           .code.suit;
      const Suit second =
          EffectiveCard(deal.played[2 * t], BaseStrength(deal.played[2 * t].rank), deal.trump).code.suit;
      if (second != led) opponentVoid_[SuitIndex(led)] = true;
    }
    trickNumber_ = deal.trickNumber;
  }
  // The leader is taken while the trick is open, because resolving the trick overwrites
  // deal.trickLeader with the winner.
  if (deal.trickPosition == 1) trickLeader_ = deal.trickLeader;
}

void SeatTwoComputer::PhaseStep(Game& game) {
  if (!game.Running()) return;
  Observe(game);
  const DealState& deal = game.Deal();
  const GameState& state = game.State();
  const CardCode turned = deal.pack.cards[24];
  // The rule functions count seats from their own side, so 1 here means seat 2 bids first.
  const int ownFirstBidder = deal.firstBidder == 2 ? 1 : 2;
  const bool byPlayer = player_.Config().level != Level::Normal;

  if (!state.dealBegun) {
    game.OnButton7();
  } else {
    switch (state.phase) {
      case Phase::Bid1Player2:
        // It orders up only when the bid it would make is the turned suit; any other answer
        // passes.
        if (byPlayer ? player_.OrderUp(game, 2) : DecideBid(deal.hands[2], ownFirstBidder, deal.trump, turned) == deal.trump)
          game.OnButton7();
        else
          game.OnButton8();
        break;
      case Phase::Bid2Player2:
        game.OnTrumpChosen(byPlayer ? player_.NameTrump(game, 2) : DecideBid(deal.hands[2], ownFirstBidder, kNoSuit, turned));
        break;
      case Phase::Discard:
        game.OnHandClick(MouseButton::Left, byPlayer ? player_.Discard(game, 2) : ChooseDiscard(deal.hands[2], deal.trump));
        break;
      case Phase::Play2: {
        if (byPlayer) {
          game.OnHandClick(MouseButton::Left, player_.Play(game, 2));
          break;
        }
        PlayView view;
        view.trump = deal.trump;
        // Seat 1's led card is passed only when seat 2 answers; at position 1 seat 2 leads with no
        // led card.
        if (deal.trickPosition == 2) {
          view.led = deal.tableCards[1];
          view.ledStrength = deal.tableStrengths[1];
        }
        view.opponentVoid = opponentVoid_;
        view.played = deal.played;
        game.OnHandClick(MouseButton::Left, ChooseCard(deal.hands[2], view));
        break;
      }
      case Phase::GameOver:
        if (state.summed)
          game.OnButton8();
        else
          game.OnButton7();
        break;
      case Phase::Bid1Player1:
      case Phase::Bid2Player1:
      case Phase::Play1: break;
      // Every other pause, such as a finished trick, a scored deal or fixed trump, is confirmed
      // with button 7.
      default: game.OnButton7(); break;
    }
  }
  // The second look catches a trick that seat 2's own card has just closed.
  Observe(game);
}

}  // namespace quarlo
