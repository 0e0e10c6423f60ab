/*
 * Builds what one seat may know of a deal, with seats renumbered so that 1 is the seat itself and
 * 2 its opponent. ViewOf copies the seat's own cards, the bidding and the played tricks. It turns
 * the bidding into the opponent's history and replays the finished tricks through FactsOf. FactsOf
 * walks the played array trick by trick to find the leaders, the cards each side played and the
 * suits the opponent failed to follow. UnseenOf uses those facts to split the deck into the cards
 * the opponent may still hold.
 */
#include "engine/seat_view.h"

#include <bit>

#include "engine/rules.h"

namespace quarlo {

SeatView ViewOf(const DealState& deal, const GameState& game, int seat, CardCode ownDiscard) {
  const int other = Other(seat);
  // Game seats map to view numbers: 0 stays 0, this seat becomes 1 and the other seat 2.
  auto rel = [seat](int player) { return player == 0 ? 0 : player == seat ? 1 : 2; };
  SeatView v;
  v.hand = deal.hands[static_cast<std::size_t>(seat)];
  v.trump = deal.trump;
  v.turned = deal.pack.cards[24];
  v.speaksFirst = deal.firstBidder == seat;
  v.maker = rel(deal.maker);
  v.pickedUp = deal.pickedUp;
  v.ownDiscard = ownDiscard;
  if (deal.maker == 0) {
    const bool second = game.phase == Phase::Bid2Player1 || game.phase == Phase::Bid2Player2;
    v.round = second ? 2 : 1;
  }

  OpponentHistory& h = v.opponent;
  h.turned = v.turned;
  h.opponentDeals = deal.dealer == other;
  // The opponent spoke before this seat in a round when it speaks first;
  // the maker ended the bidding.
  const OpponentHistory::Said before = v.speaksFirst ? OpponentHistory::Nothing : OpponentHistory::Passed;
  if (deal.maker == 0) {
    // While nobody has made trump, a round-2 decision means the opponent already passed round 1.
    h.firstRound = v.round == 1 ? before : OpponentHistory::Passed;
    if (v.round == 2) h.secondRound = before;
  } else if (!deal.trumpFromSecondRound) {
    // Trump fixed in round 1: the opponent took it if it is the maker; otherwise it spoke only as
    // `before` says.
    h.firstRound = deal.maker == other ? OpponentHistory::Took : before;
  } else {
    h.firstRound = OpponentHistory::Passed;
    h.secondRound = deal.maker == other ? OpponentHistory::Took : before;
    if (deal.maker == other) h.named = deal.trump;
  }

  v.played = deal.played;
  v.trickNumber = deal.trickNumber;
  v.leader = rel(deal.trickLeader);
  if (deal.maker != 0 && deal.trickPosition == 2 && deal.trickLeader == other) v.led = deal.tableCards[1];
  v.tricks = {0, deal.tricks[static_cast<std::size_t>(seat)], deal.tricks[static_cast<std::size_t>(other)]};
  v.scores = {0, game.scores[static_cast<std::size_t>(seat)], game.scores[static_cast<std::size_t>(other)]};
  v.target = game.targetScore;

  // The tricks so far, for how the opponent led and followed.
  h.trump = deal.maker != 0 ? deal.trump : kNoSuit;
  const PlayedFacts f = FactsOf(v);
  // The loop stops at the first trick FactsOf left without a leader, which is the trick not yet
  // finished.
  for (int t = 1; t < v.trickNumber && t <= 5 && f.leaders[static_cast<std::size_t>(t)]; ++t) {
    const bool theyLed = f.leaders[static_cast<std::size_t>(t)] == 2;
    const CardCode a = v.played[static_cast<std::size_t>(2 * t - 1)], b = v.played[static_cast<std::size_t>(2 * t)];
    // Each entry gives the opponent's card first and this seat's card second, whoever played
    // first.
    h.tricks[static_cast<std::size_t>(h.trickCount++)] = {theyLed ? b : a, theyLed ? a : b, theyLed};
  }
  // The opponent's lead to the open trick is entered with no answer yet.
  if (!v.led.Empty() && h.trickCount < 5) h.tricks[static_cast<std::size_t>(h.trickCount++)] = {kNoCard, v.led, true};
  return v;
}

PlayedFacts FactsOf(const SeatView& v) {
  PlayedFacts f;
  // The first bidder leads trick 1, and after that the winner of each trick leads the next.
  int leader = v.speaksFirst ? 1 : 2;
  for (int t = 1; t < v.trickNumber && t <= 5; ++t) {
    const CardCode a = v.played[static_cast<std::size_t>(2 * t - 1)];
    const CardCode b = v.played[static_cast<std::size_t>(2 * t)];
    // An empty slot ends the walk, so only fully played tricks count.
    if (a.Empty() || b.Empty()) break;
    f.leaders[static_cast<std::size_t>(t)] = leader;
    f.allPlayed |= (1u << SetBit(a)) | (1u << SetBit(b));
    f.opponentPlayed |= 1u << SetBit(leader == 2 ? a : b);
    const Suit ledSuit = EffectiveCard(a, BaseStrength(a.rank), v.trump).code.suit;
    // A void shows only when this seat led and the opponent answered with another effective suit.
    if (leader == 1 && EffectiveCard(b, BaseStrength(b.rank), v.trump).code.suit != ledSuit)
      f.opponentVoid |= CardsOfSuit(ledSuit, v.trump);
    const int w = TrickWinner(a, BaseStrength(a.rank), b, BaseStrength(b.rank), leader, v.trump);
    leader = w;
  }
  // SetBit is negative for an empty card, so the open trick's lead is added only when the opponent
  // has led.
  if (const int b = SetBit(v.led); b >= 0) {
    f.opponentPlayed |= 1u << b;
    f.allPlayed |= 1u << b;
  }
  return f;
}

Unseen UnseenOf(const SeatView& v) {
  const PlayedFacts f = FactsOf(v);
  // This seat's cards are its hand, the cards it played (all played minus the opponent's) and its
  // remembered discard.
  const CardSet own = SetOf(v.hand) | (f.allPlayed & ~f.opponentPlayed) |
                      (SetBit(v.ownDiscard) >= 0 ? 1u << SetBit(v.ownDiscard) : 0u);
  const CardSet turned = 1u << SetBit(v.turned);
  Unseen u;
  u.pool = kAllCards & ~own & ~f.allPlayed;
  // The turned card stays possible only when the opponent dealt and picked it up, and it is known
  // to be held until it has been played.
  const bool opponentTookIt = v.pickedUp && v.opponent.opponentDeals;
  if (!opponentTookIt) u.pool &= ~turned;  // on the pack, or in this seat's hands
  else if (!(f.opponentPlayed & turned)) u.held = turned;
  u.barred = f.opponentVoid;
  u.played = f.opponentPlayed;
  // Example: after two finished tricks and an opponent lead to the third, the opponent has played
  // 3 cards and holds 2.
  u.count = 5 - std::popcount(f.opponentPlayed);
  return u;
}

}  // namespace quarlo
