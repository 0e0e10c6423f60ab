#include "engine/computer.h"
#include "engine/input_source.h"

namespace quarlo {

std::optional<Move> ComputerSeatOneMove(const Game& game) {
  const DealState& deal = game.Deal();
  switch (game.SeatOneToAct()) {
    case SeatOneTurn::None: break;
    case SeatOneTurn::FirstRound: {
      const Suit bid = DecideBid(deal.hands[1], deal.firstBidder, deal.trump, deal.pack.cards[24]);
      return Move{bid == deal.trump ? MoveKind::OrderUp : MoveKind::Pass};
    }
    case SeatOneTurn::SecondRound: {
      const Suit bid = DecideBid(deal.hands[1], deal.firstBidder, kNoSuit, deal.pack.cards[24]);
      return IsRealSuit(bid) ? Move{MoveKind::NameTrump, 0, bid} : Move{MoveKind::Pass};
    }
    case SeatOneTurn::Discard: return Move{MoveKind::Discard, ChooseDiscard(deal.hands[1], deal.trump)};
    case SeatOneTurn::Play:
      if (const int place = ChooseCard(deal.hands[1], PlayerOneView(deal))) return Move{MoveKind::Play, place};
      break;
  }
  return std::nullopt;
}

std::optional<Move> ComputerSeatOne::Choose(const Game& game) {
  if (player_.Config().level == Level::Normal) return ComputerSeatOneMove(game);
  switch (game.SeatOneToAct()) {
    case SeatOneTurn::None: break;
    case SeatOneTurn::FirstRound: return Move{player_.OrderUp(game, 1) ? MoveKind::OrderUp : MoveKind::Pass};
    case SeatOneTurn::SecondRound: {
      const Suit bid = player_.NameTrump(game, 1);
      return IsRealSuit(bid) ? Move{MoveKind::NameTrump, 0, bid} : Move{MoveKind::Pass};
    }
    case SeatOneTurn::Discard: return Move{MoveKind::Discard, player_.Discard(game, 1)};
    case SeatOneTurn::Play:
      if (const int place = player_.Play(game, 1)) return Move{MoveKind::Play, place};
      break;
  }
  return std::nullopt;
}

void ComputerSeatOne::PhaseStep(Game& game) {
  if (const std::optional<Move> move = Choose(game)) game.SeatOne(*move);
}

}  // namespace quarlo
