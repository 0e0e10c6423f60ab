/*
 * Referees tournament games between two sockets per table, all on one thread. Run polls a wake
 * pipe, one listener per table and every connection, then dispatches to Accept, Read and Flush.
 * Read cuts the input into fixed-size frames for HandleFrame. HandleFrame seats a connection on
 * its first frame, starts the game once both seats are present, and feeds moves to the
 * TourReferee; legal steps pass on to the other seat, and results are written to the store. Within
 * a round, connections are only marked dead or closing, and the end of each round closes and
 * erases them, so references into conns_ stay valid while frames are handled. Sweep enforces the
 * time limits about once a second.
 */
#include "server/relay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <vector>

#include "server/relay_frames.h"
#include "server/tournament_records.h"

namespace quarlo::server {

namespace {

constexpr std::size_t kMaxQueued = 64 * 1024;  // a peer that reads nothing is cut off beyond this
// Beyond this total across all tables, new sockets are closed right after accept.
constexpr std::size_t kMaxConnections = 256;
// Sockets from one address: two seats and a reconnect or two. One address
// can thus never fill the relay for everybody else.
constexpr std::size_t kMaxConnectionsPerAddress = 8;
constexpr auto kClosingGrace = std::chrono::seconds(5);

// Two 32-bit draws are combined into one 64-bit seed for shuffling and for seat tokens.
std::uint64_t DeviceSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// Listens on IPv4 only and returns a non-blocking listening socket, or -1 with error set.
// SO_REUSEADDR lets a restart bind the port while old connections linger.
int Listen(const std::string& host, int port, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
    error = "cannot resolve " + host;
    return -1;
  }
  const int fd = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int on = 1;
  if (fd >= 0) setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (fd < 0 || bind(fd, found->ai_addr, found->ai_addrlen) != 0 || listen(fd, 16) != 0) {
    error = "cannot listen on " + host + ":" + service + ": " + std::strerror(errno);
    if (fd >= 0) close(fd);
    freeaddrinfo(found);
    return -1;
  }
  freeaddrinfo(found);
  return fd;
}

}  // namespace

// Slot 0 of listeners_ stays -1, because tables are numbered from 1.
Relay::Relay(RelayConfig config, SeatBoard& seats, Store& store, EventLog& log)
    : config_(std::move(config)), seats_(seats), store_(store), log_(log), rng_(DeviceSeed()) {
  listeners_.fill(-1);
}

Relay::~Relay() { Stop(); }

// Every table port is bound before the thread starts. If one fails, the ones already bound are
// closed, so Start binds either all tables or none.
Status Relay::Start() {
  for (int n = 1; n <= kTournamentTables; ++n) {
    std::string error;
    listeners_[n] = Listen(config_.host, config_.base_port + n, error);
    if (listeners_[n] < 0) {
      for (int m = 1; m < n; ++m) close(listeners_[m]);
      listeners_.fill(-1);
      return Status::Fail(error);
    }
  }
  // The pipe is non-blocking, so Run can drain it completely without blocking.
  if (pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) return Status::Fail("cannot create a pipe");
  thread_ = std::thread([this] { Run(); });
  return Status::Ok();
}

// Returns at once when no thread runs, so a second call does nothing. The flag and a byte on the
// pipe wake the thread out of poll. Sockets are closed only after the join, because the thread
// uses them.
void Relay::Stop() {
  if (!thread_.joinable()) return;
  stop_ = true;
  const char byte = 0;
  [[maybe_unused]] const auto written = write(wake_[1], &byte, 1);
  thread_.join();
  for (auto& [fd, c] : conns_) close(fd);
  conns_.clear();
  for (int& fd : listeners_) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  close(wake_[0]);
  close(wake_[1]);
}

void Relay::Log(int table, int seat, const std::string& text) {
  if (!log_.enabled()) return;
  std::string line = "relay table " + std::to_string(table);
  if (seat) line += " seat " + std::to_string(seat);
  log_.Line(line + ": " + text);
}

// fds holds the wake pipe at index 0, table n's listener at index n, and the connections after
// those. The one-second poll timeout lets Sweep run even when nothing arrives.
void Relay::Run() {
  std::vector<pollfd> fds;
  auto last_sweep = Clock::now();
  while (!stop_) {
    fds.clear();
    fds.push_back({wake_[0], POLLIN, 0});
    for (int n = 1; n <= kTournamentTables; ++n) fds.push_back({listeners_[n], POLLIN, 0});
    for (const auto& [fd, c] : conns_) {
      // A closing connection reads nothing more but still drains its queued output.
      short events = c.closing ? 0 : POLLIN;
      if (!c.out.empty()) events |= POLLOUT;
      fds.push_back({fd, events, 0});
    }
    const int ready = poll(fds.data(), fds.size(), 1000);
    // EINTR only starts another round; any other poll error ends the thread.
    if (ready < 0 && errno != EINTR) break;
    if (fds[0].revents) {
      char drain[64];
      while (read(wake_[0], drain, sizeof drain) > 0) {
      }
    }
    if (stop_) break;
    for (int n = 1; n <= kTournamentTables; ++n) {
      if (fds[n].revents & POLLIN) Accept(n);
    }
    // Connections accepted in this round are not in fds yet and are served from the next round on.
    // Each fd is looked up again, because handling an earlier one may have marked it dead.
    for (std::size_t i = kTournamentTables + 1; i < fds.size(); ++i) {
      if (!fds[i].revents) continue;
      auto it = conns_.find(fds[i].fd);
      if (it == conns_.end() || it->second.dead) continue;
      Conn& c = it->second;
      if (fds[i].revents & POLLOUT) Flush(c);
      // Read handles POLLHUP and POLLERR too: its recv then reports the disconnection or the
      // error.
      if (!c.dead && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
        if (c.closing) {
          c.dead = true;  // the peer went away before taking the rest
        } else {
          Read(c);
        }
      }
    }
    const auto now = Clock::now();
    if (now - last_sweep >= std::chrono::seconds(1)) {
      Sweep(now);
      last_sweep = now;
    }
    for (auto it = conns_.begin(); it != conns_.end();) {
      // A closing connection is closed once all its output has been sent.
      if (it->second.closing && it->second.out.empty()) it->second.dead = true;
      if (it->second.dead) {
        close(it->first);
        it = conns_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

// Accepts until accept4 fails, which includes an empty queue. A socket over the total limit or the
// per-address limit is closed at once.
void Relay::Accept(int table) {
  for (;;) {
    sockaddr_in addr{};
    socklen_t len = sizeof addr;
    const int fd = accept4(listeners_[table], reinterpret_cast<sockaddr*>(&addr), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    char ip[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &addr.sin_addr, ip, sizeof ip);
    if (conns_.size() >= kMaxConnections || ConnectionsFrom(ip) >= kMaxConnectionsPerAddress) {
      close(fd);
      continue;
    }
    const int on = 1;
    // TCP_NODELAY sends each small frame without waiting to batch it.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    Conn c;
    c.fd = fd;
    c.table = table;
    c.peer = ip;
    c.last_heard = c.accepted = Clock::now();
    conns_.emplace(fd, std::move(c));
  }
}

std::size_t Relay::ConnectionsFrom(const std::string& ip) const {
  std::size_t n = 0;
  // Dead connections waiting to be erased are not counted.
  for (const auto& [fd, c] : conns_) n += !c.dead && c.peer == ip;
  return n;
}

// Reads until the socket would block. Complete frames are handled in order, and a partial frame
// stays in c.in for the next read. Example: with two and a half frames buffered, two are handled
// and half a frame remains.
void Relay::Read(Conn& c) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
    if (n == 0) {
      Drop(c, "disconnected", true);
      return;
    }
    if (n < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      if (errno == EINTR) continue;
      Drop(c, "socket error", true);
      return;
    }
    c.last_heard = Clock::now();
    c.in.append(buffer, static_cast<std::size_t>(n));
    std::size_t used = 0;
    while (c.in.size() - used >= kFrameSize && !c.closing && !c.dead) {
      HandleFrame(c, c.in.substr(used, kFrameSize));
      used += kFrameSize;
    }
    // Once a frame drops or closes the connection, the rest of its input is ignored.
    if (c.closing || c.dead) return;
    c.in.erase(0, used);
  }
}

// Sends until the queue is empty or the socket would block; the rest waits for POLLOUT. A send
// error drops a playing connection, which may return, and only marks a closing connection dead.
void Relay::Flush(Conn& c) {
  while (!c.out.empty()) {
    const ssize_t n = send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      if (errno == EINTR) continue;
      c.out.clear();
      if (!c.closing) {
        Drop(c, "socket error", true);
      } else {
        c.dead = true;
      }
      return;
    }
    c.out.erase(0, static_cast<std::size_t>(n));
  }
}

// Bytes are sent at once when the socket accepts them. last_sent drives the keep-alive timer in
// Sweep. If the queue still exceeds kMaxQueued after a send attempt, the peer is dropped.
void Relay::Queue(int fd, const std::string& bytes) {
  auto it = conns_.find(fd);
  if (it == conns_.end() || it->second.dead) return;
  Conn& c = it->second;
  c.out += bytes;
  c.last_sent = Clock::now();
  Flush(c);
  if (!c.dead && c.out.size() > kMaxQueued) Drop(c, "does not read");
}

// Before a seat is known, the first frame must be a resume or a connect frame for a free seat that
// this address reserved on the seat board. After that, every frame must end in the seat's digit
// and is filtered by kind: chat passes straight to the other seat, frame kinds that only the relay
// may send are ignored, and everything else goes to the referee.
void Relay::HandleFrame(Conn& c, const std::string& frame) {
  TableLink& link = tables_[c.table];
  if (c.seat == 0) {
    if (frame[0] == 'r') return Resume(c, frame);
    const auto seat = ConnectSeat(frame);
    if (!seat) return Drop(c, "first frame is no connect frame");
    if (link.fd[*seat] >= 0) return Drop(c, "seat already connected");
    const auto token = seats_.Connect(c.table, *seat, c.peer);
    if (!token) return Drop(c, "seat not taken from this address");
    c.seat = *seat;
    c.token = *token;
    c.keeps = KeepsGames(frame);
    link.fd[c.seat] = c.fd;
    link.keeps[c.seat] = c.keeps;
    link.address[c.seat] = c.peer;
    Log(c.table, c.seat, "connected from " + c.peer);
    // The second seat's connect starts the game.
    if (link.fd[1] >= 0 && link.fd[2] >= 0) StartGame(c.table);
    return;
  }
  if (frame.back() != static_cast<char>('0' + c.seat)) return Drop(c, "malformed frame");
  // 3 - seat is the other seat: 1 for seat 2, 2 for seat 1.
  const int other = link.fd[3 - c.seat];
  if (ConnectSeat(frame)) return;  // a repeated hello changes nothing
  if (frame[0] == 'k' || frame[0] == 'r') return;  // a keep-alive; a resume on a live connection
  if (frame.starts_with("disA")) return Drop(c, "left the table");
  if (frame[0] == 's') {
    if (link.dealt && other >= 0) Queue(other, frame);  // the table chat
    return;
  }
  if (!link.dealt) return;
  if (frame[0] == 'o') {
    if (c.seat != 1) return;
    // The relay knows the result itself; seat 1's report is only checked.
    if (!link.over) return Log(c.table, c.seat, "result frame before the game's end ignored");
    // The result was recorded when the game ended; the report is only compared and logged.
    CompareResult(c.table, frame);
    return EndGame(c.table);
  }
  if (link.over) return Log(c.table, c.seat, "frame after the game's end ignored");
  if (frame.starts_with("TOut")) {
    if (other >= 0) Queue(other, frame);
    Log(c.table, c.seat, "time is up");
    if (!link.dealt) return;  // the other seat was cut off meanwhile
    // A timeout records seat 1 at minus the largest result when seat 1 ran out of time, and at
    // plus it when seat 2 did.
    Record(c.table, c.seat == 1 ? -static_cast<int>(kMaxGameResult) : static_cast<int>(kMaxGameResult));
    return EndGame(c.table);
  }
  if (frame.starts_with("bnext")) {
    // Only seat 1 may ask, and only when the referee allows the next deal. taken counts the
    // request as one of seat 1's steps.
    if (c.seat != 1 || !link.game->MayDealNext()) return Forfeit(c, "next deal asked for out of turn");
    ++link.taken[1];
    return SendDeal(c.table);
  }
  if (frame[0] == 'a' || frame[0] == 'T' || frame[0] == 'b') {
    // "a", "T" and the deal come from the relay alone: a forged one would end
    // the other player's game (who then leaves and loses) or hand it a deal
    // that nobody dealt.
    Log(c.table, c.seat, "relay frame from a player ignored");
    return;
  }
  RefereeStep(c, frame);
}

// Only a step the referee takes changes the table. taken counts it for TourResumedFrame, the turn
// clock is followed, and the frame goes on to the other seat.
void Relay::RefereeStep(Conn& c, const std::string& frame) {
  TableLink& link = tables_[c.table];
  switch (link.game->Step(c.seat, frame)) {
    case TourReferee::Verdict::NotAStep: return Log(c.table, c.seat, "unknown frame ignored");
    case TourReferee::Verdict::Illegal: return Forfeit(c, "illegal step");
    case TourReferee::Verdict::Taken: break;
  }
  const int table = c.table;
  ++link.taken[c.seat];
  FollowTurn(table);
  if (link.game->Over()) {
    // Recorded before the last step goes on: whatever happens to the sockets
    // from here on, the game was played out.
    Record(table, link.game->Seat1Result());
    link.over = true;
    link.over_since = Clock::now();
  }
  Pass(table, 3 - c.seat, frame);
}

// A frame of the game for a seat: kept for a seat that may come back after
// a drop, and sent when the seat is connected.
void Relay::Pass(int table, int seat, const std::string& frame) {
  TableLink& link = tables_[table];
  // Only a seat that keeps games gets a history, capped at kLargestFrameCount frames. Resume
  // replays this history from the count the returning copy claims.
  if (link.keeps[seat] && link.sent[seat].size() < static_cast<std::size_t>(kLargestFrameCount))
    link.sent[seat].push_back(frame);
  if (link.fd[seat] >= 0) Queue(link.fd[seat], frame);
}

// A new turn starts its move clock.
void Relay::FollowTurn(int table) {
  TableLink& link = tables_[table];
  // turn_since restarts only when Follow reports a change of turn.
  if (link.clock.Follow(link.game->CurrentGame(), false)) link.turn_since = Clock::now();
}

void Relay::Forfeit(Conn& c, const char* why) {
  Log(c.table, c.seat, why);
  Drop(c, "forfeits the game");
}

void Relay::CompareResult(int table, const std::string& frame) {
  const TableLink& link = tables_[table];
  const int own = link.game->Seat1Result();
  const auto reported = ParseResultFrame(frame);
  if (!reported) {
    Log(table, 1, "unreadable result frame; the relay's score " + std::to_string(own) + " stands");
  } else if (reported->seat1 != own) {
    Log(table, 1, "reported " + std::to_string(reported->seat1) + ", the relay's score is " + std::to_string(own) +
                      ": not recorded");
  }
}

// Decides what losing a seat means. Before the deal, the seat's reservation is released. After a
// finished game, the table ends. A seat that may return and keeps games is held; any other seat
// departs and loses. When the fd no longer matches, the seat has already passed to a resumed
// connection, and the table is left alone.
void Relay::Drop(Conn& c, const char* reason, bool may_return) {
  if (c.dead) return;
  c.dead = true;
  c.out.clear();
  if (c.seat == 0) return;
  const int table = c.table;
  const int seat = c.seat;
  c.seat = 0;
  TableLink& link = tables_[table];
  if (link.fd[seat] != c.fd) return;
  link.fd[seat] = -1;
  Log(table, seat, reason);
  if (!link.dealt) {
    seats_.Disconnect(table, seat, c.token);
    return;
  }
  if (link.over) return EndGame(table);  // played out and recorded
  if (may_return && c.keeps && !link.token[seat].empty()) return Hold(table, seat);
  Depart(table, seat, reason);
}

// The seat is gone for good: the other seat wins by the largest result.
void Relay::Depart(int table, int seat, const char* why) {
  TableLink& link = tables_[table];
  Log(table, seat, std::string("leaves the game: ") + why);
  // The seat's live connection, if any, is marked dead so the end of the round closes it.
  if (link.fd[seat] >= 0) {
    auto it = conns_.find(link.fd[seat]);
    if (it != conns_.end()) {
      it->second.seat = 0;
      it->second.dead = true;
    }
    link.fd[seat] = -1;
  }
  // An "a" frame tells the remaining seat which seat left.
  if (link.fd[3 - seat] >= 0) Queue(link.fd[3 - seat], MakeFrame("a", seat));
  Record(table, seat == 1 ? -static_cast<int>(kMaxGameResult) : static_cast<int>(kMaxGameResult));
  EndGame(table);
}

void Relay::Hold(int table, int seat) {
  TableLink& link = tables_[table];
  link.away_since[seat] = Clock::now();
  Log(table, seat, "seat held for its return");
  const int other = link.fd[3 - seat];
  // The other seat, if it keeps games, is told which seat is away and how many seconds the hold
  // lasts.
  if (other >= 0 && link.keeps[3 - seat])
    Queue(other, TourAwayFrame(static_cast<int>(config_.seat_hold.count()), seat));
}

// A copy back after a drop: it must name a held (or still connected) seat
// of a game running at this table, bring that seat's token and come from
// the address the seat connected from. Anything else is dropped unheard.
void Relay::Resume(Conn& c, const std::string& frame) {
  const std::optional<ResumeClaim> claim = ParseTourResumeFrame(frame);
  if (!claim) return Drop(c, "malformed resume frame");
  TableLink& link = tables_[c.table];
  const int seat = claim->seat;
  if (!link.dealt || link.over || !link.keeps[seat] || link.token[seat].empty() || claim->token != link.token[seat] ||
      c.peer != link.address[seat]) {
    return Drop(c, "resume refused");
  }
  // count is the number of kept frames the copy already has; a count above what was ever kept is
  // refused. Frames from count on are resent after the resumed frame. Example: 12 kept frames and
  // a count of 9 resend the last three.
  if (claim->count > static_cast<int>(link.sent[seat].size())) return Drop(c, "resume refused: frames never sent");
  if (link.fd[seat] >= 0) {
    // The copy found its connection dead before the relay did.
    auto it = conns_.find(link.fd[seat]);
    if (it != conns_.end()) {
      it->second.seat = 0;
      it->second.dead = true;
    }
  }
  link.fd[seat] = c.fd;
  link.away_since[seat].reset();
  c.seat = seat;
  c.keeps = true;
  std::string missed = TourResumedFrame(link.taken[seat], seat);
  for (std::size_t i = static_cast<std::size_t>(claim->count); i < link.sent[seat].size(); ++i) missed += link.sent[seat][i];
  Log(c.table, seat, "back from " + c.peer);
  Queue(c.fd, missed);
  const int other = link.fd[3 - seat];
  if (other >= 0 && link.keeps[3 - seat]) Queue(other, TourBackFrame(seat));
}

// Both seats are first checked against the seat board with their tokens. If either seat is no
// longer held, it is dropped and no game starts.
void Relay::StartGame(int table) {
  TableLink& link = tables_[table];
  for (int s = 1; s <= 2; ++s) {
    const auto holder = seats_.Holder(table, s, conns_[link.fd[s]].token);
    if (!holder) {
      // The seat was left on the web service while its socket was still open.
      Drop(conns_[link.fd[s]], "seat no longer held");
      return;
    }
    link.nick[s] = holder->nick;
  }
  link.dealt = true;
  link.game = std::make_unique<TourReferee>();
  seats_.StartGame(table);
  Log(table, 0, "game starts: " + link.nick[1] + " against " + link.nick[2]);
  for (int s = 1; s <= 2; ++s) {
    // Only seats that keep games get a resume token. An empty token makes Resume and Drop treat
    // the seat as unable to return.
    if (!link.keeps[s]) continue;
    link.token[s] = NewSeatToken();
    Queue(link.fd[s], TourTokenFrame(link.token[s], s));
  }
  SendDeal(table);
}

void Relay::SendDeal(int table) {
  const Pack pack = Shuffle(rng_);
  const std::string deal = DealMessage(pack);
  const TableLink& link = tables_[table];
  // The referee gets the pack before the deal goes out, and each deal is passed to both seats and
  // into their histories.
  link.game->Deal(pack);
  FollowTurn(table);
  for (int s = 1; s <= 2; ++s) Pass(table, s, deal);
}

std::string Relay::NewSeatToken() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  // Each character is one of the 16 hex digits, drawn from rng_.
  for (std::size_t i = 0; i < kSeatTokenLength; ++i) token += kHex[rng_.Next() % 16];
  return token;
}

// A store failure is logged, not thrown, so the game ends the same way whether or not the result
// was written.
void Relay::Record(int table, int seat1_result) {
  const TableLink& link = tables_[table];
  try {
    auto db = store_.Acquire();
    RecordTournamentGame(*db, link.nick[1], seat1_result, link.nick[2], -seat1_result);
    Log(table, 0, "result " + link.nick[1] + " " + std::to_string(seat1_result) + ", " + link.nick[2] + " " +
                      std::to_string(-seat1_result));
  } catch (const StoreError& e) {
    Log(table, 0, std::string("result not recorded: ") + e.what());
  }
}

// Connections become closing rather than dead, so their last queued frames still reach the
// players. The table is then reset and its seats freed for new players.
void Relay::EndGame(int table) {
  TableLink& link = tables_[table];
  const auto now = Clock::now();
  for (int s = 1; s <= 2; ++s) {
    if (link.fd[s] < 0) continue;
    auto it = conns_.find(link.fd[s]);
    if (it != conns_.end()) {
      it->second.seat = 0;
      it->second.closing = true;
      it->second.closing_since = now;
    }
  }
  link = TableLink{};
  seats_.FreeTable(table);
  Log(table, 0, "table free");
}

// Closing connections get kClosingGrace to drain, and unseated ones get connect_wait to name a
// seat. During a game, a seat that keeps games is dropped after silence, with the chance to
// return, or sent a keep-alive once keep_alive passes without output. Any other connection ends
// after idle_timeout.
void Relay::Sweep(Clock::time_point now) {
  for (auto& [fd, c] : conns_) {
    if (c.dead) continue;
    if (c.closing) {
      if (now - c.closing_since > kClosingGrace) c.dead = true;
    } else if (c.seat == 0 && now - c.accepted > config_.connect_wait) {
      c.dead = true;  // a socket that names no seat holds a connection for nobody
    } else if (c.keeps && c.seat != 0 && tables_[c.table].dealt) {
      if (now - c.last_heard > config_.silence) {
        Drop(c, "silent", true);
      } else if (now - c.last_sent >= config_.keep_alive) {
        Queue(c.fd, TourKeepAliveFrame(c.seat));
      }
    } else if (now - c.last_heard > config_.idle_timeout) {
      if (c.seat == 0) {
        c.dead = true;
      } else {
        Drop(c, "silent too long");
      }
    }
  }
  for (int n = 1; n <= kTournamentTables; ++n) {
    TableLink& link = tables_[n];
    // A finished game whose seat 1 sent no result frame within the grace period is ended here.
    if (link.over && now - link.over_since > kClosingGrace) {
      Log(n, 1, "no result frame");
      EndGame(n);
      continue;
    }
    if (!link.dealt || link.over) continue;
    for (int seat = 1; seat <= 2; ++seat) {
      if (!link.away_since[seat]) continue;
      // The held seat's move clock runs on; the seat's own copy would have
      // sent "TOut" when it ran out, a moment after the turn's seconds.
      const bool clock_out = link.clock.Player() == seat &&
                             now - link.turn_since > std::chrono::seconds(kTourMoveSeconds + 2);
      if (clock_out || now - *link.away_since[seat] >= config_.seat_hold) {
        Depart(n, seat, clock_out ? "its time ran out while away" : "did not come back");
        // Depart ends the game, so the other seat needs no check.
        break;
      }
    }
  }
  // Seats reserved on the seat board but never connected within seat_wait are released.
  const int expired = seats_.ExpireUnconnected(now, config_.seat_wait);
  if (expired) Log(0, 0, std::to_string(expired) + " seat(s) freed: never connected");
}

}  // namespace quarlo::server
