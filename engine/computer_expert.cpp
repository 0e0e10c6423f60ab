/*
 * Chooses the Expert's bid, discard and card by sampling the opponent's possible hands and solving
 * each deal with both hands open. Search holds the seat's view and settings. Bid, Discard and Play
 * value every option per sample through Valuer, which gives the point difference or, when
 * gameScore is set, the chance of winning the game, and they pick the best weight-summed value.
 * The entry points differ in where the samples come from: SampleHands in normal play, or one open
 * hand of weight 1 for the Open variants. SearchValues records every option's value as well as
 * making the choice.
 */
#include <bit>
#include <vector>

#include "engine/expert.h"
#include "engine/game_value.h"
#include "engine/rules.h"

namespace quarlo {

namespace {

// Converts a set in the game's card bit order to the solver's bit order for this trump, clearing
// the lowest set bit on each round.
CardMask ToSolver(CardSet set, Suit trump) {
  CardMask m = 0;
  for (CardSet s = set; s; s &= s - 1) m |= 1u << SolverBit(SetCard(std::countr_zero(s)), trump);
  return m;
}

int PlaceOf(const Hand& hand, CardCode card) {
  for (int i = 1; i <= kHandPlaces; ++i)
    if (hand.cards[i] == card) return i;
  return 0;
}

// What an outcome is worth to the seat.
class Valuer {
 public:
  Valuer(const SeatView& v, const SearchSettings& s) : v_(v), s_(s) {}

  // The seat took `own` of the five tricks, `maker` made trump.
  double Outcome(int maker, int own) const {
    // ScoreForTricks takes the maker's tricks, so the seat's count is flipped when the opponent
    // made trump: own 2 with maker 2 gives the maker 3.
    const DealScore d = ScoreForTricks(maker, maker == 1 ? own : 5 - own);
    const int gain1 = d.winner == 1 ? d.points : 0;
    const int gain2 = d.winner == 2 ? d.points : 0;
    if (s_.gameScore) return WinChance(v_.scores[1] + gain1, v_.scores[2] + gain2, v_.target);
    // Without gameScore the value is the point difference, with the seat counted as player 1.
    return gain1 - gain2;
  }
  // Nobody takes trump: the cards are dealt again at the same score.
  double Redeal() const { return s_.gameScore ? WinChance(v_.scores[1], v_.scores[2], v_.target) : 0.0; }

 private:
  const SeatView& v_;
  const SearchSettings& s_;
};

// Per sample values of one choice.
using Values = std::vector<double>;

// Sums weight times value without dividing. Choose compares every option under one reach vector,
// so only the order of these sums matters there.
double Mean(const Values& v, const Values& weight) {
  double sum = 0;
  for (std::size_t i = 0; i < v.size(); ++i) sum += weight[i] * v[i];
  return sum;
}

// The seat's own choice further down the bidding: one choice for every
// sample (it cannot tell them apart), the best for the samples' weights on
// reaching it.
Values Choose(const std::vector<Values>& options, const Values& reach) {
  std::size_t best = 0;
  double bestMean = -1e300;
  for (std::size_t k = 0; k < options.size(); ++k)
    if (const double m = Mean(options[k], reach); m > bestMean) {
      bestMean = m;
      best = k;
    }
  // Returns the per-sample values of the winning option, so the caller can fold them into its own
  // expectation sample by sample.
  return options[best];
}

class Search {
 public:
  Search(const SeatView& v, const SearchSettings& s, SearchStats* stats, std::vector<ChoiceValue>* out = nullptr)
      : v_(v), s_(s), value_(v, s), stats_(stats), out_(out) {}

  // The seat's tricks with both hands open, first bidder to lead.
  double Deal(CardSet own, CardSet opponent, Suit trump, int maker) {
    OpenDeal d;
    d.hands = {ToSolver(own, trump), ToSolver(opponent, trump)};
    d.trump = trump;
    // Solver hand 0 is the seat. The first bidder leads, and that is the seat only when it speaks
    // first.
    d.leader = v_.speaksFirst ? 0 : 1;
    return value_.Outcome(maker, SolveTricks(d, stats_ ? &stats_->solver : nullptr));
  }

  Suit Bid(const std::vector<Sample>& samples) {
    const std::size_t n = samples.size();
    const Suit turnedSuit = v_.turned.suit;
    const CardSet own = SetOf(v_.hand);
    const bool deals = !v_.speaksFirst;
    Values weight(n);
    for (std::size_t i = 0; i < n; ++i) weight[i] = samples[i].weight;

    // Naming each other suit, by the seat or by the opponent.
    std::array<Values, 5> ownNames, theirNames;
    std::vector<std::array<double, 5>> names(n);
    std::vector<Suit> suits;
    for (int s = 1; s <= 4; ++s)
      if (kSuitOrder[static_cast<std::size_t>(s)] != turnedSuit) suits.push_back(kSuitOrder[static_cast<std::size_t>(s)]);
    // The opponent can still name in round 1 after both players pass. In round 2 it can name only
    // when the seat speaks first and passes ahead of it.
    const bool opponentMayName = v_.round == 1 || v_.speaksFirst;
    for (Suit s : suits) {
      Values& mine = ownNames[static_cast<std::size_t>(SuitIndex(s))];
      Values& theirs = theirNames[static_cast<std::size_t>(SuitIndex(s))];
      mine.resize(n);
      theirs.resize(n);
      for (std::size_t i = 0; i < n; ++i) {
        mine[i] = Deal(own, samples[i].hand, s, 1);
        if (opponentMayName) theirs[i] = Deal(own, samples[i].hand, s, 2);
      }
    }
    // For each sample, index 0 holds the opponent's chance of passing, and each suit's index holds
    // its chance of naming that suit.
    for (std::size_t i = 0; i < n; ++i) names[i] = ChancesToName(samples[i].hand, turnedSuit);

    // The second round after the first bidder passed (the seat deals):
    // name a suit or let the cards be dealt again.
    auto dealerSecondRound = [&](const Values& reach) {
      std::vector<Values> options;
      for (Suit s : suits) options.push_back(ownNames[static_cast<std::size_t>(SuitIndex(s))]);
      options.push_back(Values(n, value_.Redeal()));
      return Choose(options, reach);
    };
    // The opponent, dealing, after the seat passed in the second round.
    auto opponentNames = [&](std::size_t i, double passValue) {
      // Mixes the pass outcome with each naming outcome in the opponent's proportions. For
      // example, chances of 0.5 to pass and 0.3 and 0.2 on two suits weight passValue and those
      // two deals' values in that ratio.
      double v = names[i][0] * passValue;
      for (Suit s : suits) v += names[i][static_cast<std::size_t>(SuitIndex(s))] * theirNames[static_cast<std::size_t>(SuitIndex(s))][i];
      return v;
    };

    // Take options (suit, values) and the pass.
    std::vector<std::pair<Suit, Values>> takes;
    Values pass(n);

    if (v_.round == 2) {
      for (Suit s : suits) takes.push_back({s, ownNames[static_cast<std::size_t>(SuitIndex(s))]});
      // In round 2, a pass by the dealer means a redeal. A pass by the first bidder leaves the
      // dealing opponent to name a suit or pass.
      for (std::size_t i = 0; i < n; ++i) pass[i] = deals ? value_.Redeal() : opponentNames(i, value_.Redeal());
    } else if (!deals) {
      // Ordering up gives the dealer the turned card: it throws away its weakest.
      Values order(n), theirOrder(n), chance(n);
      const CardSet turned = 1u << SetBit(v_.turned);
      for (std::size_t i = 0; i < n; ++i) {
        const CardSet six = samples[i].hand | turned;
        // The dealing opponent is assumed to throw the card that ReasonableDiscard picks, not the
        // solver's best discard.
        const CardSet kept = six & ~(1u << ReasonableDiscard(six, turnedSuit));
        order[i] = Deal(own, kept, turnedSuit, 1);
        theirOrder[i] = Deal(own, kept, turnedSuit, 2);
        chance[i] = ChanceToOrderUp(samples[i].hand, v_.turned, true);
      }
      takes.push_back({turnedSuit, order});
      // Passing: the dealer may take it; else the seat opens the second round.
      Values reach(n);
      // Each sample is weighted by the chance that the dealer passes too, since only then is there
      // a second round: weight 0.1 with chance 0.4 gives 0.06.
      for (std::size_t i = 0; i < n; ++i) reach[i] = weight[i] * (1 - chance[i]);
      std::vector<Values> second;
      for (Suit s : suits) second.push_back(ownNames[static_cast<std::size_t>(SuitIndex(s))]);
      Values secondPass(n);
      for (std::size_t i = 0; i < n; ++i) secondPass[i] = opponentNames(i, value_.Redeal());
      second.push_back(secondPass);
      const Values later = Choose(second, reach);
      // Per sample, passing is worth the dealer's order-up at its chance, and otherwise the seat's
      // best choice in the second round.
      for (std::size_t i = 0; i < n; ++i) pass[i] = chance[i] * theirOrder[i] + (1 - chance[i]) * later[i];
    } else {
      // The seat deals: taking the card up, it throws away the card best
      // thrown for all the samples together.
      const CardSet six = own | (1u << SetBit(v_.turned));
      std::vector<Values> byDiscard;
      // Each set bit of the six cards is one candidate discard. m & (~m + 1) isolates the lowest
      // set bit, so six cards give six options.
      for (CardSet m = six; m; m &= m - 1) {
        Values v(n);
        for (std::size_t i = 0; i < n; ++i) v[i] = Deal(six & ~(m & (~m + 1)), samples[i].hand, turnedSuit, 1);
        byDiscard.push_back(v);
      }
      // One discard must serve every sample, because the seat cannot tell the samples apart, so
      // Choose picks it by the sample weights.
      takes.push_back({turnedSuit, Choose(byDiscard, weight)});
      // Passing: the opponent opens the second round, then the seat.
      Values reach(n);
      // Weighted by names[i][0], the opponent's chance of passing in round 2, since only then does
      // the seat speak again.
      for (std::size_t i = 0; i < n; ++i) reach[i] = weight[i] * names[i][0];
      const Values later = dealerSecondRound(reach);
      for (std::size_t i = 0; i < n; ++i) pass[i] = opponentNames(i, later[i]);
    }

    Suit best = kNoSuit;
    // A take has to beat passing by bidMargin. Anything within the margin leaves best as kNoSuit,
    // so the seat passes.
    double bestMean = Mean(pass, weight) + s_.bidMargin;
    if (out_) {
      // The recorded pass value leaves out the margin; only the comparison below adds it.
      out_->push_back({kNoSuit, 0, Mean(pass, weight)});
      for (const auto& [suit, values] : takes) out_->push_back({suit, 0, Mean(values, weight)});
    }
    for (const auto& [suit, values] : takes)
      if (const double m = Mean(values, weight); m > bestMean) {
        bestMean = m;
        best = suit;
      }
    return best;
  }

  int Discard(const std::vector<Sample>& samples) {
    const CardSet six = SetOf(v_.hand);
    int bestBit = -1;
    double bestMean = -1e300;
    for (CardSet m = six; m; m &= m - 1) {
      const int b = std::countr_zero(m);
      double mean = 0;
      // Each discard keeps the other five cards and is valued against every sample, with trump and
      // maker already fixed.
      for (const Sample& s : samples) mean += s.weight * Deal(six & ~(1u << b), s.hand, v_.trump, v_.maker);
      if (out_) out_->push_back({kNoSuit, PlaceOf(v_.hand, SetCard(b)), mean});
      // Requiring a gain above 1e-12 keeps the earliest card, the one with the lowest bit, when
      // two discards are equal up to rounding.
      if (mean > bestMean + 1e-12) {
        bestMean = mean;
        bestBit = b;
      }
    }
    return bestBit < 0 ? 0 : PlaceOf(v_.hand, SetCard(bestBit));
  }

  int Play(const std::vector<Sample>& samples) {
    const Suit trump = v_.trump;
    OpenDeal d;
    d.trump = trump;
    d.hands[0] = SolverMask(v_.hand, trump);
    d.leader = v_.leader == 1 ? 0 : 1;
    // d.led carries the card already led to this trick, so the solver answers it instead of
    // leading.
    d.led = SolverBit(v_.led, trump);
    std::array<double, 32> value{}, tricks{};
    CardMask seen = 0;
    for (const Sample& s : samples) {
      d.hands[1] = ToSolver(s.hand, trump);
      for (const MoveValue& m : SolveMoves(d, stats_ ? &stats_->solver : nullptr)) {
        // Adds the tricks already taken this deal so that Valuer sees the full count. Values and
        // tricks are summed by sample weight per solver bit.
        value[static_cast<std::size_t>(m.bit)] += s.weight * value_.Outcome(v_.maker, v_.tricks[1] + m.tricks);
        tricks[static_cast<std::size_t>(m.bit)] += s.weight * m.tricks;
        seen |= 1u << m.bit;
      }
    }
    if (out_)
      for (CardMask m = seen; m; m &= m - 1) {
        const int b = std::countr_zero(m);
        out_->push_back({kNoSuit, PlaceOf(v_.hand, SolverCard(b, trump)), value[static_cast<std::size_t>(b)]});
      }
    // The best mean; between equals the more tricks, then the lower card.
    int best = -1;
    // Bits are visited in increasing order, so on equal value and equal tricks the first bit found
    // stays chosen.
    for (CardMask m = seen; m; m &= m - 1) {
      const auto b = static_cast<std::size_t>(std::countr_zero(m));
      if (best < 0) {
        best = static_cast<int>(b);
        continue;
      }
      const auto k = static_cast<std::size_t>(best);
      if (value[b] > value[k] + 1e-9 || (value[b] > value[k] - 1e-9 && tricks[b] > tricks[k] + 1e-9))
        best = static_cast<int>(b);
    }
    // When no sample produced any moves, the seat plays its lowest legal card, or returns 0 when
    // nothing is legal.
    if (best < 0) {
      const CardMask legal = LegalCards(d);
      if (!legal) return 0;
      best = std::countr_zero(legal);
    }
    return PlaceOf(v_.hand, SolverCard(best, trump));
  }

 private:
  const SeatView& v_;
  const SearchSettings& s_;
  Valuer value_;
  SearchStats* stats_;
  std::vector<ChoiceValue>* out_;
};

std::vector<Sample> Samples(const SeatView& v, const SearchSettings& s, int n, Rng& rng, SearchStats* stats) {
  // The opponent record is passed only when inference is set; otherwise the samples are drawn
  // knowing only the unseen cards.
  std::vector<Sample> out = SampleHands(UnseenOf(v), s.inference ? &v.opponent : nullptr, n, rng);
  if (stats) stats->samples += static_cast<std::int64_t>(out.size());
  return out;
}

// A single sample of weight 1 holding the opponent's real hand, used when the cards are open.
std::vector<Sample> Open(CardSet opponent) { return {{opponent, 1.0}}; }

}  // namespace

std::vector<ChoiceValue> SearchValues(const SeatView& view, const SearchSettings& settings, Rng& rng) {
  std::vector<ChoiceValue> out;
  Search search(view, settings, nullptr, &out);
  // A nonzero round means bidding. At round 0, a hand that fills every place means the dealer must
  // discard; otherwise the seat is playing a card.
  if (view.round != 0)
    search.Bid(Samples(view, settings, settings.bidSamples, rng, nullptr));
  else if (view.hand.count == kHandPlaces)
    search.Discard(Samples(view, settings, settings.bidSamples, rng, nullptr));
  else
    search.Play(Samples(view, settings, settings.playSamples, rng, nullptr));
  return out;
}

// Turns off inference, the game-score valuation and the bid margin, and leaves every other setting
// at its default.
SearchSettings PlainSearch() {
  SearchSettings s;
  s.inference = false;
  s.gameScore = false;
  s.bidMargin = 0;
  return s;
}

Suit SearchBid(const SeatView& view, const SearchSettings& settings, Rng& rng, SearchStats* stats) {
  return Search(view, settings, stats).Bid(Samples(view, settings, settings.bidSamples, rng, stats));
}
int SearchDiscard(const SeatView& view, const SearchSettings& settings, Rng& rng, SearchStats* stats) {
  return Search(view, settings, stats).Discard(Samples(view, settings, settings.bidSamples, rng, stats));
}
int SearchPlay(const SeatView& view, const SearchSettings& settings, Rng& rng, SearchStats* stats) {
  return Search(view, settings, stats).Play(Samples(view, settings, settings.playSamples, rng, stats));
}

Suit OpenBid(const SeatView& view, CardSet opponent, const SearchSettings& settings) {
  return Search(view, settings, nullptr).Bid(Open(opponent));
}
int OpenDiscard(const SeatView& view, CardSet opponent, const SearchSettings& settings) {
  return Search(view, settings, nullptr).Discard(Open(opponent));
}
int OpenPlay(const SeatView& view, CardSet opponent, const SearchSettings& settings) {
  return Search(view, settings, nullptr).Play(Open(opponent));
}

}  // namespace quarlo
