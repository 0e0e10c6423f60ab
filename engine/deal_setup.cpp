/*
 * Sets up a deal. BeginDeal clears the deal state and the per-deal game fields, and the whole
 * score on a new game. DealFromPack gives each player five cards from the pack and fixes trump
 * from the turned card. SetFirstBidder fixes who bids, deals and leads. StartDeal runs the three
 * in that order, with the seats deciding whether the hands are mirrored and who bids first.
 */
#include "engine/hand_search.h"
#include "engine/rules.h"

namespace quarlo {

void BeginDeal(DealState& deal, GameState& game, bool continuing) {
  if (!continuing) {
    game.scores = {0, 0, 0};
    game.dealNumber = 0;
    game.scoreDiff = 0;
    game.summed = false;
  }
  game.gains = {0, 0, 0};
  game.dealNumber += 1;
  game.targetScore = 7;
  game.gameOver = false;
  game.dealBegun = false;

  // The deal starts from defaults, with every played slot empty.
  deal = DealState{};
  deal.played.fill(kNoCard);
}

void DealFromPack(DealState& deal, const Pack& pack, bool mirrored) {
  deal.pack = pack;
  for (int p = 1; p <= 2; ++p) {
    Hand& hand = deal.hands[p];
    hand = Hand{};
    // Player 1 takes pack places 1..5 and player 2 places 6..10; mirrored swaps them, so mirrored
    // player 1 gets 6..10.
    const int before = ((mirrored ? Other(p) : p) - 1) * 5;
    for (int i = 1; i <= 5; ++i) {
      hand.cards[i] = pack.cards[before + i];
      hand.strengths[i] = pack.strengths[before + i];
    }
    hand.count = 5;
  }
  // Places 1..10 are dealt, so the next undealt card is 11.
  deal.nextPackIndex = 11;
  deal.trump = pack.cards[24].suit;
  OrderHand(deal.hands[1], deal.trump);
  OrderHand(deal.hands[2], deal.trump);
}

// Game 1, deal 1: (1+1-1)%2 = 1, so player 1 bids first; deal 2 gives player 2. The first bidder
// alternates each deal and shifts by one each game.
int LocalFirstBidder(int gameNumber, int dealNumber) { return (gameNumber + dealNumber - 1) % 2 == 1 ? 1 : 2; }

int FirstBidderFor(DealSeats seats, int gameNumber, int dealNumber) {
  switch (seats) {
    case DealSeats::LanHost:
    case DealSeats::TournamentSeat1: return dealNumber % 2 == 1 ? 1 : 2;
    case DealSeats::LanGuest:
    case DealSeats::TournamentSeat2: return dealNumber % 2 == 1 ? 2 : 1;
    case DealSeats::Local: break;
  }
  return LocalFirstBidder(gameNumber, dealNumber);
}

void SetFirstBidder(DealState& deal, GameState& game, int firstBidder) {
  deal.firstBidder = firstBidder;
  deal.dealer = Other(firstBidder);
  deal.trickLeader = firstBidder;
  game.phase = FirstRoundPhase(firstBidder);
}

void StartDeal(DealState& deal, GameState& game, bool continuing, const Pack& pack, DealSeats seats) {
  BeginDeal(deal, game, continuing);
  // LanGuest and TournamentSeat1 receive mirrored hands.
  DealFromPack(deal, pack, seats == DealSeats::LanGuest || seats == DealSeats::TournamentSeat1);
  SetFirstBidder(deal, game, FirstBidderFor(seats, game.gameNumber, game.dealNumber));
}

}  // namespace quarlo
