/*
 * Chooses moves for a computer seat by two paths. ComputerSeatOneMove applies the Normal rules
 * directly to seat 1's hand in the deal state. TurnOf maps the game's phase to the decision a seat
 * owes, and ChooseMove asks a LevelPlayer for that decision and wraps it as a Move.
 * ComputerSeatOne takes the first path at Normal and the second otherwise, and PhaseStep hands any
 * chosen move to the game for seat 1.
 */
#include "engine/computer.h"
#include "engine/input_source.h"

namespace quarlo {

std::optional<Move> ComputerSeatOneMove(const Game& game) {
  const DealState& deal = game.Deal();
  switch (game.SeatOneToAct()) {
    case SeatOneTurn::None: break;
    case SeatOneTurn::FirstRound: {
      // The turned card is pack index 24; bidding the current trump, which DealFromPack set to the
      // turned suit, means ordering it up.
      const Suit bid = DecideBid(deal.hands[1], deal.firstBidder, deal.trump, deal.pack.cards[24]);
      return Move{bid == deal.trump ? MoveKind::OrderUp : MoveKind::Pass};
    }
    case SeatOneTurn::SecondRound: {
      const Suit bid = DecideBid(deal.hands[1], deal.firstBidder, kNoSuit, deal.pack.cards[24]);
      return IsRealSuit(bid) ? Move{MoveKind::NameTrump, 0, bid} : Move{MoveKind::Pass};
    }
    case SeatOneTurn::Discard: return Move{MoveKind::Discard, ChooseDiscard(deal.hands[1], deal.trump)};
    case SeatOneTurn::Play:
      // A place of 0 means no card was chosen, so no move is returned.
      if (const int place = ChooseCard(deal.hands[1], PlayerOneView(deal))) return Move{MoveKind::Play, place};
      break;
  }
  return std::nullopt;
}

SeatOneTurn TurnOf(const Game& game, int seat) {
  // Seat 1's turns come straight from the game; for the other seat they are read from the phase,
  // and only its own bid, discard and play phases count.
  if (seat == 1) return game.SeatOneToAct();
  // Before the deal has begun, or once the game has stopped, no move is owed.
  if (!game.Running() || !game.State().dealBegun) return SeatOneTurn::None;
  switch (game.CurrentPhase()) {
    case Phase::Bid1Player2: return SeatOneTurn::FirstRound;
    case Phase::Bid2Player2: return SeatOneTurn::SecondRound;
    case Phase::Discard: return SeatOneTurn::Discard;
    case Phase::Play2: return SeatOneTurn::Play;
    default: return SeatOneTurn::None;
  }
}

std::optional<Move> ChooseMove(LevelPlayer& player, const Game& game, int seat) {
  switch (TurnOf(game, seat)) {
    case SeatOneTurn::None: break;
    case SeatOneTurn::FirstRound: return Move{player.OrderUp(game, seat) ? MoveKind::OrderUp : MoveKind::Pass};
    case SeatOneTurn::SecondRound: {
      const Suit bid = player.NameTrump(game, seat);
      return IsRealSuit(bid) ? Move{MoveKind::NameTrump, 0, bid} : Move{MoveKind::Pass};
    }
    case SeatOneTurn::Discard: return Move{MoveKind::Discard, player.Discard(game, seat)};
    case SeatOneTurn::Play:
      if (const int place = player.Play(game, seat)) return Move{MoveKind::Play, place};
      break;
  }
  return std::nullopt;
}

std::optional<Move> ComputerSeatOne::Choose(const Game& game) {
  if (player_.Config().level == Level::Normal) return ComputerSeatOneMove(game);
  return ChooseMove(player_, game, 1);
}

void ComputerSeatOne::PhaseStep(Game& game) {
  // Nothing is sent to the game when no move was chosen.
  if (const std::optional<Move> move = Choose(game)) game.SeatOne(*move);
}

}  // namespace quarlo
