#include "table/game_table.h"

#include "ui/cursors.h"

#include <QKeyEvent>
#include <QRandomGenerator>
#include <cstdlib>

#include "records/settings.h"
#include "resources/words.h"
#include "ui/design_font.h"
#include "ui/screen_text.h"

namespace quarlo {
namespace {

// The computer in seat 1 at the player's level. Easy and Normal decide at
// once on the table's tick; Expert searches off the screen thread, and its
// step is taken on the first tick after the answer came, for the position
// it was asked about.
class LevelSeatOne : public InputSource {
 public:
  LevelSeatOne(const PlayerConfig& config, OffThreadChoice* choice)
      : computer_(std::make_shared<ComputerSeatOne>(config)), choice_(choice) {}

  void PhaseStep(Game& game) override {
    if (computer_->Player().Config().level != Level::Expert) return computer_->PhaseStep(game);
    if (game.SeatOneToAct() == SeatOneTurn::None) return;
    if (const std::optional<Move> move = choice_->AnswerFor(game)) {
      game.SeatOne(*move);
      return;
    }
    // The worker alone touches the computer while a job runs: one at a time.
    choice_->Ask(game, [computer = computer_](const Game& g) { return computer->Choose(g); });
  }

 private:
  std::shared_ptr<ComputerSeatOne> computer_;
  OffThreadChoice* choice_;
};

WordId LevelWord(Level level) {
  switch (level) {
    case Level::Easy: return WordId::LevelEasy;
    case Level::Expert: return WordId::LevelExpert;
    case Level::Normal: break;
  }
  return WordId::LevelNormal;
}

QString SuitSymbol(Suit suit) {
  switch (suit) {
    case kHearts: return QStringLiteral("\u2665");
    case kDiamonds: return QStringLiteral("\u2666");
    case kClubs: return QStringLiteral("\u2663");
    case kSpades: return QStringLiteral("\u2660");
    default: return {};
  }
}

}  // namespace

GameTable::GameTable(QWidget* parent) : QWidget(parent), pacing_(Pacing::FromEnvironment()) {
  view_ = new TableView(this);
  button7_ = new ThemedButton(this);
  button8_ = new ThemedButton(this);
  reviewButton_ = new ThemedButton(this);
  reviewButton_->hide();
  for (ThemedButton* b : {button7_, button8_, reviewButton_}) {
    b->SetScheme(ColorScheme::DRed);
    b->SetTextColor(0xFFFFFF);
    b->SetMouseColor(0x00FFFF);
    b->SetGrayDisabled(true);
    b->setFocusPolicy(Qt::NoFocus);  // the keyboard stays on the table
  }
  button7_->setToolTip("F7");
  button8_->setToolTip("F8");
  timeline_ = new Timeline(view_, &pacing_, this);
  view_->installEventFilter(this);
  setFocusProxy(view_);  // the table's keys are the view's

  connect(button7_, &QPushButton::clicked, this, [this] {
    Input([this](Game& g) {
      const bool beginning = !g.State().dealBegun;
      g.OnButton7();
      // "To Begin" hands the first word to seat 1 at once, not a tick later.
      if (beginning && seatOne_) seatOne_->PhaseStep(g);
    });
  });
  connect(button8_, &QPushButton::clicked, this, [this] { Input([](Game& g) { g.OnButton8(); }); });
  connect(view_, &TableView::HandClicked, this, [this](int player, Qt::MouseButton button, int place) {
    if (player != 2 || button != Qt::LeftButton) return;
    view_->SetFocusPlace(place);
    ClickCard(MouseButton::Left, view_->ShownCard(2, place));
  });
  // A card's name is said at once, as the table shows it, even while the
  // timeline plays: it changes nothing in the game.
  connect(view_, &TableView::CardToSay, this, [this](CardCode card) {
    if (GameRunning()) emit SayCardRequested(card);
  });
  connect(timeline_, &Timeline::Finished, this, &GameTable::Drain);
  connect(timeline_, &Timeline::ButtonsChanged, this, &GameTable::ShowButtons);
  connect(timeline_, &Timeline::CueRequested, this, &GameTable::CueRequested);
  connect(timeline_, &Timeline::SayCardRequested, this, &GameTable::SayCardRequested);
  connect(timeline_, &Timeline::TrumpDialogRequested, this, &GameTable::TrumpDialogRequested);
  connect(timeline_, &Timeline::GameToRecord, this, [this](FinishedGame game) {
    game.practice = practice_;
    emit GameToRecord(game);
  });
  connect(timeline_, &Timeline::MoveMade, this, &GameTable::MoveMade);
  connect(timeline_, &Timeline::ReturnToMenuRequested, this, [this](int result) {
    timer1_.stop();
    emit ReturnToMenuRequested(result);
  });

  seatChoice_ = new OffThreadChoice(this);
  hintChoice_ = new OffThreadChoice(this);
  // An answer wakes the tick, which a waiting table had stopped.
  connect(seatChoice_, &OffThreadChoice::Answered, this, [this] {
    if (game_ && seatOne_ && !timer1_.isActive()) timer1_.start();
  });
  connect(hintChoice_, &OffThreadChoice::Answered, this, &GameTable::ShowHint);
  hintAction_ = new QAction(this);
  hintAction_->setShortcut(Qt::Key_H);
  undoAction_ = new QAction(this);
  undoAction_->setShortcut(QKeySequence::Undo);
  reviewAction_ = new QAction(this);
  reviewAction_->setShortcut(Qt::Key_R);
  reviewAction_->setObjectName("Review");
  connect(reviewAction_, &QAction::triggered, this, &GameTable::Review);
  connect(reviewButton_, &QPushButton::clicked, this, &GameTable::Review);
  reviewButton_->setToolTip("R");
  for (QAction* a : {hintAction_, undoAction_, reviewAction_}) {
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
  }
  hintAction_->setObjectName("Hint");
  undoAction_->setObjectName("Undo");
  connect(hintAction_, &QAction::triggered, this, &GameTable::Hint);
  connect(undoAction_, &QAction::triggered, this, &GameTable::Undo);
  connect(this, &GameTable::InputTaken, this, &GameTable::EnableAssists);
  LabelAssists();
  EnableAssists();

  // The 20 ms game tick: the computer acts in its phases.
  timer1_.setInterval(20);
  connect(&timer1_, &QTimer::timeout, this, &GameTable::Tick);
  ShowButtons(buttons_);
}

GameTable::~GameTable() = default;

void GameTable::SetLook(const TableLook& look) {
  look_ = look;
  view_->SetLook(look);
  const double k = view_->CurrentScale().card;
  const int h = ScaledFontHeight(RoundEven(20 * k * (look.windowMode == 1 ? 1.0 : 0.9)), look.scaleDecor);
  for (ThemedButton* b : {button7_, button8_, reviewButton_}) {
    b->setFont(DesignFont(look.fontDecor, h, true));
    ApplyDesignCursor(b, CursorKind::Hand, look.ownCursor);
  }
  ShowButtons(buttons_);
  PlaceButtons();
  LabelAssists();
}

void GameTable::LabelAssists() {
  const LanguageIndex lang = ValidLanguage(look_.language);
  hintAction_->setText(Utf8(Word(WordId::Hint, lang)));
  undoAction_->setText(Utf8(Word(WordId::Undo, lang)));
  reviewAction_->setText(Utf8(Word(WordId::Review, lang)));
  reviewButton_->setText(reviewAction_->text());
  // A practice game says so beside the level from the first hint or undo on.
  QString level = assists_ ? Utf8(Word(LevelWord(level_), lang)) : QString();
  if (assists_ && practice_) level += QStringLiteral(" \u00B7 ") + Utf8(Word(WordId::Practice, lang));
  view_->SetOpponentLevel(level);
}

bool GameTable::MayUndo() const {
  if (!assists_ || !game_ || !game_->Running() || game_->State().gameOver || !dealStart_) return false;
  for (const DealStep& step : dealSteps_)
    if (step.player == 2 && IsDecision(step.move.kind)) return true;
  return false;
}

bool GameTable::MayReview() const {
  if (!assists_ || !game_ || !dealStart_ || dealSteps_.empty()) return false;
  const Phase phase = game_->CurrentPhase();
  return phase == Phase::DealOver || phase == Phase::GameOver;
}

void GameTable::Review() {
  if (MayReview()) emit ReviewRequested(*dealStart_, dealSteps_);
}

void GameTable::EnableAssists() {
  hintAction_->setEnabled(assists_ && game_ && TurnOf(*game_, 2) != SeatOneTurn::None);
  undoAction_->setEnabled(MayUndo());
  reviewAction_->setEnabled(MayReview());
  reviewButton_->setVisible(MayReview());
}

void GameTable::resizeEvent(QResizeEvent*) {
  view_->setGeometry(rect());
  PlaceButtons();
}

void GameTable::PlaceButtons() {
  const Scale& s = view_->CurrentScale();
  const Rect r7 = ActionButtonRect(s, 7), r8 = ActionButtonRect(s, 8);
  button7_->setGeometry(r7.left, r7.top, r7.width, r7.height);
  button8_->setGeometry(r8.left, r8.top, r8.width, r8.height);
  // The review stands over the first button while a deal's end is shown.
  reviewButton_->setGeometry(r7.left, r7.top - r7.height - r7.height / 3, r7.width, r7.height);
}

void GameTable::StartGame(const GameSetup& setup, std::unique_ptr<InputSource> seatOne) {
  assists_ = false;
  level_ = Level::Normal;
  Begin(setup, std::move(seatOne));
}

void GameTable::StartAgainstComputer(const GameSetup& setup, Level level) {
  assists_ = true;
  level_ = level;
  const std::uint64_t seed = QRandomGenerator::global()->generate64();
  Begin(setup, std::make_unique<LevelSeatOne>(AtLevel(level, seed), seatChoice_));
}

void GameTable::Begin(const GameSetup& setup, std::unique_ptr<InputSource> seatOne) {
  practice_ = false;
  seatChoice_->Forget();
  hintChoice_->Forget();
  dealStart_.reset();
  dealSteps_.clear();
  LabelAssists();
  timeline_->Stop();
  inputs_.clear();
  view_->ClearTable();
  GameSetup s = setup;
  // A game dealt from a given seed (a rated game, which the service
  // replays) keeps the packs of that seed.
  if (packSource_ && !s.seed) s.packSource = packSource_;
  if (const char* seed = std::getenv("QUARLO_SEED"); seed && !s.seed) s.seed = std::strtoull(seed, nullptr, 10);
  game_ = std::make_unique<Game>(s);
  seatOne_ = seatOne ? std::move(seatOne) : std::make_unique<ComputerSeatOne>();
  // At a tournament table the relay deals, to the leading seat too.
  if (s.leads && !AtTournament(s.seats)) game_->NewGame();
  EffectList effects = game_->TakeEffects();
  Track(effects);
  timeline_->Play(std::move(effects));
  timer1_.start();
  view_->setFocus();
  EnableAssists();
}

void GameTable::Track(const EffectList& effects) {
  if (!assists_ || !game_) return;
  for (const Effect& e : effects)
    if (const auto* moved = std::get_if<Moved>(&e)) dealSteps_.push_back({moved->player, moved->move});
  // A new deal: its steps start from a copy of the game as it was dealt.
  const auto mark = [](const Game& g) { return std::pair(g.State().gameNumber, g.State().dealNumber); };
  if (!dealStart_ || mark(*dealStart_) != mark(*game_)) {
    dealStart_ = *game_;
    dealSteps_.clear();
  }
}

void GameTable::Hint() {
  if (!assists_ || !game_ || TurnOf(*game_, 2) == SeatOneTurn::None) return;
  practice_ = true;
  LabelAssists();
  hintChoice_->Ask(*game_, [seed = ++hintSeed_](const Game& g) {
    LevelPlayer expert(AtLevel(Level::Expert, seed));
    return ChooseMove(expert, g, 2);
  });
  ShowHint();
}

void GameTable::ShowHint() {
  if (!game_) return;
  const std::optional<Move> move = hintChoice_->AnswerFor(*game_);
  if (!move) return;
  const LanguageIndex lang = ValidLanguage(look_.language);
  QString what;
  CardCode card = kNoCard;
  switch (move->kind) {
    case MoveKind::OrderUp: what = CaptionText(Caption::ToPlay, look_.language); break;
    case MoveKind::Pass: what = CaptionText(Caption::Pass, look_.language); break;
    case MoveKind::NameTrump: what = SuitSymbol(move->suit); break;
    default: card = game_->Deal().hands[2].cards[static_cast<std::size_t>(move->place)]; break;
  }
  const QString hint = Utf8(Word(WordId::Hint, lang));
  view_->SetHint(card, what.isEmpty() ? hint : hint + ": " + what);
}

void GameTable::Undo() {
  if (!MayUndo()) return;
  // Queued like any input: it runs on the position the table shows.
  Input([this](Game& g) {
    std::size_t last = dealSteps_.size();
    for (std::size_t i = 0; i < dealSteps_.size(); ++i)
      if (dealSteps_[i].player == 2 && IsDecision(dealSteps_[i].move.kind)) last = i;
    if (last == dealSteps_.size() || !dealStart_ || g.State().gameOver) return;
    // The position is told again from the deal as it was dealt, through
    // the game's own rules, up to the step taken back.
    Game rebuilt = *dealStart_;
    for (std::size_t i = 0; i < last; ++i)
      if (!TakeStep(rebuilt, dealSteps_[i].player, dealSteps_[i].move)) return;
    rebuilt.TakeEffects();
    dealSteps_.resize(last);
    practice_ = true;
    LabelAssists();
    seatChoice_->Forget();
    hintChoice_->Forget();
    g = std::move(rebuilt);
    view_->ClearTable();
    g.ShowPosition();
  });
}

void GameTable::AbandonGame() {
  timer1_.stop();
  timeline_->Stop();
  inputs_.clear();
  game_.reset();
  seatOne_.reset();
  seatChoice_->Forget();
  hintChoice_->Forget();
  dealStart_.reset();
  dealSteps_.clear();
  view_->ClearTable();
  EnableAssists();
}

void GameTable::FromSeatOne(const Move& move) {
  Input([move](Game& g) { TakeStep(g, 1, move); });
}

void GameTable::FromLeader(const Pack& pack) {
  Input([pack](Game& g) { g.DealFromLeader(pack); });
}

void GameTable::EndByServer(Phase phase) {
  Input([phase](Game& g) { g.EndByServer(phase); });
}

void GameTable::AfterShown(std::function<void()> then) {
  Input([this, then = std::move(then)](Game&) { QTimer::singleShot(0, this, then); });
}

void GameTable::Rename(const std::string& name) {
  Input([name](Game& g) { g.SetPlayerName(name); });
}

void GameTable::AnswerTrump(Suit suit) {
  Input([suit](Game& g) { g.OnTrumpChosen(suit); });
}

void GameTable::Input(std::function<void(Game&)> input) {
  if (!game_) return;
  inputs_.push_back(std::move(input));
  if (!timeline_->Busy() && inputs_.size() == 1) Drain();
}

void GameTable::ClickCard(MouseButton button, CardCode card) {
  if (card.Empty()) return;
  // The place is looked up when the input runs: a pick-up that is still
  // being shown has already re-sorted the hand in the Game.
  Input([button, card](Game& g) {
    const Hand& hand = g.Deal().hands[2];
    for (int i = 1; i <= hand.count; ++i)
      if (hand.cards[static_cast<std::size_t>(i)] == card) {
        g.OnHandClick(button, i);
        return;
      }
  });
}

void GameTable::Drain() {
  EnableAssists();
  // The game may have changed: seat 1 looks again on the next tick.
  if (game_ && seatOne_ && !timer1_.isActive()) timer1_.start();
  if (!game_ || timeline_->Busy() || inputs_.empty()) return;
  auto input = std::move(inputs_.front());
  inputs_.pop_front();
  input(*game_);
  view_->ClearHint();
  emit InputTaken();
  if (!game_) return;  // a listener left the game
  EffectList effects = game_->TakeEffects();
  Track(effects);
  if (effects.empty()) {
    // Nothing to show: take the next input on the next turn.
    if (!inputs_.empty()) QTimer::singleShot(0, this, &GameTable::Drain);
    return;
  }
  timeline_->Play(std::move(effects));
}

void GameTable::Tick() {
  // Ticks are not queued: seat 1 acts only when the table is idle.
  if (!game_ || !seatOne_ || !Idle()) return;
  seatOne_->PhaseStep(*game_);
  EffectList effects = game_->TakeEffects();
  if (!effects.empty()) {
    Track(effects);
    EnableAssists();
    timeline_->Play(std::move(effects));
    return;
  }
  // Nothing for seat 1 until the game changes, which only an input or the
  // end of the timeline can do (both wake the timer in Drain); an idle
  // table then costs nothing.
  timer1_.stop();
}

void GameTable::ShowButtons(const SetButtons& b) {
  buttons_ = b;
  button7_->setText(CaptionText(b.caption7, look_.language));
  button7_->setEnabled(b.enabled7);
  button8_->setText(CaptionText(b.caption8, look_.language));
  button8_->setEnabled(b.enabled8);
}

bool GameTable::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    switch (key) {
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
      case Qt::Key_F7:
      case Qt::Key_F8:
        HandKey(key);
        return true;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void GameTable::HandKey(int key) {
  if (!game_) return;
  // The keys act on the table as it is shown, like the mouse.
  const int count = view_->ShownCount(2);
  const bool cardPhase = view_->Turn().choice != HandChoice::None;
  int focus = view_->FocusPlace();
  switch (key) {
    case Qt::Key_Left:
      if (count > 0) view_->SetFocusPlace(focus <= 1 ? count : focus - 1);
      break;
    case Qt::Key_Right:
      if (count > 0) view_->SetFocusPlace(focus >= count || focus < 1 ? 1 : focus + 1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // In the phases where a card must be chosen the keys play the focused
      // card; otherwise they press the first action button.
      if (cardPhase && focus >= 1 && focus <= count)
        ClickCard(MouseButton::Left, view_->ShownCard(2, focus));
      else if (button7_->isEnabled())
        button7_->click();
      break;
    case Qt::Key_F7:
      if (button7_->isEnabled()) button7_->click();
      break;
    case Qt::Key_F8:
      if (button8_->isEnabled()) button8_->click();
      break;
    default: break;
  }
}

}  // namespace quarlo
