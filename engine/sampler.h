// Hands the opponent may hold, as one seat sees the deal: drawn from the
// cards this seat has not seen, never from a suit the opponent failed to
// follow, always with a card it is known to hold, and weighted by how
// likely its bidding was with each hand.
#pragma once

#include <vector>

#include "engine/deal.h"
#include "engine/inference.h"

namespace quarlo {

struct Unseen {
  CardSet pool = 0;    // cards this seat has not seen played or in its own hand
  CardSet held = 0;    // cards the opponent is known to hold now (the turned card it took)
  CardSet barred = 0;  // cards it cannot hold: the suits it failed to follow
  CardSet played = 0;  // the cards it has played in this deal
  int count = 0;       // the cards in its hand now
};

struct Sample {
  CardSet hand;   // the opponent's hand now
  double weight;  // the weights of one answer add up to 1
};

// Up to n hands. When the consistent hands are no more than n, every one of
// them with its weight; otherwise n drawn by weight, each weighing 1/n.
// Without a history every consistent hand is equally likely. When nothing
// fits (the opponent played against what it was seen to hold), the known
// cards and then the void suits are given up rather than the answer.
std::vector<Sample> SampleHands(const Unseen& unseen, const OpponentHistory* history, int n, Rng& rng);

}  // namespace quarlo
