/*
 * Runs the computer as one side of a two-player LAN game. A LanConnection carries the handshake,
 * deals, steps and chat; a Game holds the rules; a SeatTwoComputer takes this side's steps on a
 * timer. Deals and steps from the peer are fed into the Game, and after each change Flush sends
 * this side's moves back and prints deal and game results. The host creates the game and sends the
 * first deal once the handshake names the opponent, while the guest waits for that deal. Quit
 * stops the timer, closes the link and leaves the Qt event loop, so RunLanPlayer returns the
 * recorded exit code.
 */
#include "lan_player.h"

#include <QCoreApplication>
#include <QTimer>
#include <memory>

#include "engine/seat_two_computer.h"
#include "net/lan_connection.h"

namespace quarlo {
namespace {

class LanPlayer : public QObject {
 public:
  LanPlayer(const LanPlayerOptions& o, std::ostream& out, std::ostream& err)
      : options_(o),
        out_(out),
        err_(err),
        link_(o.role, o.name, nullptr, o.keepsGames),
        player_(AtLevel(o.level, o.seed ? *o.seed + 1 : Rng::FromClock().Next())) {
    connect(&link_, &LanConnection::HandshakeDone, this, [this](const std::string& name) { Begin(name); });
    connect(&link_, &LanConnection::DealReceived, this, [this](const Pack& pack) {
      // Until the handshake creates game_, deals are dropped without a message. A pack the Game
      // rejects is only reported.
      if (game_ && !game_->DealFromLeader(pack)) err_ << "a deal out of turn was ignored" << std::endl;
      Flush();
    });
    connect(&link_, &LanConnection::StepReceived, this, [this](const Move& move) {
      // The peer's steps always enter the Game as seat 1.
      if (game_) TakeStep(*game_, 1, move);
      Flush();
    });
    connect(&link_, &LanConnection::ChatReceived, this,
            [this](const std::string& text) { out_ << "chat: " << text << std::endl; });
    connect(&link_, &LanConnection::PeerLost, this, [this] { Lost(); });
    connect(&link_, &LanConnection::PeerAway, this, [this](int seconds) {
      // A game decided here needs the peer no more.
      if (Decided()) return Lost();
      // Short drops stay quiet: with graceMs 5000, an away report of 4 s prints nothing and one of
      // 5 s prints the message.
      if (seconds * 1000 >= options_.times.graceMs) err_ << "the connection dropped; waiting for the peer" << std::endl;
    });
    connect(&link_, &LanConnection::PeerBack, this, [this] { err_ << "the peer is back" << std::endl; });
    connect(&link_, &LanConnection::ConnectFailed, this, [this] {
      err_ << "no game at " << options_.address << ":" << options_.port << std::endl;
      Quit(1);
    });
    link_.SetTimes(options_.times);
    // paceMs of 0 or below still gives a 1 ms tick.
    tick_.setInterval(std::max(options_.paceMs, 1));
    connect(&tick_, &QTimer::timeout, this, &LanPlayer::Act);
  }

  bool Start() {
    if (options_.role == LinkRole::Host) {
      QString why;
      if (!link_.Listen(options_.port, &why)) {
        err_ << "cannot listen on port " << options_.port << ": " << why.toStdString() << std::endl;
        return false;
      }
      out_ << "listening on port " << link_.ListeningPort() << std::endl;
    } else {
      link_.Connect(QString::fromStdString(options_.address), options_.port);
    }
    return true;
  }

  int exitCode = 1;

 private:
  void Begin(const std::string& opponent) {
    out_ << "playing against " << opponent << std::endl;
    GameSetup setup;
    setup.playerName = options_.name;
    setup.opponentName = opponent;
    // Only the host leads; the guest gets each deal through DealReceived.
    setup.leads = options_.role == LinkRole::Host;
    setup.seats = setup.leads ? DealSeats::LanHost : DealSeats::LanGuest;
    setup.seed = options_.seed;
    game_ = std::make_unique<Game>(setup);
    if (setup.leads) {
      // The host has only the one guest: no more callers.
      link_.CloseListener();
      game_->NewGame();
      // The effects of starting the game are taken here and not sent, because the first deal goes
      // out through SendFirstDeal instead.
      game_->TakeEffects();
      link_.SendFirstDeal(game_->Deal().pack);
    }
    tick_.start();
  }

  void Act() {
    if (!game_ || !game_->Running()) return;
    player_.PhaseStep(*game_);
    Flush();
  }

  // Sends this side's steps and reports what changed.
  void Flush() {
    if (!game_) return;
    // Only Moved effects go to the peer; other effects are drained without use.
    for (const Effect& e : game_->TakeEffects())
      if (const Moved* m = std::get_if<Moved>(&e)) link_.SendMove(*m);
    const GameState& s = game_->State();
    // Flush runs after every step, so reportedDeal_ keeps each deal number to a single report.
    if ((s.phase == Phase::DealOver || s.phase == Phase::GameOver) && reportedDeal_ != s.dealNumber) {
      reportedDeal_ = s.dealNumber;
      const DealState& d = game_->Deal();
      out_ << "deal " << s.dealNumber << ": ";
      if (d.maker == 0)
        out_ << "nobody took trump";
      else
        out_ << "tricks " << d.tricks[2] << "-" << d.tricks[1];
      out_ << ", score " << s.scores[2] << ":" << s.scores[1] << std::endl;
    }
    // The final score is printed once, while the game is over but its score has not yet been
    // summed.
    if (s.phase == Phase::GameOver && !s.summed && !finalShown_) {
      finalShown_ = true;
      out_ << "final score " << s.scores[2] << ":" << s.scores[1] << std::endl;
    }
    // Exit code 0 needs both a stopped game and a summed score.
    if (!game_->Running() && s.summed) {
      out_ << "result " << s.scores[2] << std::endl;
      Quit(0);
    }
  }

  bool Decided() const { return game_ && (game_->CurrentPhase() == Phase::GameOver || game_->State().gameOver); }

  void Lost() {
    // Once the game is decided on this side, the peer may go: finish here.
    if (Decided()) {
      // With the peer gone, the computer takes the remaining steps itself. The limit of 8 steps
      // keeps this from looping if the game does not stop.
      for (int i = 0; i < 8 && game_->Running(); ++i) {
        player_.PhaseStep(*game_);
        Flush();
      }
      return;
    }
    err_ << "the peer has left the game" << (game_ ? " (deal " + std::to_string(game_->State().dealNumber) + ", " + PhaseName(game_->CurrentPhase()) + ")" : std::string()) << std::endl;
    Quit(1);
  }

  void Quit(int code) {
    // Repeat calls do nothing, so a later signal cannot change the exit code or close the link
    // twice.
    if (done_) return;
    done_ = true;
    exitCode = code;
    tick_.stop();
    link_.Close();
    QCoreApplication::exit(code);
  }

  LanPlayerOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  LanConnection link_;
  std::unique_ptr<Game> game_;
  SeatTwoComputer player_;
  QTimer tick_;
  int reportedDeal_ = 0;
  bool finalShown_ = false;
  bool done_ = false;
};

}  // namespace

int RunLanPlayer(const LanPlayerOptions& options, std::ostream& out, std::ostream& err) {
  LanPlayer player(options, out, err);
  // When the host cannot listen, the event loop is never entered and 1 is returned.
  if (!player.Start()) return 1;
  QCoreApplication::exec();
  return player.exitCode;
}

}  // namespace quarlo
