/*
 * Replays a game through the engine's own rules, one step at a time, and turns steps to and from
 * their text. ReadSteps splits a text into player digits, each followed by "b" or a four-byte move
 * message decoded with MessageAt; StepText does the reverse. GameReplay wraps a Game.
 * AgainstComputer deals at once from the seed and checks each seat-1 step against the computer's
 * choice, while AtTournament waits for the relay's Deal. ReplayGameAgainstComputer feeds a whole
 * text through a replay and says why it fails; PlayGameAgainstComputer makes such a text by
 * letting computer rules play both seats.
 */
#include "net/game_replay.h"

#include <variant>

#include "engine/input_source.h"
#include "engine/seat_two_computer.h"
#include "net/peer_codec.h"

namespace quarlo {

namespace {

// ReadSteps takes exactly this many bytes after a player digit that is not followed by "b", for
// example "t100" or "h300".
constexpr std::size_t kMoveTextLength = 4;

GameSetup ReplaySetup() {
  GameSetup setup;
  setup.recordEffects = false;  // nothing is shown: the state alone counts
  return setup;
}

// The same step: the round of a pass is the game's to know, the rest must
// match.
bool SameStep(const Move& a, const Move& b) {
  // The kinds must agree first; after that only the field that carries the choice is compared.
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case MoveKind::Discard:
    case MoveKind::Play: return a.place == b.place;
    case MoveKind::NameTrump: return a.suit == b.suit;
    // Every other kind, Pass included, matches on its kind alone.
    default: return true;
  }
}

}  // namespace

std::optional<std::string> StepText(const ReplayStep& step) {
  if (step.player != 1 && step.player != 2) return std::nullopt;
  // For example, player 2 playing place 3 gives "2" + "h300" = "2h300".
  const std::string digit(1, static_cast<char>('0' + step.player));
  // NextDeal has no move message, so a bare "b" stands for it and no pack is written.
  if (step.move.kind == MoveKind::NextDeal) return digit + "b";
  const std::optional<std::string> text = MoveText(step.move);
  if (!text) return std::nullopt;
  return digit + *text;
}

std::optional<std::vector<ReplayStep>> ReadSteps(std::string_view text) {
  // The length is checked before any parsing, so an oversized text costs no work.
  if (text.size() > kLongestStepsText) return std::nullopt;
  std::vector<ReplayStep> steps;
  std::size_t at = 0;
  while (at < text.size()) {
    ReplayStep step;
    if (text[at] != '1' && text[at] != '2') return std::nullopt;
    step.player = text[at] - '0';
    ++at;
    // A "b" right after the digit is a next deal; anything else must be a whole move message.
    if (at < text.size() && text[at] == 'b') {
      step.move = Move{MoveKind::NextDeal};
      ++at;
    } else {
      // A text that ends mid-message, such as "2t1", fails here rather than being read short.
      if (text.size() - at < kMoveTextLength) return std::nullopt;
      std::size_t length = 0;
      const std::optional<PeerMessage> message = MessageAt(text.substr(at, kMoveTextLength), length);
      // The four bytes must make a Move and be consumed whole; a hello, a deal or a link message
      // fails.
      if (!message || message->kind != PeerKind::Move || length != kMoveTextLength) return std::nullopt;
      step.move = message->move;
      at += kMoveTextLength;
    }
    steps.push_back(step);
  }
  // An empty text gives an empty list of steps, not nothing.
  return steps;
}

GameReplay::GameReplay(const GameSetup& setup, bool computerSeatOne)
    : game_(setup), computerSeatOne_(computerSeatOne) {}

GameReplay GameReplay::AgainstComputer(std::uint64_t seed, int gamesPlayed) {
  GameSetup setup = ReplaySetup();
  setup.seed = seed;
  setup.gamesPlayed = gamesPlayed;
  GameReplay replay(setup, true);
  // Against the computer the first deal happens here; a tournament replay waits for Deal.
  replay.game_.NewGame();
  return replay;
}

GameReplay GameReplay::AtTournament() {
  GameSetup setup = ReplaySetup();
  setup.leads = false;
  setup.seats = DealSeats::TournamentSeat2;
  return GameReplay(setup, false);
}

// Always false against the computer; at a tournament table DealFromLeader decides whether this is
// a moment for a deal.
bool GameReplay::Deal(const Pack& pack) { return !computerSeatOne_ && game_.DealFromLeader(pack); }

bool GameReplay::MayDealNext() const {
  return !computerSeatOne_ && game_.Running() && game_.CurrentPhase() == Phase::DealOver &&
         !game_.State().gameOver;
}

bool GameReplay::Step(const ReplayStep& step) {
  if (step.player != 1 && step.player != 2) return false;
  // Against the computer, only player 1's steps are compared with the computer's own; if the
  // computer has no move now, the step fails.
  if (step.player == 1 && computerSeatOne_) {
    const std::optional<Move> own = ComputerSeatOneMove(game_);
    if (!own || !SameStep(*own, step.move)) return false;
  }
  return TakeStep(game_, step.player, step.move);
}

bool GameReplay::Over() const { return game_.Running() && game_.CurrentPhase() == Phase::GameOver; }

// Example: scores [_, 3, 5] give Result(2) = 10 × (5 − 3) = 20 and Result(1) = −20.
int GameReplay::Result(int player) const {
  const auto& points = Points();
  const int other = player == 1 ? 2 : 1;
  return 10 * (points[static_cast<std::size_t>(player)] - points[static_cast<std::size_t>(other)]);
}

ReplayVerdict ReplayGameAgainstComputer(std::uint64_t seed, int gamesPlayed, std::string_view text) {
  ReplayVerdict verdict;
  const std::optional<std::vector<ReplayStep>> steps = ReadSteps(text);
  if (!steps) {
    verdict.reason = "unreadable steps";
    return verdict;
  }
  GameReplay replay = GameReplay::AgainstComputer(seed, gamesPlayed);
  for (const ReplayStep& step : *steps) {
    // A step left over after the game ended is rejected before it is tried.
    if (replay.Over()) {
      verdict.reason = "steps after the end of the game";
      return verdict;
    }
    if (!replay.Step(step)) {
      // verdict.steps counts the steps that replayed, so adding one gives the 1-based number of
      // the failing step.
      verdict.reason = "step " + std::to_string(verdict.steps + 1) + " does not replay";
      return verdict;
    }
    ++verdict.steps;
  }
  if (!replay.Over()) {
    verdict.reason = "the steps end before the game";
    return verdict;
  }
  verdict.proven = true;
  verdict.result = replay.Result(2);
  return verdict;
}

RecordedGame PlayGameAgainstComputer(std::uint64_t seed, int gamesPlayed) {
  // Unlike ReplaySetup, this setup leaves recordEffects at its default; the steps text is built
  // from the Moved effects taken below.
  GameSetup setup;
  setup.seed = seed;
  setup.gamesPlayed = gamesPlayed;
  Game game(setup);
  ComputerSeatOne seat1;
  SeatTwoComputer seat2;
  RecordedGame recorded;
  game.NewGame();
  // The guard caps the loop at 100000 turns, so a game that never reaches GameOver still returns.
  for (int guard = 0; guard < 100000 && game.CurrentPhase() != Phase::GameOver; ++guard) {
    if (game.SeatOneToAct() != SeatOneTurn::None)
      seat1.PhaseStep(game);
    else
      seat2.PhaseStep(game);
    // Each Moved effect becomes its step text; a move with no text is left out.
    for (const Effect& e : game.TakeEffects())
      if (const Moved* m = std::get_if<Moved>(&e))
        if (auto text = StepText({m->player, m->move})) recorded.steps += *text;
  }
  const auto& points = game.State().scores;
  // The same sum as Result(2): player 2's points minus player 1's, times ten.
  recorded.result = 10 * (points[2] - points[1]);
  return recorded;
}

}  // namespace quarlo
