/*
 * Scores a finished deal from the maker's trick count, adds the points to the game and moves the
 * phase to DealOver or GameOver; SumUpGame later replaces the two scores with a tenfold
 * difference.
 */
#include "engine/rules.h"

namespace quarlo {

DealScore ScoreForTricks(int maker, int makerTricks) {
  // Two tricks or fewer give the other seat 2 points, three or four give the maker 1, and all five
  // give the maker 2.
  if (makerTricks <= 2) return {2, Other(maker)};
  if (makerTricks <= 4) return {1, maker};
  return {2, maker};
}

void ScoreDeal(DealState& deal, GameState& game, bool showCardsAtEnd) {
  if (showCardsAtEnd) {
    deal.hands = deal.handsAtPlayStart;
    deal.hands[1].count = deal.hands[2].count = 5;
  }
  const DealScore s = ScoreForTricks(deal.maker, deal.tricks[deal.maker]);
  // The gains are cleared first, so only the winner of this deal shows a gain.
  game.gains = {0, 0, 0};
  game.gains[s.winner] = s.points;
  game.scores[s.winner] += s.points;
  deal.dealWinner = s.winner;
  game.scoreDiff = game.scores[2] - game.scores[1];
  const bool over = game.scores[1] >= game.targetScore || game.scores[2] >= game.targetScore;
  game.phase = over ? Phase::GameOver : Phase::DealOver;
}

void SumUpGame(GameState& game) {
  const int d = game.scores[1] - game.scores[2];
  // Example: scores 7 and 4 give d = 3, so seat 1 ends at 30 and seat 2 at -30.
  game.scores[1] = 10 * d;
  game.scores[2] = -10 * d;
  game.scoreDiff = -10 * d;
  game.gains = {0, 0, 0};
  game.summed = true;
  game.gameOver = true;
}

}  // namespace quarlo
