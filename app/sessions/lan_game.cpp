/*
 * Drives a LAN game around the table. Connect runs the welcome dialog modally; each connect
 * request creates a LanConnection, routes the peer's steps, deals and chat through the held feed
 * (Follow) and shows a wait window, and the dialog is accepted only with a live peer. After the
 * table's game starts, Opened wires table moves to the link, opens the chat and releases the feed.
 * PeerGone judges a lost peer only once pending inputs are shown, and End and Release tear the
 * link and chat down. Every callback checks link_, which Release resets.
 */
#include "app/sessions/lan_game.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include "app/sessions/person_chat.h"
#include "net/peer_seat_one.h"
#include "records/cp1251.h"
#include "ui/dialog_look.h"
#include "windows/lan/lan_wait_window.h"
#include "windows/welcome/welcome_dialog.h"
#include "ui/window_dress.h"
#include "ui/screen_text.h"

namespace quarlo {
namespace {

// Chat line colours for the host's and the guest's table; Opened picks one by role.
constexpr std::uint32_t kHostChatColor = 0x000080;   // dark red
constexpr std::uint32_t kGuestChatColor = 0x800000;  // navy

}  // namespace

LanGame::LanGame(GameTable* table, Settings& settings, std::filesystem::path programDir, QWidget* window)
    : QObject(window),
      table_(table),
      settings_(settings),
      programDir_(std::move(programDir)),
      window_(window),
      feed_(table) {}

LanGame::~LanGame() { Release(); }

// Closing and disconnecting first means no signal of the old link reaches this object again;
// deleteLater lets any call still running on the link finish before it goes.
void LanGame::Release() {
  if (!link_) return;
  link_->Close();
  link_->disconnect(this);
  link_->deleteLater();
  link_ = nullptr;
}

std::optional<WelcomeResult> LanGame::Connect(const WelcomeInput& given) {
  // A link left from an earlier attempt goes first, so every attempt starts with none.
  Release();
  // The dialog always opens in network mode from this program directory, whatever the caller
  // passed.
  WelcomeInput input = given;
  input.network = true;
  input.programDir = programDir_;
  WelcomeDialog dialog(input, settings_, window_, DressWindow(programDir_, settings_, kWelcomeDress));
  connect(&dialog, &WelcomeDialog::ConnectRequested, this,
          [this, &dialog](const WelcomeResult& result, const ConnectionChoice& choice) {
            // Each press of Ok starts over: a link from an earlier press is released before the
            // new one is made.
            Release();
            const LinkRole role = choice.host ? LinkRole::Host : LinkRole::Guest;
            link_ = new LanConnection(role, result.nick, this);
            Follow(link_);
            if (choice.host) {
              QString why;
              // Only the host listens. A failed listen drops the new link and keeps the dialog
              // open with the reason, so the player may choose another port.
              if (!link_->Listen(choice.port, &why)) {
                Release();
                dialog.ShowProblem(W(WordId::IncorrectPort, settings_.languageIndex) + " " + why);
                return;
              }
            }
            auto* wait = new LanWaitWindow(choice.host, settings_, &dialog);
            wait->setAttribute(Qt::WA_DeleteOnClose);
            LanConnection* link = link_;
            // The host's wait window only learns that a guest came and waits for the host to
            // confirm; the guest's window is accepted at once.
            connect(link, &LanConnection::HandshakeDone, wait, [wait, role] {
              if (role == LinkRole::Host)
                wait->PeerConnected();
              else
                wait->accept();
            });
            connect(link, &LanConnection::ConnectFailed, wait, &LanWaitWindow::NoGame);
            // For a guest, a lost peer ends the wait the same way a failed connect does.
            connect(link, &LanConnection::PeerLost, wait, [wait, link, role] {
              if (role == LinkRole::Host) {
                // The guest left before the game began: wait for another.
                link->Link().AwaitHandshake();
                wait->PeerGone();
              } else {
                wait->NoGame();
              }
            });
            connect(wait, &QDialog::finished, &dialog, [this, &dialog, link](int code) {
              // A wait window whose link has since been replaced or released has nothing to
              // decide.
              if (link != link_) return;
              // Both Ok and a peer still present are needed, so a peer that left just before Ok
              // starts no game.
              if (code == QDialog::Accepted && link_->HasPeer()) {
                dialog.accept();
              } else {
                // "Cancel": the link closes and the dialog stays.
                Release();
              }
            });
            // The guest connects only after the handlers above are in place.
            if (!choice.host) link_->Connect(Cp1251Text(choice.address), choice.port);
            wait->open();
          });
  // exec runs a nested event loop in which the lambdas above do their work; a dialog accepted with
  // no link still counts as cancelled.
  if (dialog.exec() != QDialog::Accepted || !link_) {
    Release();
    return std::nullopt;
  }
  return dialog.Result();
}

void LanGame::Follow(LanConnection* link) {
  // The feed is held from the start, so anything the peer sends before Opened waits until
  // feed_.Open.
  feed_.Hold();
  // A new peer (the host's guest may leave and another come): nothing of
  // the last one is kept.
  connect(link, &LanConnection::HandshakeDone, this, [this] { feed_.Hold(); });
  // A peer's step becomes seat 1's input on the table once the feed lets it through.
  connect(link, &LanConnection::StepReceived, this,
          [this](const Move& move) { feed_.ToTable([this, move] { table_->FromSeatOne(move); }); });
  connect(link, &LanConnection::DealReceived, this, [this](const Pack& pack) {
    feed_.ToTable([this, pack] {
      // The host's dealt_ is already set by Opened, so only a guest's first received deal takes
      // this branch and removes the wait notice Opened showed.
      if (!dealt_) {
        // The first deal of the game: the chat starts afresh and opens.
        dealt_ = true;
        chat_->Clear();
        chat_->SetInputEnabled(true);
        table_->View()->SetFarNotice({});
      }
      table_->FromLeader(pack);
    });
  });
  connect(link, &LanConnection::ChatReceived, this, [this](const std::string& text) {
    // Chat lines take the feed's other path rather than the table's, and they are dropped while no
    // chat is open, before Opened or after End.
    feed_.Beside([this, text] {
      if (!chat_) return;
      emit CueRequested(QStringLiteral("WToMenK"));
      chat_->AddLine(Cp1251Text(text));
    });
  });
}

// The host leads; each role gets its own seating, and the peer's name goes to the table.
void LanGame::Prepare(GameSetup& setup) const {
  const bool host = Role() == LinkRole::Host;
  setup.leads = host;
  setup.seats = host ? DealSeats::LanHost : DealSeats::LanGuest;
  setup.opponentName = OpponentName();
}

void LanGame::Opened() {
  if (!link_) return;
  const bool host = Role() == LinkRole::Host;
  // The role is kept in hosted_ so that PeerGone can still tell a host after Release has cleared
  // link_ and Role returns None.
  hosted_ = host;
  dealt_ = false;
  // A chat left from an earlier game is deleted before the new one is made.
  delete chat_;
  chat_ = OpenPersonChat(table_, host ? kHostChatColor : kGuestChatColor, this, [this](const std::string& line) {
    // Reporting failure once the link is gone stops OpenPersonChat from echoing a line that never
    // went out.
    if (!link_) return false;
    link_->SendChat(line);
    return true;
  });
  chat_->SetInputEnabled(host);  // the guest chats once the first deal is here
  chat_->show();
  // The filter keeps the chat placed on each resize of the table.
  table_->installEventFilter(this);
  PlaceChat();
  table_->View()->SetRevealOpponent(false);
  table_->View()->SetFarNotice(host ? QString() : W(WordId::WaitingForServer, settings_.languageIndex));

  // With link_ as context, this connection ends when the link is deleted; the check covers the
  // time between Release and that deletion.
  connect(table_, &GameTable::MoveMade, link_, [this](const Moved& moved) {
    if (link_) link_->SendMove(moved);
  });
  connect(link_, &LanConnection::PeerLost, this, [this] {
    if (chat_) chat_->SetInputEnabled(false);
    PeerGone();
  });
  // A dropped connection: the far hand counts down the wait for the peer.
  connect(link_, &LanConnection::PeerAway, this, [this](int seconds) {
    const Game* game = table_->CurrentGame();
    // A game already over needs no notice that the peer is expected back.
    if (game && (game->CurrentPhase() == Phase::GameOver || game->State().gameOver)) return;  // decided here
    table_->View()->SetFarNotice(W(WordId::WaitingForReturn, settings_.languageIndex)
                                     .arg(Cp1251Text(OpponentName()))
                                     .arg(seconds));
  });
  connect(link_, &LanConnection::PeerBack, this, [this] { table_->View()->SetFarNotice({}); });
  if (!link_->HasPeer()) {
    // The peer left while the table was opening.
    chat_->SetInputEnabled(false);
    // The call is queued, so PeerGone runs only after Opened has finished wiring and the feed is
    // open.
    QTimer::singleShot(0, this, &LanGame::PeerGone);
  }

  // The host deals: its table's first pack goes to the guest, and dealt_ is set so the host never
  // takes the first-deal branch in Follow.
  if (host) {
    dealt_ = true;
    link_->SendFirstDeal(table_->CurrentGame()->Deal().pack);
  }
  // The feed opens last, so anything held since Follow reaches a table that is fully wired.
  feed_.Open();
}

void LanGame::PeerGone() {
  // The peer's last steps may still wait behind the table's timeline; the
  // game is judged once the table has shown them.
  if (table_->PendingInputs() > 0) {
    // The QPointer covers a LanGame deleted before the table has shown its inputs; the check
    // repeats until nothing is pending.
    table_->AfterShown([self = QPointer<LanGame>(this)] {
      if (self) self->PeerGone();
    });
    return;
  }
  if (!chat_) return;  // the game has been left meanwhile
  const Game* game = table_->CurrentGame();
  // Once the game is decided here, the peer may go: the player still sums
  // up and the game is recorded.
  if (game && (game->CurrentPhase() == Phase::GameOver || game->State().gameOver)) return;
  // hosted_ answers when the link is already released. The host is told that the client left, the
  // guest that the server left.
  const bool host = Role() == LinkRole::Host || hosted_;
  emit Interrupted(W(host ? WordId::Client : WordId::Server, settings_.languageIndex) + " " +
                   W(WordId::HasInterruptedGame, settings_.languageIndex) + "\n" +
                   W(WordId::PressOkForMenu, settings_.languageIndex));
}

void LanGame::End() {
  // The link, the held feed, the resize filter, the chat, the far notice and the reveal all go,
  // which leaves the table as it was before Opened.
  Release();
  feed_.Hold();
  table_->removeEventFilter(this);
  if (chat_) {
    chat_->deleteLater();
    chat_ = nullptr;
  }
  table_->View()->SetFarNotice({});
  table_->View()->SetRevealOpponent(false);
}

// Placement follows the view's current scale and the serif font setting; raise keeps the chat
// above the table's other children.
void LanGame::PlaceChat() {
  if (!chat_) return;
  TableLook look;
  look.fontSerif = settings_.fontSerif;
  chat_->Place(table_->View()->CurrentScale(), look);
  chat_->raise();
}

bool LanGame::eventFilter(QObject* watched, QEvent* event) {
  // Only resizes of the table move the chat; every event still passes on.
  if (watched == table_ && event->type() == QEvent::Resize) PlaceChat();
  return QObject::eventFilter(watched, event);
}

}  // namespace quarlo
