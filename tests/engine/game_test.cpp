#include <gtest/gtest.h>

#include <deque>

#include "engine/game.h"
#include "engine/input_source.h"
#include "engine/seat_two_computer.h"
#include "fixture.h"

namespace quarlo {
namespace {

using test::C;
using test::MakePack;

// A game whose deals come from the given packs, in order.
struct Table {
  explicit Table(std::vector<Pack> packs, int gamesPlayed = 0, bool showCardsAtEnd = false, bool leads = true)
      : queue(packs.begin(), packs.end()) {
    GameSetup setup;
    setup.leads = leads;
    setup.gamesPlayed = gamesPlayed;
    setup.showCardsAtEnd = showCardsAtEnd;
    setup.seed = 1;
    setup.packSource = [this](Rng& rng) {
      if (queue.empty()) return Shuffle(rng);
      Pack p = queue.front();
      queue.pop_front();
      return p;
    };
    game = std::make_unique<Game>(setup);
    game->NewGame();
    effects = game->TakeEffects();
  }
  void Take() {
    effects = game->TakeEffects();
    for (const GameFinished& f : All<GameFinished>()) finished.push_back(f.game);
  }
  // The table's tick: the computer in seat 1 acts when it must.
  void Tick() { seat1.PhaseStep(*game); }
  template <typename E>
  std::vector<E> All() const {
    std::vector<E> out;
    for (const Effect& e : effects)
      if (auto* p = std::get_if<E>(&e)) out.push_back(*p);
    return out;
  }
  std::vector<std::string> Cues() const {
    std::vector<std::string> out;
    for (const PlayCue& c : All<PlayCue>()) out.push_back(c.name);
    return out;
  }
  int Place2(const std::string& card) const {
    for (int i = 1; i <= 6; ++i)
      if (game->Deal().hands[2].cards[i] == C(card)) return i;
    return 0;
  }

  std::deque<Pack> queue;
  ComputerSeatOne seat1;
  std::vector<FinishedGame> finished;
  std::unique_ptr<Game> game;
  EffectList effects;
};

// Player 1 (the computer) holds a weak hand and passes everything.
const char* kWeak1 = "9C TC 9S TS QD";

TEST(Game, NewDealShowsTheTableAndWaitsForToBegin) {
  Table t({MakePack(kWeak1, "AH KH 9H AS KS", "JH")});
  const Game& g = *t.game;
  EXPECT_EQ(g.CurrentPhase(), Phase::Bid1Player1);  // first game, first deal: the computer speaks first
  EXPECT_FALSE(g.State().dealBegun);
  EXPECT_EQ(g.Deal().hands[1].count, 5);
  EXPECT_EQ(g.Deal().trump, kHearts);
  ASSERT_EQ(t.All<ShowHand>().size(), 2u);
  EXPECT_FALSE(t.All<ShowHand>()[0].faceUp);
  EXPECT_TRUE(t.All<ShowHand>()[1].faceUp);
  EXPECT_EQ(t.All<ShowPack>().at(0).cards, 14);
  EXPECT_TRUE(t.All<ShowPack>().at(0).turnedVisible);
  EXPECT_EQ(t.All<ShowCounter>().at(0).trump, kNoSuit);
  EXPECT_EQ(t.All<ShowScores>().at(0).dealer, 2);
  const auto names = t.All<ShowSpeech>();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].name, "PC");
  EXPECT_EQ(names[1].name, "Player");
  EXPECT_EQ(t.Cues(), std::vector<std::string>{"WTasoKo"});
  EXPECT_TRUE(t.All<PlayCue>()[0].waits);
  EXPECT_EQ(g.Buttons().caption7, Caption::ToBegin);
  EXPECT_TRUE(g.Buttons().enabled7);
  EXPECT_FALSE(g.Buttons().enabled8);

  // Seat 1 owes nothing before "To Begin", and a tick does nothing.
  EXPECT_EQ(g.SeatOneToAct(), SeatOneTurn::None);
  t.Tick();
  EXPECT_EQ(g.CurrentPhase(), Phase::Bid1Player1);
}

TEST(Game, ToBeginHandsTheFirstWordToSeatOne) {
  Table t({MakePack(kWeak1, "AH KH 9H AS KS", "JH")});
  t.game->OnButton7();
  t.Take();
  EXPECT_EQ(t.game->SeatOneToAct(), SeatOneTurn::FirstRound);
  EXPECT_FALSE(t.game->Buttons().enabled7 || t.game->Buttons().enabled8);
  ASSERT_EQ(t.All<ShowTurn>().size(), 1u);
  EXPECT_EQ(t.All<ShowTurn>()[0].player, 1);
  t.Tick();  // the computer passes; player 2 may now speak
  t.Take();
  EXPECT_EQ(t.game->CurrentPhase(), Phase::Bid1Player2);
  const auto speech = t.All<ShowSpeech>();
  ASSERT_EQ(speech.size(), 1u);
  EXPECT_EQ(speech[0].player, 1);
  EXPECT_EQ(speech[0].text, SpeechText::Pass);
  EXPECT_EQ(speech[0].plate, 'g');
  EXPECT_EQ(t.Cues(), std::vector<std::string>{"WDiPass"});
  EXPECT_EQ(t.All<ShowTurn>().at(0).player, 2);
  EXPECT_EQ(t.game->Buttons().caption7, Caption::ToPlay);
  EXPECT_TRUE(t.game->Buttons().enabled7 && t.game->Buttons().enabled8);
}

TEST(Game, FourPassesVoidTheDealAndTheOtherPlayerSpeaksFirst) {
  Table t({MakePack(kWeak1, "9H QS 9D KC TD", "JH"), MakePack(kWeak1, "9H QS 9D KC TD", "AD")});
  Game& g = *t.game;
  g.OnButton7();
  t.Tick();       // computer passes
  g.OnButton8();  // player 2 passes: second round, computer first
  EXPECT_EQ(g.CurrentPhase(), Phase::Bid2Player1);
  t.Tick();  // computer passes again: the suit dialog opens
  EXPECT_EQ(g.CurrentPhase(), Phase::Bid2Player2);
  t.Take();
  ASSERT_EQ(t.All<OpenTrumpDialog>().size(), 1u);
  EXPECT_EQ(t.All<OpenTrumpDialog>()[0].turnedSuit, kHearts);
  EXPECT_EQ(t.All<ShowSpeech>().back().plate, 'o');
  // While the dialog is open, nothing else reaches the game.
  g.OnButton7();
  g.OnHandClick(MouseButton::Left, 1);
  t.Tick();
  g.OnTrumpChosen(kHearts);  // the turned suit cannot be chosen
  EXPECT_EQ(g.CurrentPhase(), Phase::Bid2Player2);
  g.OnTrumpChosen(kNoSuit);
  EXPECT_EQ(g.CurrentPhase(), Phase::DealOver);
  EXPECT_EQ(g.Buttons().caption7, Caption::NextRound);
  g.OnButton7();
  EXPECT_EQ(g.State().dealNumber, 2);
  EXPECT_EQ(g.Deal().firstBidder, 2);
  EXPECT_EQ(g.CurrentPhase(), Phase::Bid1Player2);
  EXPECT_EQ(g.State().scores[1] + g.State().scores[2], 0);
}

TEST(Game, ComputerDealerTakesTheCardAndDiscardsOnTheNextTick) {
  // The first deal is voided; in the second, player 2 speaks first and the
  // computer deals.
  Table t({MakePack(kWeak1, "9H KS JC TH KD", "AD"), MakePack(kWeak1, "AH KH 9H AS KS", "JH")});
  Game& g = *t.game;
  g.OnButton7();
  t.Tick();
  g.OnButton8();
  t.Tick();
  g.OnTrumpChosen(kNoSuit);
  g.OnButton7();  // Next Round
  ASSERT_EQ(g.Deal().dealer, 1);
  g.OnButton7();  // To Begin
  EXPECT_EQ(g.CurrentPhase(), Phase::Bid1Player2);
  t.Take();
  g.OnButton7();  // To Play
  EXPECT_EQ(g.CurrentPhase(), Phase::PickUp);
  EXPECT_EQ(g.Deal().maker, 2);
  t.Take();
  EXPECT_EQ(t.All<ShowCounter>().at(0).trump, kHearts);
  EXPECT_EQ(t.All<ShowScores>().at(0).maker, 2);
  EXPECT_EQ(t.Cues(), std::vector<std::string>{"WDing_1"});
  EXPECT_EQ(g.Buttons().caption7, Caption::Ok);
  EXPECT_EQ(g.SeatOneToAct(), SeatOneTurn::None);  // the pick-up waits for "Ok"
  g.OnButton7();  // Ok: the computer takes the jack
  t.Take();
  EXPECT_EQ(t.All<Pause>().at(0).ms, 500);
  EXPECT_FALSE(t.All<ShowPack>().at(0).turnedVisible);
  EXPECT_EQ(g.Deal().hands[1].count, 6);
  EXPECT_EQ(g.SeatOneToAct(), SeatOneTurn::Discard);
  g.OnButton7();  // nothing to confirm while the computer discards
  EXPECT_EQ(g.Deal().hands[1].count, 6);
  t.Tick();
  EXPECT_EQ(g.CurrentPhase(), Phase::TrumpFixed);
  EXPECT_EQ(g.Deal().hands[1].count, 5);
  EXPECT_TRUE(g.Deal().pickedUp);
  EXPECT_EQ(g.Buttons().caption7, Caption::ToBeginOfRound);
}

TEST(Game, PlayerTwoAsDealerMustDiscardAndMayThrowThePickedUpCard) {
  Table t({MakePack(kWeak1, "AH KH 9H AS KS", "JH")});
  Game& g = *t.game;
  ASSERT_EQ(g.Deal().dealer, 2);
  g.OnButton7();  // To Begin
  t.Tick();       // the computer passes
  g.OnHandClick(MouseButton::Left, 1);  // a card click in bidding is ignored
  ASSERT_EQ(g.CurrentPhase(), Phase::Bid1Player2);
  g.OnButton7();  // To Play
  g.OnButton7();  // Ok: player 2 picks up
  t.Take();
  EXPECT_EQ(g.CurrentPhase(), Phase::Discard);
  EXPECT_EQ(g.Deal().hands[2].count, 6);
  EXPECT_FALSE(g.Buttons().enabled7 || g.Buttons().enabled8);
  const ShowTurn turn = t.All<ShowTurn>().back();
  EXPECT_EQ(turn.choice, HandChoice::Discard);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(turn.allowed[i]) << i;
  g.OnButton7();  // buttons are disabled: nothing happens
  t.Tick();
  EXPECT_EQ(g.CurrentPhase(), Phase::Discard);
  g.OnHandClick(MouseButton::Left, t.Place2("JH"));
  t.Take();
  EXPECT_EQ(g.CurrentPhase(), Phase::TrumpFixed);
  EXPECT_EQ(g.Deal().hands[2].count, 5);
  EXPECT_EQ(t.Place2("JH"), 0);
  EXPECT_TRUE(g.Deal().hands[2].cards[6].Empty());
  EXPECT_EQ(t.All<ShowTurn>().at(0).choice, HandChoice::None);
}

TEST(Game, IllegalCardIsRefusedWithNoStateChange) {
  // Player 2 deals, orders up Hearts and throws the nine; the computer leads.
  Table t({MakePack("AS 9C TC 9S QD", "AH KH 9H QS KS", "JH")});
  Game& g = *t.game;
  g.OnButton7();
  t.Tick();
  g.OnButton7();
  g.OnButton7();
  g.OnHandClick(MouseButton::Left, t.Place2("9H"));
  ASSERT_EQ(g.CurrentPhase(), Phase::TrumpFixed);
  g.OnButton7();  // To Begin of Round
  ASSERT_EQ(g.CurrentPhase(), Phase::Play1);
  t.Tick();
  ASSERT_EQ(g.CurrentPhase(), Phase::Play2);
  EXPECT_EQ(g.Deal().tableCards[1], C("AS"));  // its strongest plain card
  const DealState before = g.Deal();
  t.Take();
  // The table learns which cards may follow the ace of Spades.
  const ShowTurn turn = t.All<ShowTurn>().back();
  EXPECT_EQ(turn.choice, HandChoice::Play);
  EXPECT_FALSE(turn.allowed[t.Place2("AH")]);
  EXPECT_TRUE(turn.allowed[t.Place2("QS")]);
  EXPECT_TRUE(turn.allowed[t.Place2("KS")]);
  g.OnHandClick(MouseButton::Left, t.Place2("AH"));
  t.Take();
  EXPECT_EQ(g.CurrentPhase(), Phase::Play2);
  EXPECT_EQ(g.Deal().hands[2].cards, before.hands[2].cards);
  EXPECT_EQ(t.Cues(), std::vector<std::string>{"WWrongs"});
  // A right click names the card and plays nothing.
  g.OnHandClick(MouseButton::Right, t.Place2("QS"));
  t.Take();
  ASSERT_EQ(t.All<SayCard>().size(), 1u);
  EXPECT_EQ(t.All<SayCard>()[0].card, C("QS"));
  EXPECT_EQ(g.CurrentPhase(), Phase::Play2);
  g.OnHandClick(MouseButton::Left, t.Place2("QS"));
  EXPECT_EQ(g.CurrentPhase(), Phase::TrickDone);
  EXPECT_EQ(g.Buttons().caption7, Caption::Ok);
  EXPECT_TRUE(g.Buttons().enabled7);
  g.OnButton7();  // Ok: the computer won with the ace and leads again
  EXPECT_EQ(g.CurrentPhase(), Phase::Play1);
  EXPECT_EQ(g.Deal().tricks[1], 1);
}

// Whole games with the computer in both seats, until the player leaves.
void PlayOut(Table& t, SeatTwoComputer& seat2, int maxSteps = 5000) {
  Game& g = *t.game;
  for (int steps = 0; g.Running() && steps < maxSteps; ++steps) {
    if (g.SeatOneToAct() != SeatOneTurn::None)
      t.Tick();
    else
      seat2.PhaseStep(g);
  }
}

TEST(Game, WholeGamesReachSumUpBeforeExitAndHandOnTheResult) {
  for (int gamesPlayed : {0, 18, 19}) {
    Table t({}, gamesPlayed);
    Game& g = *t.game;
    SeatTwoComputer seat2;
    bool sawSumUpFirst = false;
    for (int steps = 0; g.Running() && steps < 5000; ++steps) {
      if (g.CurrentPhase() == Phase::GameOver && !g.State().summed) {
        EXPECT_EQ(g.Buttons().caption7, Caption::ToSumUp);
        EXPECT_FALSE(g.Buttons().enabled8);
        g.OnButton8();  // not yet: nothing happens
        ASSERT_TRUE(g.Running());
        sawSumUpFirst = true;
      }
      PlayOut(t, seat2, 1);
    }
    ASSERT_FALSE(g.Running());
    EXPECT_TRUE(sawSumUpFirst);
    t.Take();
    ASSERT_EQ(t.finished.size(), 1u);
    const FinishedGame& f = t.finished[0];
    EXPECT_EQ(f.gameNumber, gamesPlayed + 1);
    EXPECT_EQ(f.cycleComplete, gamesPlayed == 19);
    EXPECT_EQ(f.result, g.State().scores[2]);
    EXPECT_NE(f.result, 0);
    EXPECT_EQ(f.result % 10, 0);
    EXPECT_EQ(f.cycleTotalAfterGame, f.result);
    // A summed result over 7 points can be at most 10 * 8.
    EXPECT_LE(std::abs(f.result), 80);
    // The records are written before the menu returns, never after it.
    ASSERT_FALSE(t.effects.empty());
    EXPECT_TRUE(std::holds_alternative<ReturnToMenu>(t.effects.back()));
  }
}

// The end of a game as the status line tells it: the points of a game
// played out (7:3 behind a +40), none when the server ended it early.
TEST(Game, TheEndShowsThePointsOfAGamePlayedOut) {
  Table t({});
  Game& g = *t.game;
  SeatTwoComputer seat2;
  std::vector<ShowTurn> turns;
  for (int steps = 0; !g.State().summed && steps < 5000; ++steps) {
    PlayOut(t, seat2, 1);
    t.Take();
    for (const ShowTurn& turn : t.All<ShowTurn>()) turns.push_back(turn);
  }
  ASSERT_TRUE(g.State().summed);
  ASSERT_GE(turns.size(), 2u);
  const ShowTurn& before = turns[turns.size() - 2];
  EXPECT_EQ(before.expect, Expect::Confirm);
  EXPECT_EQ(before.confirm, Caption::ToSumUp);
  EXPECT_EQ(before.owes, 2);
  const ShowTurn& after = turns.back();
  EXPECT_EQ(after.expect, Expect::Over);
  EXPECT_GE(std::max(after.points[1], after.points[2]), 7);
  EXPECT_EQ(10 * (after.points[2] - after.points[1]), g.State().scores[2]);

  Table early({});
  early.game->OnButton7();
  ASSERT_TRUE(early.game->EndByServer(Phase::TimeUp));
  early.Take();
  ASSERT_FALSE(early.All<ShowTurn>().empty());
  EXPECT_EQ(early.All<ShowTurn>().back().expect, Expect::Over);
  EXPECT_EQ(early.All<ShowTurn>().back().points, (std::array<int, 3>{}));
}

TEST(Game, ShowCardsAtEndTurnsBothHandsFaceUp) {
  Table t({}, 0, true);
  Game& g = *t.game;
  SeatTwoComputer seat2;
  auto dealOver = [&] { return g.CurrentPhase() == Phase::DealOver || g.CurrentPhase() == Phase::GameOver; };
  while (g.Running() && !dealOver()) PlayOut(t, seat2, 1);
  // Skip voided deals: they end in phase 30 with no tricks.
  while (g.Running() && g.Deal().maker == 0) {
    g.OnButton7();
    while (g.Running() && !dealOver()) PlayOut(t, seat2, 1);
  }
  t.Take();
  EXPECT_EQ(g.Deal().hands[1].count, 5);
  EXPECT_EQ(g.Deal().hands[2].count, 5);
  const auto hands = t.All<ShowHand>();
  ASSERT_GE(hands.size(), 2u);
  EXPECT_TRUE(hands[hands.size() - 2].faceUp && hands.back().faceUp);
}

// Seat 1's steps are checked before they touch the deal: a LAN peer or the
// relay may send anything.
TEST(Game, SeatOneStepsThatDoNotFitAreRefused) {
  // Seat 1 speaks first and names Diamonds; it holds the ace of Spades and
  // must follow a spade lead with it.
  Table t({MakePack("AS 9C TC 9D QD", "AH KH 9H QS AD", "JH")});
  Game& g = *t.game;
  struct Case {
    const char* what;
    Move move;
  };
  auto refuses = [&](std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      const DealState before = g.Deal();
      const Phase phase = g.CurrentPhase();
      EXPECT_FALSE(g.SeatOne(c.move)) << c.what << " in " << phase;
      EXPECT_EQ(g.CurrentPhase(), phase) << c.what;
      EXPECT_EQ(g.Deal().hands[1].cards, before.hands[1].cards) << c.what;
    }
  };
  auto place1 = [&](const char* card) {
    for (int i = 1; i <= 6; ++i)
      if (g.Deal().hands[1].cards[i] == C(card)) return i;
    return 0;
  };
  refuses({{"a pass before To Begin", {MoveKind::Pass}}, {"an order before To Begin", {MoveKind::OrderUp}}});
  g.OnButton7();
  refuses({{"a card in bidding", {MoveKind::Play, 1}},
           {"a suit named in the first round", {MoveKind::NameTrump, 0, kSpades}},
           {"a confirmation this copy gives", {MoveKind::TakeUp}},
           {"a discard without the turned card", {MoveKind::Discard, 1}}});
  ASSERT_TRUE(g.SeatOne({MoveKind::Pass}));
  g.OnButton8();  // player 2 passes: second round, seat 1 first
  refuses({{"the turned suit named", {MoveKind::NameTrump, 0, kHearts}},
           {"no suit named", {MoveKind::NameTrump, 0, kNoSuit}},
           {"an order in the second round", {MoveKind::OrderUp}}});
  ASSERT_TRUE(g.SeatOne({MoveKind::NameTrump, 0, kDiamonds}));
  g.OnButton7();  // To Begin of Round: seat 1 spoke first and leads
  ASSERT_EQ(g.SeatOneToAct(), SeatOneTurn::Play);
  refuses({{"place 0", {MoveKind::Play, 0}}, {"place 7", {MoveKind::Play, 7}}, {"an empty place", {MoveKind::Play, 6}}});
  ASSERT_TRUE(g.SeatOne({MoveKind::Play, place1("9C")}));
  refuses({{"a card after its turn", {MoveKind::Play, 1}}});
  g.OnHandClick(MouseButton::Left, t.Place2("AD"));  // player 2 trumps it
  g.OnButton7();                                     // and leads
  g.OnHandClick(MouseButton::Left, t.Place2("QS"));
  refuses({{"a club on a spade lead", {MoveKind::Play, place1("TC")}}});
  EXPECT_TRUE(g.SeatOne({MoveKind::Play, place1("AS")}));
}

// The confirmations come from the other copy where this one does not lead.
TEST(Game, ConfirmationsArriveFromTheLeadingCopy) {
  Table t({MakePack(kWeak1, "AH KH 9H AS KS", "JH")}, 0, false, /*leads=*/false);
  Game& g = *t.game;
  g.OnButton7();  // "To Begin" is the leading copy's: nothing happens
  EXPECT_FALSE(g.State().dealBegun);
  // A second-round pass cannot open the bidding, and leaves the deal unbegun.
  EXPECT_FALSE(g.SeatOne({MoveKind::Pass, 2}));
  EXPECT_FALSE(g.State().dealBegun);
  ASSERT_TRUE(g.SeatOne({MoveKind::Pass, 1}));  // the peer speaks first and passes
  EXPECT_TRUE(g.State().dealBegun);
  g.OnButton7();  // To Play
  t.Take();
  EXPECT_EQ(g.Buttons().caption7, Caption::Ok);
  EXPECT_FALSE(g.Buttons().enabled7);  // "Ok" is the leading copy's
  g.OnButton7();
  EXPECT_FALSE(g.Deal().pickedUp);
  ASSERT_TRUE(g.SeatOne({MoveKind::TakeUp}));
  EXPECT_EQ(g.CurrentPhase(), Phase::Discard);
  EXPECT_FALSE(g.SeatOne({MoveKind::TakeUp}));  // only once
  g.OnHandClick(MouseButton::Left, t.Place2("9H"));
  EXPECT_FALSE(g.Buttons().enabled7);
  EXPECT_FALSE(g.SeatOne({MoveKind::Collect}));  // not yet
  ASSERT_TRUE(g.SeatOne({MoveKind::StartPlay}));
  EXPECT_EQ(g.CurrentPhase(), Phase::Play1);
}

// The moves a game reports for seat 1, replayed by a scripted source that
// gives them as a LAN peer would, produce the same table.
class ScriptedSeatOne : public InputSource {
 public:
  explicit ScriptedSeatOne(std::deque<Move> moves) : moves_(std::move(moves)) {}
  void PhaseStep(Game& game) override {
    if (game.SeatOneToAct() == SeatOneTurn::None || moves_.empty()) return;
    accepted_ = game.SeatOne(moves_.front()) && accepted_;
    moves_.pop_front();
  }
  bool AllAccepted() const { return accepted_ && moves_.empty(); }

 private:
  std::deque<Move> moves_;
  bool accepted_ = true;
};

EffectList PlayWholeGame(InputSource& seat1, std::uint64_t seed) {
  GameSetup setup;
  setup.seed = seed;
  Game game(setup);
  SeatTwoComputer seat2;
  EffectList all;
  game.NewGame();
  for (int steps = 0; game.Running() && steps < 5000; ++steps) {
    if (game.SeatOneToAct() != SeatOneTurn::None)
      seat1.PhaseStep(game);
    else
      seat2.PhaseStep(game);
    for (Effect& e : game.TakeEffects()) all.push_back(std::move(e));
  }
  return all;
}

std::string Describe(const Effect& e) {
  return std::visit(
      [](const auto& v) {
        using E = std::decay_t<decltype(v)>;
        std::string out = "-";
        if constexpr (std::is_same_v<E, ShowHand>) out = "hand " + std::to_string(v.player) + " " + test::Text(v.hand);
        if constexpr (std::is_same_v<E, ShowTrick>)
          out = "trick " + CardText(v.tableCards[1]) + " " + CardText(v.tableCards[2]);
        if constexpr (std::is_same_v<E, PlayCue>) out = "cue " + v.name;
        if constexpr (std::is_same_v<E, Moved>)
          out = "move " + std::to_string(v.player) + " " + std::to_string(static_cast<int>(v.move.kind)) + " " +
                std::to_string(v.move.place) + " " + std::string(1, v.move.suit);
        if constexpr (std::is_same_v<E, ShowScores>)
          out = "scores " + std::to_string(v.scores[1]) + ":" + std::to_string(v.scores[2]);
        if constexpr (std::is_same_v<E, SetButtons>)
          out = "buttons " + std::to_string(static_cast<int>(v.caption7)) + std::to_string(v.enabled7);
        if constexpr (std::is_same_v<E, ShowTurn>) out = "turn " + std::to_string(v.player);
        return out;
      },
      e);
}

TEST(Game, ScriptedSeatOneGivesTheSameTableAsTheComputer) {
  for (std::uint64_t seed : {3u, 11u}) {
    ComputerSeatOne computer;
    const EffectList played = PlayWholeGame(computer, seed);
    std::deque<Move> script;
    for (const Effect& e : played)
      if (const Moved* m = std::get_if<Moved>(&e); m && m->player == 1) script.push_back(m->move);
    ASSERT_GT(script.size(), 10u);

    ScriptedSeatOne peer(script);
    const EffectList replayed = PlayWholeGame(peer, seed);
    EXPECT_TRUE(peer.AllAccepted());
    ASSERT_EQ(replayed.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
      ASSERT_EQ(played[i].index(), replayed[i].index()) << "effect " << i;
      ASSERT_EQ(Describe(played[i]), Describe(replayed[i])) << "effect " << i;
    }
  }
}

}  // namespace
}  // namespace quarlo

namespace quarlo {
namespace {

// The person here's steps given as moves take the same game as the clicks
// that made them: every step of a game played by clicks, replayed on a
// second Game with the same packs, is taken and ends in the same score.
TEST(Game, SeatTwoStepsReplayAGamePlayedByClicks) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    GameSetup setup;
    setup.seed = seed;
    Game played(setup), replayed(setup);
    ComputerSeatOne one;
    SeatTwoComputer two;
    played.NewGame();
    replayed.NewGame();
    std::vector<Moved> steps;
    for (int i = 0; i < 5000 && played.CurrentPhase() != Phase::GameOver; ++i) {
      one.PhaseStep(played);
      two.PhaseStep(played);
      for (const Effect& e : played.TakeEffects())
        if (const Moved* m = std::get_if<Moved>(&e)) {
          steps.push_back(*m);
          // A next deal carries the pack this copy then deals.
          if (m->move.kind == MoveKind::NextDeal) {
            ASSERT_TRUE(m->deal);
            EXPECT_EQ(m->deal->cards, played.Deal().pack.cards);
          }
        }
    }
    ASSERT_EQ(played.CurrentPhase(), Phase::GameOver);
    for (const Moved& m : steps) ASSERT_TRUE(TakeStep(replayed, m.player, m.move)) << "player " << m.player;
    EXPECT_EQ(replayed.CurrentPhase(), Phase::GameOver);
    EXPECT_EQ(replayed.State().scores, played.State().scores);
    EXPECT_EQ(replayed.State().dealNumber, played.State().dealNumber);
    // And nothing more: the game is over.
    EXPECT_FALSE(replayed.SeatTwo({MoveKind::Play, 1}));
    EXPECT_FALSE(replayed.SeatTwo({MoveKind::NextDeal}));
  }
}

}  // namespace
}  // namespace quarlo
