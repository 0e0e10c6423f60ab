#include "engine/computer.h"
#include "engine/input_source.h"

namespace quarlo {

void ComputerSeatOne::PhaseStep(Game& game) {
  const DealState& deal = game.Deal();
  if (player_.Config().level != Level::Normal) {
    switch (game.SeatOneToAct()) {
      case SeatOneTurn::None: break;
      case SeatOneTurn::FirstRound: game.SeatOne({player_.OrderUp(game, 1) ? MoveKind::OrderUp : MoveKind::Pass}); break;
      case SeatOneTurn::SecondRound: {
        const Suit bid = player_.NameTrump(game, 1);
        game.SeatOne(IsRealSuit(bid) ? Move{MoveKind::NameTrump, 0, bid} : Move{MoveKind::Pass});
        break;
      }
      case SeatOneTurn::Discard: game.SeatOne({MoveKind::Discard, player_.Discard(game, 1)}); break;
      case SeatOneTurn::Play:
        if (const int place = player_.Play(game, 1)) game.SeatOne({MoveKind::Play, place});
        break;
    }
    return;
  }
  switch (game.SeatOneToAct()) {
    case SeatOneTurn::None: break;
    case SeatOneTurn::FirstRound: {
      const Suit bid = DecideBid(deal.hands[1], deal.firstBidder, deal.trump, deal.pack.cards[24]);
      game.SeatOne({bid == deal.trump ? MoveKind::OrderUp : MoveKind::Pass});
      break;
    }
    case SeatOneTurn::SecondRound: {
      const Suit bid = DecideBid(deal.hands[1], deal.firstBidder, kNoSuit, deal.pack.cards[24]);
      game.SeatOne(IsRealSuit(bid) ? Move{MoveKind::NameTrump, 0, bid} : Move{MoveKind::Pass});
      break;
    }
    case SeatOneTurn::Discard:
      game.SeatOne({MoveKind::Discard, ChooseDiscard(deal.hands[1], deal.trump)});
      break;
    case SeatOneTurn::Play:
      if (const int place = ChooseCard(deal.hands[1], PlayerOneView(deal))) game.SeatOne({MoveKind::Play, place});
      break;
  }
}

}  // namespace quarlo
