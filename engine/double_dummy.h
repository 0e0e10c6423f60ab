// An exact solver of one deal with all cards open: how many of the remaining
// tricks each side takes when both play their best. The searching computer
// solves many such deals, one for each way the unseen cards may lie.
//
// Cards are bits of a 32-bit mask, eight per effective suit: bit
// 8 * (suit index - 1) + (strength - 1) once trump is fixed, so the left
// bower sits in the trump suit at strength 7 and the right bower at 8, and
// within a suit a higher bit always beats a lower one.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/cards.h"

namespace quarlo {

using CardMask = std::uint32_t;

// The bit of a card for a trump suit; -1 for an empty place.
int SolverBit(CardCode card, Suit trump);
// The printed code of a bit for a trump suit (the left bower's jack).
CardCode SolverCard(int bit, Suit trump);
// The cards of a hand's places 1..6 as a mask.
CardMask SolverMask(const Hand& hand, Suit trump);

struct OpenDeal {
  std::array<CardMask, 2> hands{};  // side 0 and side 1
  Suit trump = kNoSuit;
  int leader = 0;   // the side that leads the current trick
  int led = -1;     // the bit the leader has already played to it, or -1
};

// Counts the positions searched, for the bench figures.
struct SolverStats {
  std::int64_t nodes = 0;
};

// Tricks side 0 takes from the tricks still to play (the current one
// included) with best play of both sides.
int SolveTricks(const OpenDeal& deal, SolverStats* stats = nullptr);

struct MoveValue {
  int bit;
  int tricks;  // side 0's tricks from here when this card is played
};
// The same for every legal card of the side to play, one entry per card.
std::vector<MoveValue> SolveMoves(const OpenDeal& deal, SolverStats* stats = nullptr);

// The cards the side to play may play: the led suit when it holds it.
CardMask LegalCards(const OpenDeal& deal);

// The winner (0 or 1) of a trick of two bits, the first led by `leader`.
int TrickWinnerBits(int led, int second, int leader, int trumpIndex);

}  // namespace quarlo
