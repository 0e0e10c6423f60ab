/*
 * Turns a difficulty level to and from its lowercase name, and lets LevelPlayer answer each bid,
 * discard and play at that level. Every decision first builds a SeatView of the seat. Normal then
 * uses the rule functions, Easy uses the Easy functions with the shared rng_, and any other level
 * uses either the open functions, which get the opponent's real hand, or the search functions,
 * which draw on rng_ and add to stats_. Discard records the card it throws and a mark of the deal,
 * so later views for that dealer can include it.
 */
#include <cctype>
#include <string>

#include "engine/computer.h"
#include "engine/levels.h"

namespace quarlo {

std::optional<Level> ParseLevel(std::string_view text) {
  std::string lower;
  // Lowercases byte by byte through unsigned char so tolower never gets a negative value; "EXPERT"
  // and "Expert" both parse to Expert.
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "easy") return Level::Easy;
  if (lower == "normal") return Level::Normal;
  if (lower == "expert") return Level::Expert;
  return std::nullopt;
}

const char* LevelName(Level level) {
  switch (level) {
    case Level::Easy: return "easy";
    case Level::Normal: return "normal";
    case Level::Expert: return "expert";
  }
  // Reached only for a value outside the three enumerators, which falls back to "normal".
  return "normal";
}

namespace {

// What Normal's rules read: the led card, the finished tricks and the suits
// the opponent failed to follow.
PlayView NormalView(const SeatView& v) {
  PlayView view;
  view.trump = v.trump;
  view.led = v.led;
  // Strength is 0 while no card has been led.
  view.ledStrength = v.led.Empty() ? 0 : BaseStrength(v.led.rank);
  view.played = v.played;
  const CardSet voids = FactsOf(v).opponentVoid;
  // Suit indices 1..4 of kSuitOrder; a suit is marked void when the opponent's void set shares a
  // card with that suit's cards under this trump.
  for (int s = 1; s <= 4; ++s)
    view.opponentVoid[static_cast<std::size_t>(s)] = (voids & CardsOfSuit(kSuitOrder[static_cast<std::size_t>(s)], v.trump)) != 0;
  return view;
}

}  // namespace

LevelPlayer::LevelPlayer(const PlayerConfig& config) : config_(config), rng_(config.seed) {}

LevelPlayer::DealMark LevelPlayer::MarkOf(const Game& game) {
  // Game number, deal number and the turned card at pack index 24 together tell one deal from
  // another, so a discard kept from an earlier deal no longer matches.
  return {game.State().gameNumber, game.State().dealNumber, game.Deal().pack.cards[24]};
}

SeatView LevelPlayer::View(const Game& game, int seat) const {
  // Only the dealer who picked up sees its own discard, and only within the deal that recorded it.
  const bool remembered = discardDeal_ == MarkOf(game) && game.Deal().dealer == seat && game.Deal().pickedUp;
  return ViewOf(game.Deal(), game.State(), seat, remembered ? discard_ : kNoCard);
}

// The opponent's actual cards; only the open modes are given them.
CardSet LevelPlayer::OpponentCards(const Game& game, int seat) const {
  return SetOf(game.Deal().hands[static_cast<std::size_t>(Other(seat))]);
}

bool LevelPlayer::OrderUp(const Game& game, int seat) {
  const SeatView v = View(game, seat);
  // Normal orders up when the rule bid, offered the turned suit, returns that suit; 1 or 2 tells
  // the rules whether this seat speaks first.
  if (config_.level == Level::Normal) return DecideBid(v.hand, v.speaksFirst ? 1 : 2, v.turned.suit, v.turned) == v.turned.suit;
  if (config_.level == Level::Easy) return EasyOrderUp(v, rng_);
  const Suit bid = config_.open ? OpenBid(v, OpponentCards(game, seat), config_.search)
                                : SearchBid(v, config_.search, rng_, &stats_);
  return bid == v.turned.suit;
}

Suit LevelPlayer::NameTrump(const Game& game, int seat) {
  const SeatView v = View(game, seat);
  if (config_.level == Level::Normal) return DecideBid(v.hand, v.speaksFirst ? 1 : 2, kNoSuit, v.turned);
  if (config_.level == Level::Easy) return EasyNameTrump(v, rng_);
  const Suit bid = config_.open ? OpenBid(v, OpponentCards(game, seat), config_.search)
                                : SearchBid(v, config_.search, rng_, &stats_);
  // A search result equal to the turned suit becomes kNoSuit, a pass.
  return bid == v.turned.suit ? kNoSuit : bid;
}

int LevelPlayer::Discard(const Game& game, int seat) {
  const SeatView v = View(game, seat);
  int place = 0;
  if (config_.level == Level::Normal)
    place = ChooseDiscard(v.hand, v.trump);
  else if (config_.level == Level::Easy)
    place = EasyDiscard(v, rng_);
  else
    place = config_.open ? OpenDiscard(v, OpponentCards(game, seat), config_.search)
                         : SearchDiscard(v, config_.search, rng_, &stats_);
  // Any place outside 1..kHandPlaces, or pointing at an empty place, falls back to place 1.
  if (place < 1 || place > kHandPlaces || v.hand.cards[place].Empty()) place = 1;
  // Recorded here so View can still show the thrown card after it leaves the hand.
  discardDeal_ = MarkOf(game);
  discard_ = v.hand.cards[place];
  return place;
}

int LevelPlayer::Play(const Game& game, int seat) {
  const SeatView v = View(game, seat);
  if (config_.level == Level::Normal) return ChooseCard(v.hand, NormalView(v));
  if (config_.level == Level::Easy) return EasyPlay(v, rng_);
  return config_.open ? OpenPlay(v, OpponentCards(game, seat), config_.search)
                      : SearchPlay(v, config_.search, rng_, &stats_);
}

}  // namespace quarlo
