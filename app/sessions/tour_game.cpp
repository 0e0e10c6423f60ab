#include "app/sessions/tour_game.h"

#include <QEvent>
#include <QTimer>

#include "app/sessions/person_chat.h"
#include "records/cp1251.h"
#include "ui/dialog_look.h"
#include "ui/screen_text.h"

#include <cmath>
#include <memory>

namespace quarlo {
namespace {

// Beside the far and the near hand.
constexpr std::array<Rect, 3> kMoveTimerDesign = {{{}, {110, 40, 50, 40}, {110, 410, 50, 40}}};

// Chat lines in the colour of the sender's seat: 1 maroon, 2 navy, 3 green,
// 4 olive (Windows colour values).
constexpr std::array<std::uint32_t, 5> kSeatChatColor = {0, 0x000080, 0x800000, 0x008000, 0x008080};

}  // namespace

TourGame::TourGame(GameTable* table, Settings& settings, QWidget* window)
    : TourSeatLink(window), table_(table), settings_(settings), window_(window), feed_(table) {
  timerTimer_.setInterval(1000);
  connect(&timerTimer_, &QTimer::timeout, this, &TourGame::Tick);
  connect(table_, &GameTable::InputTaken, this, &TourGame::AfterInput);
  connect(table_, &GameTable::MoveMade, this, [this](const Moved& moved) {
    if (!playing_ || !link_) return;
    link_->SendMove(moved);
    // Seat 1 scores the last deal with its own "Ok" after the trick: the
    // result goes out after that step, or the relay would close the table
    // before the other seat has the trick.
    if (link_->Link().Leads())
      if (auto frame = link_->Link().FinishIfOver(moved)) {
        link_->SendRaw(*frame);
        AfterInput();
      }
  });
}

// The table and what lies on it go with the window; only the socket is ours.
TourGame::~TourGame() { Drop(); }

void TourGame::Connect(const QString& address, quint16 port, int table, int seat, const TourPlayer& own) {
  Drop();
  table_n_ = table;
  seat_ = seat;
  own_ = own;
  link_ = new TourConnection(seat, this);
  connect(link_, &TourConnection::DealReceived, this, &TourGame::OnDeal);
  connect(link_, &TourConnection::StepReceived, this, &TourGame::OnStep);
  connect(link_, &TourConnection::ChatReceived, this, [this](const std::string& text, int seat) {
    if (!chat_) return;
    emit CueRequested(QStringLiteral("WToMenK"));
    if (seat >= 1 && seat <= 4)
      chat_->AddLine(Cp1251Text(text), kSeatChatColor[static_cast<std::size_t>(seat)]);
    else
      chat_->AddLine(Cp1251Text(text));
  });
  connect(link_, &TourConnection::OpponentLeft, this, [this] {
    const QString who = W(WordId::Player, settings_.languageIndex) + " " + Cp1251Text(opponent_);
    Finish(Phase::TimeUp, "WWrongs", who + " " + W(WordId::InterruptedTheGame, settings_.languageIndex),
           W(WordId::YouWon, settings_.languageIndex));
  });
  connect(link_, &TourConnection::OpponentTimeUp, this, [this] {
    const QString who = W(WordId::Player, settings_.languageIndex) + " " + Cp1251Text(opponent_);
    Finish(Phase::TimeUp, "WKoGutX", who + " " + W(WordId::TimeIsUp, settings_.languageIndex),
           W(WordId::YouWon, settings_.languageIndex));
  });
  auto lost = [this] {
    if (chat_) chat_->SetInputEnabled(false);
    if (!playing_) {
      // Still waiting for the game: the tournament window frees the seat.
      Drop();
      emit ConnectionError();
      return;
    }
    JudgeCloseWhenShown();
  };
  connect(link_, &TourConnection::ServerLost, this, lost);
  connect(link_, &TourConnection::ConnectionError, this, lost);
  // The opponent's connection dropped: the far hand counts down the seconds
  // the relay holds its seat.
  auto* awayClock = new QTimer(link_);
  auto awayLeft = std::make_shared<int>(0);
  auto showAway = [this, awayLeft] {
    if (feed_.Opened() && table_)
      table_->View()->SetFarNotice(
          W(WordId::WaitingForReturn, settings_.languageIndex).arg(Cp1251Text(opponent_)).arg(*awayLeft));
  };
  connect(awayClock, &QTimer::timeout, this, [awayClock, awayLeft, showAway] {
    if (--*awayLeft <= 0) awayClock->stop();
    showAway();
  });
  connect(link_, &TourConnection::OpponentAway, this, [awayClock, awayLeft, showAway](int seconds) {
    *awayLeft = seconds;
    showAway();
    awayClock->start(1000);
  });
  connect(link_, &TourConnection::OpponentBack, this, [this, awayClock] {
    awayClock->stop();
    if (feed_.Opened() && table_) table_->View()->SetFarNotice({});
  });
  link_->Connect(address, port);
}

void TourGame::JudgeCloseWhenShown() {
  // The relay closes the table right after the last frames of a finished
  // game, which may still be on their way through the table: only once they
  // are shown does it tell a finished game from a lost server.
  feed_.WhenOpen([this] { table_->AfterShown([this] { JudgeClose(); }); });
}

void TourGame::JudgeClose() {
  if (!playing_ || !link_) return;  // the game ended meanwhile
  if (link_->Link().State() == TourLinkState::Ended) {
    Drop();
    return;
  }
  Finish(Phase::GameOver, "WWrongs", W(WordId::LostServerConnection, settings_.languageIndex), {});
}

void TourGame::LeaveSeat() {
  if (!link_) return;
  link_->SendLeave();
  Drop();
}

void TourGame::Drop() {
  if (!link_) return;
  TourConnection* l = link_;
  link_ = nullptr;
  l->disconnect(this);
  l->Close();
  l->deleteLater();
}

void TourGame::OnDeal(const Pack& pack) {
  if (!playing_) {
    playing_ = true;
    feed_.Hold();
    feed_.ToTable([this, pack] { table_->FromLeader(pack); });
    opponent_.clear();
    emit OpponentWanted(table_n_, 3 - seat_);
    return;
  }
  feed_.ToTable([this, pack] { table_->FromLeader(pack); });
}

void TourGame::OnStep(const Move& move) {
  if (!playing_) return;
  feed_.ToTable([this, move] { table_->FromSeatOne(move); });
}

void TourGame::OpponentKnown(const std::string& nick) {
  if (!playing_ || feed_.Opened()) return;
  opponent_ = nick.empty() || nick == "X" ? std::string("?") : nick;
  emit GameReady();
}

void TourGame::Prepare(GameSetup& setup) const {
  setup.leads = seat_ == 1;
  setup.seats = seat_ == 1 ? DealSeats::TournamentSeat1 : DealSeats::TournamentSeat2;
  setup.playerName = Cp1251Text(own_.nick).toStdString();
  setup.opponentName = Cp1251Text(opponent_).toStdString();
  setup.gamesPlayed = own_.kon;
  setup.cycleTotal = own_.score;
}

void TourGame::Opened() {
  delete chat_;
  chat_ = OpenPersonChat(table_, kSeatChatColor[static_cast<std::size_t>(seat_)], this, [this](const std::string& line) {
    if (!link_) return false;
    link_->SendChat(line);
    return true;
  });
  chat_->Clear();
  chat_->SetInputEnabled(true);
  chat_->show();
  for (int p = 1; p <= 2; ++p) {
    delete timers_[static_cast<std::size_t>(p)];
    auto* view = new MoveTimerView(table_);
    view->setObjectName(QStringLiteral("ImTimer%1").arg(p));
    view->show();
    timers_[static_cast<std::size_t>(p)] = view;
  }
  table_->installEventFilter(this);
  PlaceDecorations();
  table_->View()->SetRevealOpponent(false);
  clock_.Stop();
  timerTimer_.start();
  // The first deal and what came after it.
  feed_.Open();
}

void TourGame::AfterInput() {
  if (!playing_ || !feed_.Opened() || !link_) return;
  const Game* game = table_->CurrentGame();
  if (!game) return;
  TourLink& link = link_->Link();
  // Seat 2 reports nothing: its game is simply over here.
  if (!link.Leads()) link.FinishIfOver(*game);
  if (link.Finished()) {
    // The last deal is scored: no clock, no chat; the game is summed up as
    // any other.
    StopClock();
    ClearTimers();
    if (chat_) chat_->SetInputEnabled(false);
    return;
  }
  if (link.State() != TourLinkState::Connected) return;
  if (clock_.Follow(*game, link.Leads())) {
    ClearTimers();
    if (clock_.Running()) timers_[static_cast<std::size_t>(clock_.Player())]->SetSeconds(clock_.Seconds());
  }
}

void TourGame::Tick() {
  if (!playing_ || !link_ || !clock_.Running()) return;
  const MoveClock::Tick t = clock_.OnTick();
  if (MoveTimerView* view = timers_[static_cast<std::size_t>(t.player)]) view->SetSeconds(t.seconds);
  if (t.cue) emit CueRequested(QString::fromLatin1(t.cue));
  if (t.ownTimeUp) {
    link_->SendRaw(link_->Link().TimeOutFrame());
    Finish(Phase::GameOver, "WWrongs", W(WordId::YourTimeIsUp, settings_.languageIndex),
           W(WordId::YouLose, settings_.languageIndex));
  }
}

void TourGame::Finish(Phase phase, const char* cue, const QString& line1, const QString& line2) {
  if (link_) link_->Link().End();
  StopClock();
  ClearTimers();
  if (chat_) chat_->SetInputEnabled(false);
  Drop();
  if (cue) emit CueRequested(QString::fromLatin1(cue));
  table_->EndByServer(phase);
  emit NoticeRequested(line1, line2);
}

void TourGame::StopClock() {
  timerTimer_.stop();
  clock_.Stop();
}

void TourGame::ClearTimers() {
  for (MoveTimerView* v : timers_)
    if (v) v->SetSeconds(-1);
}

void TourGame::End() {
  Drop();
  StopClock();
  if (table_) table_->removeEventFilter(this);
  if (chat_) {
    chat_->deleteLater();
    chat_ = nullptr;
  }
  for (MoveTimerView*& v : timers_) {
    if (v) v->deleteLater();
    v = nullptr;
  }
  playing_ = false;
  feed_.Hold();
}

void TourGame::PlaceDecorations() {
  const Scale& scale = table_->View()->CurrentScale();
  if (chat_) {
    TableLook look;
    look.fontSerif = settings_.fontSerif;
    chat_->Place(scale, look);
    chat_->raise();
  }
  for (int p = 1; p <= 2; ++p) {
    MoveTimerView* v = timers_[static_cast<std::size_t>(p)];
    if (!v) continue;
    const Rect r = PlaceControl(scale, kMoveTimerDesign[static_cast<std::size_t>(p)]);
    v->setGeometry(r.left, r.top, r.width, r.height);
    v->SetFont(settings_.fontSerif, static_cast<int>(std::lround(18 * scale.card)));
    v->raise();
  }
}

bool TourGame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::Resize) PlaceDecorations();
  return QObject::eventFilter(watched, event);
}

}  // namespace quarlo
