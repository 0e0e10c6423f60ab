/*
 * Seats the computer at one tournament table and plays one game there. A chain of web requests
 * checks the account, reads the player's standing and public address, reads the tables and server
 * state, and claims a seat; a TourConnection to the table's relay then carries deals and steps.
 * The first deal creates the Game, the peer's steps enter as seat 1, and a timer lets
 * SeatTwoComputer act, with Flush sending moves and the closing frame. At the end the standing is
 * read again until the game count changes, and the score difference is printed. Failures give a
 * held seat back through the service before Quit leaves the event loop.
 */
#include "tour_player.h"

#include <QCoreApplication>
#include <QTimer>
#include <memory>

#include "engine/seat_two_computer.h"
#include "net/tour_connection.h"
#include "online/deployment.h"
#include "online/qt_web_transport.h"
#include "online/tour_requests.h"

namespace quarlo {
namespace {

class TablePlayer : public QObject {
 public:
  TablePlayer(const TourPlayerOptions& o, std::ostream& out, std::ostream& err)
      : options_(o),
        out_(out),
        err_(err),
        addresses_(DeploymentForServer(o.server)),
        player_(AtLevel(o.level, Rng::FromClock().Next())) {
    tick_.setInterval(std::max(options_.paceMs, 1));
    connect(&tick_, &QTimer::timeout, this, &TablePlayer::Act);
    waitLimit_.setSingleShot(true);
    // waitSeconds is in seconds, so the default 600 gives 600000 ms. The timer runs from Connect
    // until the first deal starts the game.
    waitLimit_.setInterval(options_.waitSeconds * 1000);
    connect(&waitLimit_, &QTimer::timeout, this, [this] {
      err_ << "no opponent came to table " << options_.table << std::endl;
      Leave(1);
    });
  }

  void Start() {
    // Each step runs inside the reply of the one before, so the order is fixed: account, standing,
    // address, then seat.
    Request(addresses_.account, ReadAccountRequest(options_.nick, options_.pw), [this](const std::string& body) {
      const auto user = ReadAccountReply(body, options_.nick, options_.pw);
      if (!user) return Fail("no account " + options_.nick + " with that password");
      record_.nick = options_.nick;
      record_.country = user->country1;
      record_.city = user->city;
      record_.sex = user->sex;
      ReadStanding([this](TourStanding s) {
        // before_ is the baseline that ReadAfter compares against for the result.
        before_ = s;
        record_.score = s.score;
        record_.kon = s.kon;
        record_.rating = s.rating;
        Download(transport_, addresses_.getIp, [this](WebResult r) {
          std::string ip = r.ok ? r.body : std::string();
          while (!ip.empty() && (ip.back() == '\n' || ip.back() == '\r' || ip.back() == ' ')) ip.pop_back();
          record_.ip = ip.empty() ? "X" : ip;
          TakeSeat();
        });
      });
    });
  }

  int exitCode = 1;

 private:
  using Reply = std::function<void(const std::string&)>;

  void Request(const std::string& address, const ServiceRequest& request, Reply done) {
    Send(transport_, address, request, [this, done = std::move(done)](WebResult r) {
      // A transport failure ends the run through Fail, so done only ever sees answered requests.
      if (!r.ok) return Fail("the service did not answer: " + r.reason);
      done(r.body);
    });
  }

  void ReadStanding(std::function<void(TourStanding)> done) {
    Request(addresses_.tournament, TourStandingRequest(options_.nick), [this, done](const std::string& body) {
      const auto s = ReadTourStandingReply(body);
      if (!s) return Fail("the tournament knows no player " + options_.nick);
      done(*s);
    });
  }

  void TakeSeat() {
    Request(addresses_.tournament, ReadTablesRequest(), [this](const std::string& tablesBody) {
      const auto tables = ReadTablesReply(tablesBody);
      Request(addresses_.tournament, ServerInfoRequest(), [this, tables](const std::string& infoBody) {
        const auto info = ReadServerInfoReply(infoBody);
        // The server counts as on only when its flag is 'Y'.
        if (!info || info->on != 'Y') return Fail("the tournament server is off");
        const TourTable& t = tables[static_cast<std::size_t>(options_.table)];
        if (t.Taken(1) && t.Taken(2)) return Fail("table " + std::to_string(options_.table) + " is full");
        // Seat 1 is taken when free, otherwise seat 2.
        const int seat = t.Taken(1) ? 2 : 1;
        address_ = tables[1].ip;
        // Table ports follow on from the first table's port: with a port of 4000 there, table 3
        // connects to 4002.
        port_ = tables[1].port - 1 + options_.table;
        Request(addresses_.tournament, SetSeatRequest(options_.table, seat, 1, record_, options_.pw),
                [this, seat](const std::string& body) {
                  if (ReadSetSeatReply(body) != SeatOutcome::Done)
                    return Fail("seat " + std::to_string(seat) + " at table " + std::to_string(options_.table) +
                                " was refused");
                  seat_ = seat;
                  // seatHeld_ tells Leave that the seat must be given back through the service.
                  seatHeld_ = true;
                  out_ << "seat " << seat << " at table " << options_.table << std::endl;
                  Connect();
                });
      });
    });
  }

  void Connect() {
    link_ = std::make_unique<TourConnection>(seat_, this);
    connect(link_.get(), &TourConnection::DealReceived, this, [this](const Pack& pack) {
      // The Game is created on the first deal, because its leader and seats come from the
      // connected link.
      if (!game_) StartGame();
      if (!game_->DealFromLeader(pack)) err_ << "a deal out of turn was ignored" << std::endl;
      Flush();
    });
    connect(link_.get(), &TourConnection::StepReceived, this, [this](const Move& move) {
      // The opponent's steps enter as seat 1; a rejected step is only reported.
      if (game_ && !TakeStep(*game_, 1, move)) err_ << "a step out of turn was ignored" << std::endl;
      Flush();
    });
    connect(link_.get(), &TourConnection::ChatReceived, this,
            [this](const std::string& text, int) { out_ << "chat: " << text << std::endl; });
    connect(link_.get(), &TourConnection::OpponentLeft, this, [this] { Ended("the opponent left the game"); });
    connect(link_.get(), &TourConnection::OpponentTimeUp, this, [this] { Ended("the opponent's time is up"); });
    connect(link_.get(), &TourConnection::ServerLost, this, [this] { Lost("lost connection with the server"); });
    // A dropped connection is dialled again by the link itself.
    connect(link_.get(), &TourConnection::ConnectionAway, this, [this](int seconds) {
      // A dropped connection is reported once until ConnectionBack clears the flag.
      if (!reportedAway_) err_ << "the connection dropped; the seat is held for " << seconds << " s" << std::endl;
      reportedAway_ = true;
    });
    connect(link_.get(), &TourConnection::ConnectionBack, this, [this] {
      reportedAway_ = false;
      err_ << "back at the table" << std::endl;
    });
    connect(link_.get(), &TourConnection::OpponentAway, this,
            [this](int seconds) { err_ << "the opponent's connection dropped; waiting " << seconds << " s" << std::endl; });
    connect(link_.get(), &TourConnection::OpponentBack, this, [this] { err_ << "the opponent is back" << std::endl; });
    connect(link_.get(), &TourConnection::ConnectionError, this, [this] { Lost("no relay at the table's port"); });
    link_->Connect(QString::fromStdString(address_), static_cast<quint16>(port_));
    waitLimit_.start();
  }

  void StartGame() {
    waitLimit_.stop();
    seatHeld_ = false;  // the relay frees the table when the game ends
    GameSetup setup;
    setup.playerName = options_.nick;
    setup.opponentName = "?";
    setup.leads = link_->Link().Leads();
    setup.seats = link_->Link().GameSeats();
    game_ = std::make_unique<Game>(setup);
    out_ << "the game begins" << std::endl;
    tick_.start();
  }

  void Act() {
    if (!game_ || !game_->Running() || finished_) return;
    player_.PhaseStep(*game_);
    Flush();
  }

  void Flush() {
    if (!game_) return;
    // Comparing against the state before this Flush prints the final score only when the link
    // turns finished.
    const bool wasFinished = link_->Link().Finished();
    for (const Effect& e : game_->TakeEffects()) {
      if (const Moved* m = std::get_if<Moved>(&e)) {
        link_->SendMove(*m);
        // After each move, the link may give a frame that closes the game, and it is sent straight
        // away.
        if (auto frame = link_->Link().FinishIfOver(*m)) link_->SendRaw(*frame);
      }
      if (std::holds_alternative<GameFinished>(e)) {
        tick_.stop();
        // GameFinished stops the timer and skips any remaining effects and reports.
        return ReportResult();
      }
    }
    const GameState& s = game_->State();
    if ((s.phase == Phase::DealOver || s.phase == Phase::GameOver) && reportedDeal_ != s.dealNumber) {
      reportedDeal_ = s.dealNumber;
      out_ << "deal " << s.dealNumber << ": score " << s.scores[2] << ":" << s.scores[1] << std::endl;
    }
    // The whole game state is checked as well, for an end that no single move showed.
    if (auto frame = link_->Link().FinishIfOver(*game_)) link_->SendRaw(*frame);
    if (!wasFinished && link_->Link().Finished())
      out_ << "final score " << s.scores[2] << ":" << s.scores[1] << std::endl;
  }

  void Ended(const std::string& why) {
    out_ << why << std::endl;
    tick_.stop();
    ReportResult();
  }

  void Lost(const std::string& why) {
    // Once the game is decided here, the relay closing the table is its end.
    if (link_ && link_->Link().Finished()) return;
    // Once the result is being read, losing the server is expected.
    if (finished_) return;
    err_ << why << std::endl;
    tick_.stop();
    Leave(1);
  }

  // The service has the game once the relay recorded it; the difference of
  // the tournament scores is this game's result.
  void ReportResult() {
    if (finished_) return;
    finished_ = true;
    if (link_) link_->Close();
    ReadAfter(0);
  }

  void ReadAfter(int attempt) {
    ReadStanding([this, attempt](TourStanding s) {
      // The game count is read up to 21 times, 100 ms apart. If it is still unchanged, the result
      // is printed anyway and the exit code is 1.
      if (s.kon == before_.kon && attempt < 20) {
        // The relay records the game a moment after it closes the table.
        QTimer::singleShot(100, this, [this, attempt] { ReadAfter(attempt + 1); });
        return;
      }
      // The change of the tournament score is what the relay recorded, from
      // whatever score the player had before, below zero too.
      out_ << "result " << (s.score - before_.score) << " (tournament score " << s.score << ", games "
           << s.kon << ", rating " << s.rating << ")" << std::endl;
      // Exit code 0 needs the game count to have changed, whoever won.
      Quit(s.kon == before_.kon ? 1 : 0);
    });
  }

  // Gives the seat back when it is still held, then ends.
  void Leave(int code) {
    if (link_) {
      // After the game starts, seatHeld_ is false, so only the link is closed.
      if (seatHeld_) link_->SendLeave();
      link_->Close();
    }
    // If no seat is held, Quit runs at once. Otherwise the service is asked to clear the seat, and
    // Quit runs when that reply arrives, whatever it says.
    if (!seatHeld_) return Quit(code);
    seatHeld_ = false;
    Send(transport_, addresses_.tournament, SetSeatRequest(options_.table, seat_, 2, ClearedTourPlayer('X'), options_.pw),
         [this, code](WebResult) { Quit(code); });
  }

  void Fail(const std::string& why) {
    err_ << why << std::endl;
    Leave(1);
  }

  void Quit(int code) {
    // Repeat calls do nothing, so the first exit code stays.
    if (done_) return;
    done_ = true;
    exitCode = code;
    tick_.stop();
    QCoreApplication::exit(code);
  }

  TourPlayerOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  Deployment addresses_;
  QtWebTransport transport_;
  TourPlayer record_;
  TourStanding before_;
  std::string address_;
  int port_ = 0;
  int seat_ = 0;
  bool seatHeld_ = false;
  std::unique_ptr<TourConnection> link_;
  std::unique_ptr<Game> game_;
  SeatTwoComputer player_;
  QTimer tick_;
  QTimer waitLimit_;
  int reportedDeal_ = 0;
  bool reportedAway_ = false;
  bool finished_ = false;
  bool done_ = false;
};

}  // namespace

int RunTourPlayer(const TourPlayerOptions& options, std::ostream& out, std::ostream& err) {
  TablePlayer player(options, out, err);
  player.Start();
  QCoreApplication::exec();
  return player.exitCode;
}

}  // namespace quarlo
