/*
 * Drives one two-player game at one copy of the table: inputs from the person here (buttons, hand
 * clicks, the trump dialog) and steps from seat 1 (computer, LAN peer or tournament relay) are
 * checked against the current phase, applied through the deal and game rules, and turned into an
 * EffectList that the table collects with TakeEffects. Each accepted step runs a Do* method that
 * first emits a Moved (so a link can forward it), then changes deal_ and game_, then emits drawing
 * effects, cues and buttons. Confirmations (take up, start play, collect, next deal) come only
 * from the leading copy, so the other copy accepts them only from seat 1. buttons_ holds the last
 * buttons emitted, and Expecting reads it to tell who owes the next step. Most public entry points
 * end by emitting the turn.
 */
#include "engine/game.h"

#include <algorithm>

#include "engine/cues.h"
#include "engine/durations.h"
#include "engine/hand_search.h"

namespace quarlo {

Game::Game(const GameSetup& setup)
    : rng_(setup.seed ? Rng(*setup.seed) : Rng::FromClock()),
      packSource_(setup.packSource ? setup.packSource : [](Rng& rng) { return Shuffle(rng); }),
      seats_(setup.seats),
      showCardsAtEnd_(setup.showCardsAtEnd),
      leads_(setup.leads),
      record_(setup.recordEffects),
      gamesPlayed_(setup.gamesPlayed) {
  game_.cycleTotal = setup.cycleTotal;
  // Indexed by player, so slot 0 stays unused.
  names_ = {"", setup.opponentName, setup.playerName};
}

EffectList Game::TakeEffects() {
  // Swapping hands over every queued effect and leaves effects_ empty for the next input.
  EffectList out;
  out.swap(effects_);
  return out;
}

void Game::NewGame() {
  // Numbers the game after the games this object already knows of, so a record continued via
  // gamesPlayed_ goes on counting.
  game_.gameNumber = gamesPlayed_ + 1;
  running_ = true;
  StartNewDeal(false, NextPack());
  EmitTurn();
}

bool Game::DealFromLeader(const Pack& pack) {
  // At a tournament table the relay deals to both seats, the leading one too.
  if (leads_ && !AtTournament(seats_)) return false;
  // first: no game has started yet; next: the previous deal is scored and waits for the next one.
  // A pack arriving at any other moment is refused.
  const bool first = !running_ && game_.dealNumber == 0;
  const bool next = running_ && game_.phase == Phase::DealOver;
  if (!first && !next) return false;
  // Stored so the following NextPack deals exactly this pack instead of drawing one.
  leaderPack_ = pack;
  if (first) {
    NewGame();
  } else {
    DoNextDeal(1);
    EmitTurn();
  }
  return true;
}

Pack Game::NextPack() {
  // A pack from the leader is used once and then dropped, so the deal after it falls back to
  // packSource_ unless another pack arrives.
  Pack pack = leaderPack_ ? *leaderPack_ : packSource_(rng_);
  leaderPack_.reset();
  return pack;
}

void Game::StartNewDeal(bool continuing, const Pack& pack) {
  StartDeal(deal_, game_, continuing, pack, seats_);
  // Before any card is played, the trick is drawn with its slots owned from the deal's first
  // leader.
  trickShownLeader_ = deal_.trickLeader;
  handsFaceUpAtEnd_ = false;
  EmitTable();
  // Where this copy does not lead, the deal begins with the leader's step.
  // At a tournament table whoever speaks first begins, so nobody's move
  // clock runs while the other one is to press a button.
  const bool begins = AtTournament(seats_) ? game_.phase == Phase::Bid1Player2 : leads_;
  EmitButtons(Caption::ToBegin, begins, Caption::ExitToMenu, false);
  EmitCue("WTasoKo");
}

bool Game::EndByServer(Phase phase) {
  // Refused once the game is summed or not running, so a late end from the server cannot overwrite
  // a finished result.
  if (!running_ || game_.summed) return false;
  game_.gameOver = true;
  game_.phase = phase;
  // Keeps button 7's caption but disables it, and enables leaving to the menu.
  EmitButtons(buttons_.caption7, false, Caption::ExitToMenu, true);
  EmitTurn();
  return true;
}

// ---- the person here ----

void Game::OnButton7() {
  // Reading buttons_ makes a click on a disabled button do nothing, even if the table sends it.
  if (!running_ || !buttons_.enabled7) return;
  if (!game_.dealBegun) {
    DoBegin(2);
    EmitTurn();
    return;
  }
  switch (game_.phase) {
    case Phase::Bid1Player2: DoAcceptTurnedSuit(2); break;
    case Phase::PickUp:
      // pickedUp guards against a second take-up, which would pull another card from the pack.
      if (leads_ && !deal_.pickedUp) DoTakeUp(2);
      break;
    case Phase::TrumpFixed:
      if (leads_) DoStartPlay(2);
      break;
    case Phase::TrickDone:
      if (leads_) DoCollectTrick(2);
      break;
    case Phase::DealOver:
      if (leads_ && AtTournament(seats_)) {
        // The relay deals the next hands to both seats; until they come the
        // request is not repeated.
        EmitMove(2, {MoveKind::NextDeal});
        EmitButtons(Caption::NextRound, false, Caption::ExitToMenu, false);
      } else if (leads_) {
        DoNextDeal(2);
      }
      break;
    case Phase::GameOver:
      // A second press after the sum-up does nothing.
      if (!game_.summed) DoSumUp();
      break;
    default: break;
  }
  EmitTurn();
}

void Game::OnButton8() {
  if (!running_ || !buttons_.enabled8) return;
  // Button 8 passes only while the person here bids in the first round; at game over it hands the
  // game on.
  if (game_.dealBegun && game_.phase == Phase::Bid1Player2)
    DoPassFirstRound(2);
  else if (game_.gameOver)
    DoFinishGame();
  EmitTurn();
}

void Game::OnHandClick(MouseButton button, int place) {
  if (!running_ || place < 1 || place > kHandPlaces) return;
  const Hand& hand = deal_.hands[2];
  if (hand.cards[place].Empty()) return;
  // A right click only has the card spoken, in any phase and whether or not the card is playable.
  if (button == MouseButton::Right) {
    Emit(SayCard{hand.cards[place]});
    return;
  }
  if (game_.phase == Phase::Discard) {
    DoDiscard(2, place);
  } else if (game_.phase == Phase::Play2) {
    EmitNames();
    // Player names are redrawn first; an unplayable card only sounds a cue and returns before the
    // turn is emitted.
    if (!PlayablePlace(2, place)) {
      EmitCue("WWrongs");
      return;
    }
    DoPlayCard(2, place);
  }
  EmitTurn();
}

void Game::OnTrumpChosen(Suit suit) {
  if (!running_ || game_.phase != Phase::Bid2Player2) return;
  if (suit == kNoSuit)
    DoPassSecondRound(2);
  else if (IsRealSuit(suit) && suit != deal_.pack.cards[24].suit)
    DoNameTrump(2, suit);
  EmitTurn();
}

void Game::SetPlayerName(const std::string& name) {
  names_[2] = name;
  EmitName(2);
}

// ---- seat 1 ----

bool Game::SeatOne(const Move& move) {
  const bool firstWord = move.kind == MoveKind::OrderUp || move.kind == MoveKind::Pass;
  // Only a first-round word while seat 1 is to bid, before the deal is begun and at a copy that
  // does not lead (or any tournament copy), can begin the deal.
  const bool begins = (!leads_ || AtTournament(seats_)) && running_ && !game_.dealBegun && firstWord &&
                      game_.phase == Phase::Bid1Player1;
  // The leading copy speaks first: its first bid begins the deal here, but
  // only a bid that is taken.
  if (begins) game_.dealBegun = true;
  const bool taken = TakeSeatOneStep(move);
  // dealBegun is set only for the check inside TakeSeatOneStep; a refused bid leaves the deal
  // unbegun as before.
  if (begins && !taken) game_.dealBegun = false;
  return taken;
}

bool Game::TakeSeatOneStep(const Move& move) {
  const SeatOneTurn turn = SeatOneToAct();
  // Confirmations from seat 1 are taken only at the copy that does not lead, and only once the
  // deal has begun.
  const bool confirming = running_ && game_.dealBegun && !leads_;
  bool done = true;
  switch (move.kind) {
    case MoveKind::Begin:
      if (leads_ || !running_ || game_.dealBegun || game_.phase != Phase::Bid1Player2) return false;
      DoBegin(1);
      break;
    case MoveKind::OrderUp:
      if (turn != SeatOneTurn::FirstRound) return false;
      DoAcceptTurnedSuit(1);
      break;
    case MoveKind::Pass:
      // place 1 or 2 pins the pass to a round and is refused in the other one; place 0 passes in
      // whichever round seat 1 is bidding.
      if ((move.place == 1 && turn != SeatOneTurn::FirstRound) || (move.place == 2 && turn != SeatOneTurn::SecondRound))
        return false;
      if (turn == SeatOneTurn::FirstRound)
        DoPassFirstRound(1);
      else if (turn == SeatOneTurn::SecondRound)
        DoPassSecondRound(1);
      else
        return false;
      break;
    case MoveKind::NameTrump:
      // Card 24 of the pack is the turned card, whose suit cannot be named in the second round.
      if (turn != SeatOneTurn::SecondRound || !IsRealSuit(move.suit) || move.suit == deal_.pack.cards[24].suit)
        return false;
      DoNameTrump(1, move.suit);
      break;
    case MoveKind::Discard:
      if (turn != SeatOneTurn::Discard || move.place < 1 || move.place > kHandPlaces ||
          deal_.hands[1].cards[move.place].Empty())
        return false;
      DoDiscard(1, move.place);
      break;
    case MoveKind::Play:
      if (turn != SeatOneTurn::Play || !PlayablePlace(1, move.place)) return false;
      DoPlayCard(1, move.place);
      break;
    case MoveKind::TakeUp:
      if (!confirming || game_.phase != Phase::PickUp || deal_.pickedUp) return false;
      DoTakeUp(1);
      break;
    case MoveKind::StartPlay:
      if (!confirming || game_.phase != Phase::TrumpFixed) return false;
      DoStartPlay(1);
      break;
    case MoveKind::Collect:
      if (!confirming || game_.phase != Phase::TrickDone) return false;
      DoCollectTrick(1);
      break;
    case MoveKind::NextDeal:
      if (!confirming || game_.phase != Phase::DealOver) return false;
      DoNextDeal(1);
      break;
    // Any other kind is refused without emitting the turn.
    default: done = false; break;
  }
  if (done) EmitTurn();
  return done;
}

bool TakeStep(Game& game, int player, const Move& move) {
  // Any player number other than 1 goes to seat 2.
  return player == 1 ? game.SeatOne(move) : game.SeatTwo(move);
}

bool Game::SeatTwo(const Move& move) {
  // A first-round bid opens the deal where the person here speaks first and
  // this copy's "To Begin" is enabled: the button's step, then the bid's.
  const bool firstWord = move.kind == MoveKind::OrderUp || (move.kind == MoveKind::Pass && move.place != 2);
  if (running_ && !game_.dealBegun && firstWord && game_.phase == Phase::Bid1Player2 &&
      (AtTournament(seats_) || leads_))
    DoBegin(2);
  return TakeSeatTwoStep(move);
}

bool Game::TakeSeatTwoStep(const Move& move) {
  // Before the deal begins, only an explicit Begin is taken, and only at the leading copy outside
  // a tournament.
  if (!running_ || !game_.dealBegun) {
    if (move.kind != MoveKind::Begin || !running_ || game_.dealBegun || !leads_ || AtTournament(seats_)) return false;
    DoBegin(2);
    EmitTurn();
    return true;
  }
  const Phase phase = game_.phase;
  switch (move.kind) {
    case MoveKind::OrderUp:
      if (phase != Phase::Bid1Player2) return false;
      DoAcceptTurnedSuit(2);
      break;
    case MoveKind::Pass:
      if (phase == Phase::Bid1Player2 && move.place != 2)
        DoPassFirstRound(2);
      else if (phase == Phase::Bid2Player2 && move.place != 1)
        DoPassSecondRound(2);
      else
        return false;
      break;
    case MoveKind::NameTrump:
      if (phase != Phase::Bid2Player2 || !IsRealSuit(move.suit) || move.suit == deal_.pack.cards[24].suit) return false;
      DoNameTrump(2, move.suit);
      break;
    case MoveKind::Discard:
      if (phase != Phase::Discard || move.place < 1 || move.place > kHandPlaces ||
          deal_.hands[2].cards[move.place].Empty())
        return false;
      DoDiscard(2, move.place);
      break;
    case MoveKind::Play:
      if (phase != Phase::Play2 || !PlayablePlace(2, move.place)) return false;
      DoPlayCard(2, move.place);
      break;
    case MoveKind::TakeUp:
      if (!leads_ || phase != Phase::PickUp || deal_.pickedUp) return false;
      DoTakeUp(2);
      break;
    case MoveKind::StartPlay:
      if (!leads_ || phase != Phase::TrumpFixed) return false;
      DoStartPlay(2);
      break;
    case MoveKind::Collect:
      if (!leads_ || phase != Phase::TrickDone) return false;
      DoCollectTrick(2);
      break;
    case MoveKind::NextDeal:
      // At a tournament table the relay deals the next hands.
      if (!leads_ || AtTournament(seats_) || phase != Phase::DealOver) return false;
      DoNextDeal(2);
      break;
    default: return false;
  }
  EmitTurn();
  return true;
}

// A card the player may play now: a real card that follows suit when it must.
bool Game::PlayablePlace(int player, int place) const {
  if (place < 1 || place > kHandPlaces) return false;
  const Hand& hand = deal_.hands[static_cast<std::size_t>(player)];
  if (hand.cards[place].Empty()) return false;
  // trickPosition 2 means a card has been led and this is the reply, so the led card in
  // tableCards[1] restricts the choice; a lead is free.
  if (deal_.trickPosition != 2) return true;
  return !IsIllegalFollow(hand, place, deal_.tableCards[1], deal_.trump);
}

// ---- steps ----

// "To Begin": who speaks first acts next, by the buttons or seat 1's source.
// Seat 1 hears of it only when it is to speak.
void Game::DoBegin(int by) {
  // Example: the person here presses "To Begin" while seat 1 is to bid first, so seat 1 is sent
  // the Begin and must now speak; if the person here bids first, no move goes out.
  if (by == 2 && game_.phase == Phase::Bid1Player1) EmitMove(2, {MoveKind::Begin});
  if (by == 1) EmitMove(1, {MoveKind::Begin});
  game_.dealBegun = true;
  const bool ours = game_.phase == Phase::Bid1Player2;
  // Both bid buttons are enabled only when the person here bids first.
  EmitButtons(Caption::ToPlay, ours, Caption::Pass, ours);
}

void Game::DoAcceptTurnedSuit(int player) {
  EmitMove(player, {MoveKind::OrderUp});
  AcceptTurnedSuit(deal_, game_, player);
  Emit(ShowSpeech{player, SpeechText::ToPlay, 'b', {}});
  EmitCue("WDing_1");
  EmitScores();
  EmitCounter();
  // The Ok that leads to the take-up is enabled only at the leading copy.
  EmitButtons(Caption::Ok, leads_, Caption::Pass, false);
}

void Game::DoPassFirstRound(int player) {
  EmitMove(player, {MoveKind::Pass, 1});
  PassFirstRound(deal_, game_, player);
  Emit(ShowSpeech{player, SpeechText::Pass, 'g', {}});
  EmitCue("WDiPass");
  AfterBidPhase();
}

void Game::DoPassSecondRound(int player) {
  EmitMove(player, {MoveKind::Pass, 2});
  PassSecondRound(deal_, game_, player);
  Emit(ShowSpeech{player, SpeechText::Pass, 'o', {}});
  EmitCue("WDiPass");
  AfterBidPhase();
}

// Buttons (and the suit dialog) for the bidding phase just entered.
void Game::AfterBidPhase() {
  switch (game_.phase) {
    case Phase::Bid1Player2: EmitButtons(Caption::ToPlay, true, Caption::Pass, true); break;
    case Phase::Bid2Player2:
      EmitButtons(Caption::ToPlay, false, Caption::Pass, false);
      Emit(OpenTrumpDialog{deal_.pack.cards[24].suit});
      break;
    // Both players passed twice: the deal is over without a maker, and button 8 stays captioned
    // Pass.
    case Phase::DealOver: OfferNextRound(Caption::Pass); break;
    default: EmitButtons(Caption::ToPlay, false, Caption::Pass, false); break;
  }
}

void Game::DoNameTrump(int player, Suit suit) {
  EmitMove(player, {MoveKind::NameTrump, 0, suit});
  NameTrump(deal_, game_, player, suit);
  Emit(ShowSpeech{player, SpeechText::ToPlay, 'b', {}});
  EmitCue("WDing_1");
  EmitScores();
  EmitCounter();
  // Both hands are redrawn after trump is named.
  EmitHand(1);
  EmitHand(2);
  EmitButtons(Caption::ToBeginOfRound, leads_, Caption::Pass, false);
}

// The dealer takes the turned card. Player 2 then discards by a click; seat 1
// owes its discard through SeatOne().
void Game::DoTakeUp(int by) {
  EmitMove(by, {MoveKind::TakeUp});
  const int dealer = deal_.dealer;
  EmitButtons(Caption::Ok, false, Caption::Pass, false);
  // Read before PickUpTurnedCard, which takes the card out of the pack.
  const CardCode turned = deal_.pack.cards[24];
  const int place = PickUpTurnedCard(deal_, dealer);
  EmitPack();
  Emit(FlyCard{turned, Spot::Pack, 0, 0, Spot::Hand, dealer, place, true});
  EmitHand(dealer);
  EmitCue("WHodsDo");
  Emit(Pause{kPickUpPauseMs});
  // Only player 2 is put into Discard here; when seat 1 dealt, the phase stays PickUp with
  // pickedUp set, which Expecting reads as seat 1 owing its discard.
  if (dealer == 2) game_.phase = Phase::Discard;
}

void Game::DoDiscard(int player, int place) {
  EmitMove(player, {MoveKind::Discard, place});
  // Taken before Discard empties that place, so the flight shows the right card.
  const CardCode card = deal_.hands[player].cards[place];
  Discard(deal_, game_, player, place);
  EmitHand(player);
  Emit(FlyCard{card, Spot::Hand, player, place, Spot::Pack, 0, 0, false});
  EmitPack();
  EmitCue("WHodsDo");
  EmitButtons(Caption::ToBeginOfRound, leads_, Caption::Pass, false);
}

void Game::DoStartPlay(int by) {
  EmitMove(by, {MoveKind::StartPlay});
  BeginPlay(deal_, game_);
  trickShownLeader_ = deal_.trickLeader;
  EmitButtons(Caption::Ok, false, Caption::ExitToMenu, false);
  EmitTrick();
}

void Game::DoPlayCard(int player, int place) {
  EmitMove(player, {MoveKind::Play, place});
  const CardCode card = deal_.hands[player].cards[place];
  // trickPosition 1 means this card leads the trick, so the drawn slots are owned from this
  // player.
  if (deal_.trickPosition == 1) trickShownLeader_ = player;
  PlayCard(deal_, game_, player, place);
  EmitHand(player);
  Emit(FlyCard{card, Spot::Hand, player, place, Spot::Trick, player, 0, true});
  EmitTrick();
  EmitCue("WHodsDo");
  if (game_.phase == Phase::TrickDone) {
    EmitScores();
    // At a linked table the finished trick is held before its Ok comes on, so the other copy sees
    // it too.
    if (seats_ != DealSeats::Local) Emit(Pause{kTrickShownMs});
    EmitButtons(Caption::Ok, leads_, Caption::ExitToMenu, false);
  }
}

void Game::DoCollectTrick(int by) {
  // The index where the Collect step's Moved lands, so its lastDealPoints can be filled in once
  // CollectTrick has scored.
  const std::size_t collect = effects_.size();
  EmitMove(by, {MoveKind::Collect});
  // Read before CollectTrick, by which point trickLeader already names the trick's winner, who
  // receives both cards.
  const int winner = deal_.trickLeader;
  EmitNames();
  if (record_) {
    const int leader = trickShownLeader_;
    // trickShownLeader_ still names who led this trick: slot 1 belongs to the leader, slot 2 to
    // the other player.
    const std::array<int, 3> owner{0, leader, Other(leader)};
    for (int k = 1; k <= 2; ++k) {
      Emit(FlyCard{deal_.tableCards[k], Spot::Trick, owner[k], 0, Spot::Hand, winner, 0, true});
      Emit(Pause{kCollectPauseMs});
    }
  }
  const bool scored = CollectTrick(deal_, game_, showCardsAtEnd_);
  // Set only when this collect scored the deal that ended the game.
  if (record_ && scored && game_.phase == Phase::GameOver) std::get<Moved>(effects_[collect]).lastDealPoints = game_.scores;
  trickShownLeader_ = deal_.trickLeader;
  EmitTrick();
  EmitButtons(Caption::Ok, false, Caption::ExitToMenu, false);
  if (scored) DoScoreShown();
}

void Game::DoNextDeal(int by) {
  const Pack pack = NextPack();
  // The pack travels with the step so the other copy deals the same cards.
  Emit(Moved{by, {MoveKind::NextDeal}, pack});
  StartNewDeal(true, pack);
}

void Game::DoScoreShown() {
  // Hands are turned face up at the deal's end only when the setup asks, and stay so until the
  // next deal resets the flag.
  if (showCardsAtEnd_) {
    handsFaceUpAtEnd_ = true;
    EmitHand(1);
    EmitHand(2);
  }
  EmitScores();
  EmitCue(deal_.dealWinner == 2 ? "WKoGutX" : "WKoBadX");
  // With the game not yet over the next deal is offered; otherwise the game has ended and only the
  // sum-up is offered.
  if (game_.phase == Phase::DealOver)
    OfferNextRound(Caption::ExitToMenu);
  else
    EmitButtons(Caption::ToSumUp, true, Caption::ExitToMenu, false);
}

void Game::OfferNextRound(Caption caption8) {
  if (leads_ && AtTournament(seats_)) {
    // Seat 1 deals the next round for both: the button waits a second so
    // that the other seat sees the scored deal before its hands change.
    EmitButtons(Caption::NextRound, false, caption8, false);
    Emit(Pause{kNextRoundPauseMs});
  }
  EmitButtons(Caption::NextRound, leads_, caption8, false);
}

void Game::DoSumUp() {
  // Kept before SumUpGame turns the scores into the summed result, so the played-out points can
  // still be reported.
  finalPoints_ = game_.scores;
  SumUpGame(game_);
  EmitScores();
  EmitCue(game_.scores[2] > 0 ? "WKoGood" : "WKoBads");
  EmitButtons(Caption::ToSumUp, false, Caption::ExitToMenu, true);
}

void Game::DoFinishGame() {
  const int result = game_.scores[2];
  // Example: game 40 with a cycle of 20 completes its cycle, and the running total starts again
  // from 0 for game 41.
  const FinishedGame finished{result, game_.cycleTotal + result, game_.gameNumber,
                              game_.gameNumber % kCycleLength == 0};
  // Handed on as an effect: the records are written once the table has
  // shown everything before it, never from inside this step.
  Emit(GameFinished{finished});
  // No result cue at the end of a cycle.
  if (!finished.cycleComplete) EmitCue(result > 0 ? "WKoGood" : "WKoBads");
  // The next game on this object continues the player's record.
  gamesPlayed_ = game_.gameNumber;
  game_.cycleTotal = finished.cycleComplete ? 0 : finished.cycleTotalAfterGame;
  running_ = false;
  EmitButtons(Caption::ToBegin, false, Caption::ExitToMenu, false);
  Emit(ReturnToMenu{result});
}

// ---- effects ----

void Game::EmitTable() {
  EmitCounter();
  EmitHand(1);
  EmitHand(2);
  EmitPack();
  EmitTrick();
  EmitNames();
  EmitScores();
}

void Game::ShowPosition() {
  EmitTable();
  // The stored buttons are sent again as they are, with no state change.
  if (record_) Emit(buttons_);
  if (running_ && game_.dealBegun && game_.phase == Phase::Bid2Player2) Emit(OpenTrumpDialog{deal_.pack.cards[24].suit});
  // Player -1 matches no real turn, so the turn that follows is always emitted even if unchanged.
  turnShown_ = ShowTurn{};
  turnShown_.player = -1;  // whatever the turn is, it is drawn afresh
  EmitTurn();
}

void Game::EmitMove(int player, Move move) { Emit(Moved{player, move}); }

void Game::EmitButtons(Caption c7, bool e7, Caption c8, bool e8) {
  // Stored even when effects are not recorded, since the button guards and Expecting read
  // buttons_.
  buttons_ = {c7, e7, c8, e8};
  Emit(buttons_);
}

void Game::EmitHand(int player) {
  // Seat 1's hand is face down except when the deal's end reveal is on.
  if (record_) Emit(ShowHand{player, deal_.hands[player], player == 2 || handsFaceUpAtEnd_});
}

void Game::EmitPack() {
  // Example: with nextPackIndex 13 the pack shows 12 cards; the turned card is drawn until picked
  // up.
  if (record_) Emit(ShowPack{25 - deal_.nextPackIndex, deal_.pack.cards[24], !deal_.pickedUp});
}

void Game::EmitTrick() {
  if (record_) Emit(ShowTrick{deal_.tableCards, trickShownLeader_});
}

void Game::EmitName(int player) {
  if (record_) Emit(ShowSpeech{player, SpeechText::Name, 'y', names_[static_cast<std::size_t>(player)]});
}

void Game::EmitNames() {
  EmitName(1);
  EmitName(2);
}

void Game::EmitScores() {
  if (record_)
    Emit(ShowScores{game_.scores, game_.gains, deal_.tricks, deal_.maker, game_.summed, deal_.dealer});
}

void Game::EmitCounter() {
  if (record_)
    Emit(ShowCounter{game_.dealNumber, game_.gameNumber, deal_.maker ? deal_.trump : kNoSuit,
                     AtTournament(seats_) ? 1 : 20});
}

void Game::EmitCue(const char* name) {
  if (!record_) return;
  const CueInfo* cue = FindCue(name);
  // A name missing from the cue list plays without holding the timeline.
  Emit(PlayCue{name, cue && cue->waits});
}

void Game::EmitTurnShown() {
  // Works out whose turn it is and which hand places may be picked, then emits it only when it
  // differs from the last turn shown, so repeated calls add nothing.
  if (!running_) return;  // the game has been handed on: nothing waits
  ShowTurn turn;
  if (running_ && game_.dealBegun) {
    switch (game_.phase) {
      case Phase::Bid1Player1:
      case Phase::Bid2Player1:
      case Phase::Play1: turn.player = 1; break;
      case Phase::Bid1Player2:
      case Phase::Bid2Player2: turn.player = 2; break;
      case Phase::Discard:
        turn.player = 2;
        turn.choice = HandChoice::Discard;
        // Any card held may be discarded.
        for (int i = 1; i <= kHandPlaces; ++i) turn.allowed[i] = !deal_.hands[2].cards[i].Empty();
        break;
      case Phase::Play2:
        turn.player = 2;
        turn.choice = HandChoice::Play;
        for (int i = 1; i <= kHandPlaces; ++i) turn.allowed[i] = PlayablePlace(2, i);
        break;
      default: break;
    }
  }
  Expecting(turn);
  // An unchanged turn is not emitted again.
  if (turn == turnShown_) return;
  turnShown_ = turn;
  Emit(turn);
}

// What the game waits for and from whom. A step that the first button
// confirms is owed here when the button is enabled here, else by the other
// copy.
void Game::Expecting(ShowTurn& turn) const {
  auto confirm = [&turn, this](Caption caption) {
    turn.expect = Expect::Confirm;
    turn.confirm = caption;
    // The button's owner: if button 7 is enabled here the person here owes the press; otherwise
    // the other copy does.
    turn.owes = buttons_.enabled7 ? 2 : 1;
  };
  // Locally a game is over once its last deal is scored, before the summing.
  if (game_.gameOver || game_.phase == Phase::GameOver) {
    // A sum-up that is still pending and enabled is a confirmation; everything else at the end is
    // Over.
    if (game_.phase == Phase::GameOver && !game_.summed && buttons_.caption7 == Caption::ToSumUp && buttons_.enabled7) {
      confirm(Caption::ToSumUp);
    } else {
      turn.expect = Expect::Over;
      turn.owes = 2;
      // The points when the game was played out; an end by the server
      // before that has no score to tell.
      const std::array<int, 3> points = game_.summed ? finalPoints_ : game_.scores;
      // Example: with a target of 7, scores of 7:3 are reported; a server end at 4:2 reports none.
      if (std::max(points[1], points[2]) >= game_.targetScore) turn.points = points;
    }
    return;
  }
  if (!game_.dealBegun) {
    confirm(Caption::ToBegin);
    return;
  }
  switch (game_.phase) {
    case Phase::Bid1Player1:
    case Phase::Bid1Player2:
      turn.expect = Expect::Bid;
      turn.owes = game_.phase == Phase::Bid1Player1 ? 1 : 2;
      break;
    case Phase::Bid2Player1:
    case Phase::Bid2Player2:
      turn.expect = Expect::NameTrump;
      turn.owes = game_.phase == Phase::Bid2Player1 ? 1 : 2;
      break;
    case Phase::PickUp:
      if (deal_.pickedUp) {
        turn.expect = Expect::Discard;  // seat 1 dealt and owes its discard
        turn.owes = 1;
      } else {
        confirm(Caption::Ok);
      }
      break;
    case Phase::Discard:
      turn.expect = Expect::Discard;
      turn.owes = 2;
      break;
    case Phase::TrumpFixed: confirm(Caption::ToBeginOfRound); break;
    case Phase::Play1:
      turn.expect = Expect::Play;
      turn.owes = 1;
      break;
    case Phase::Play2: {
      // Following is owed when a card of the hand may not be played now.
      bool bound = false;
      // A held card that is not allowed means the led suit binds the choice.
      for (int i = 1; i <= kHandPlaces; ++i)
        if (!deal_.hands[2].cards[i].Empty() && !turn.allowed[i]) bound = true;
      turn.expect = bound ? Expect::FollowSuit : Expect::Play;
      turn.owes = 2;
      break;
    }
    case Phase::TrickDone: confirm(Caption::Ok); break;
    case Phase::DealOver:
      // After the leading tournament copy has asked for the next hands, its button is disabled and
      // the deal is owed by the relay.
      if (leads_ && AtTournament(seats_) && !buttons_.enabled7) {
        turn.expect = Expect::Server;
      } else {
        confirm(Caption::NextRound);
      }
      break;
    default: break;
  }
}

}  // namespace quarlo
