// quarlo-server-bench: starts the server on loopback with a scratch database,
// loads it for a few seconds and prints what it measured:
//   - score table reads (POST /ranking gid=80) per second and their p50/p99,
//     from several keep-alive clients at once;
//   - relay latency: the time from one seat's send to the other seat's
//     receipt of a 20-character step frame, p50/p99, over whole games that
//     two computer seats play through the relay (which checks every step);
//   - the replay of a rated game, as the account service runs it before a
//     settlement: microseconds per whole game, p50/p99.
// It stops by itself and removes its scratch files.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "server/form_fields.h"
#include "server/quarlo_server.h"
#include "net/game_replay.h"
#include "net/tour_computer.h"
#include "server/relay_frames.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace quarlo::server;

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
  return v[index];
}

int Connect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  timeval tv{2, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  return fd;
}

bool ReceiveExactly(int fd, std::size_t n, std::string* into = nullptr) {
  char buffer[128];
  std::size_t got = 0;
  while (got < n) {
    const ssize_t r = recv(fd, buffer, std::min(sizeof buffer, n - got), 0);
    if (r <= 0) return false;
    if (into) into->append(buffer, static_cast<std::size_t>(r));
    got += static_cast<std::size_t>(r);
  }
  return true;
}

// One frame from the relay: 73 bytes from a "b" (a deal), 20 otherwise.
bool ReceiveFrame(int fd, std::string& frame) {
  frame.clear();
  if (!ReceiveExactly(fd, 1, &frame)) return false;
  return ReceiveExactly(fd, (frame[0] == 'b' ? quarlo::kTourDealLength : quarlo::kTourFrameLength) - 1, &frame);
}

// Frames up to and with the next deal (a seat that keeps its game gets its
// token before the first one), each read by the seat.
bool ReceiveDeal(int fd, quarlo::TourComputerSeat& seat, std::string& pending) {
  std::string frame;
  do {
    if (!ReceiveFrame(fd, frame)) return false;
    pending += seat.Read(frame);
  } while (frame[0] != 'b');
  return true;
}

void Post(httplib::Client& client, const std::string& path, const std::string& body) {
  client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
}

// Seats BenchA and BenchB at table 1 and plays one game between two computer
// seats; every step frame's way through the relay is timed. False when the
// relay did not behave as a relay should.
bool PlayRelayGame(httplib::Client& setup, int table_port, std::vector<double>& latencies) {
  for (int s = 1; s <= 2; ++s) {
    const std::string d = std::to_string(s);
    Post(setup, "/tournament", "clienton" + d + "=0&gid=80&num=1&can=1&nick" + d + "=" + (s == 1 ? "BenchA" : "BenchB") +
                                   "&score" + d + "=0&kon" + d + "=0&rating" + d + "=0&country" + d +
                                   "=France&city" + d + "=Paris&sex" + d + "=M&ip" + d + "=x&pw" + d + "=secret1");
  }
  std::array<int, 3> fd{-1, Connect(table_port), Connect(table_port)};
  std::array<quarlo::TourComputerSeat, 3> seat{quarlo::TourComputerSeat(1), quarlo::TourComputerSeat(1),
                                               quarlo::TourComputerSeat(2)};
  std::array<std::string, 3> pending;
  bool ok = fd[1] >= 0 && fd[2] >= 0;
  for (int s = 1; s <= 2 && ok; ++s) {
    const std::string hello = seat[s].Connect();
    send(fd[s], hello.data(), hello.size(), MSG_NOSIGNAL);
  }
  for (int s = 1; s <= 2 && ok; ++s) ok = ReceiveDeal(fd[s], seat[s], pending[s]);
  // One frame at a time, from whichever seat has one: the game's steps come
  // one after the other, so at most one seat ever has frames to send.
  while (ok && (!pending[1].empty() || !pending[2].empty())) {
    const int from = pending[1].empty() ? 2 : 1, to = 3 - from;
    const std::string frame = pending[from].substr(0, 20);
    pending[from].erase(0, 20);
    const auto t0 = Clock::now();
    send(fd[from], frame.data(), frame.size(), MSG_NOSIGNAL);
    if (frame[0] == 'o') break;  // the relay closes the table
    if (frame.starts_with("bnext")) {
      for (int s = 1; s <= 2 && ok; ++s) ok = ReceiveDeal(fd[s], seat[s], pending[s]);
      continue;
    }
    std::string passed;
    ok = ReceiveFrame(fd[to], passed);
    latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    if (ok) pending[to] += seat[to].Read(passed);
  }
  ok = ok && seat[1].Finished() && seat[2].Finished();
  for (int s = 1; s <= 2; ++s)
    if (fd[s] >= 0) {
      char drain[128];
      while (recv(fd[s], drain, sizeof drain, 0) > 0) {
      }
      close(fd[s]);
    }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 3;
  int clients = 4;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--seconds") seconds = std::max(0.1, std::atof(argv[i + 1]));
    if (a == "--clients") clients = std::clamp(std::atoi(argv[i + 1]), 1, 64);
  }

  std::random_device device;
  const auto dir = std::filesystem::temp_directory_path() / ("quarlo-server-bench-" + std::to_string(device()));
  std::filesystem::create_directories(dir);
  ServerOptions options;
  options.port = 0;
  options.db_path = (dir / "bench.sqlite").string();
  options.data_dir = (dir / "data").string();
  options.rate_limit = 0;  // every request comes from one address here
  options.quiet = true;
  std::unique_ptr<QuarloServer> server;
  for (int attempt = 0; attempt < 20 && !server; ++attempt) {
    options.tables_base_port = 20000 + static_cast<int>(device() % 30000);
    auto started = QuarloServer::Start(options, nullptr);
    if (started) server = std::move(*started);
  }
  if (!server) {
    std::fprintf(stderr, "quarlo-server-bench: cannot start the server\n");
    return 1;
  }
  const int port = server->http_port();

  {
    httplib::Client setup("127.0.0.1", port);
    for (int i = 0; i < 200; ++i) {
      Post(setup, "/ranking", "gid=80&nick=P" + std::to_string(i) + "&city=Moscow&country=1-001&score=" +
                                  std::to_string((i * 37) % 1400 - 700) + "&R7=M&R8=5.7f&R9=#&R10=#*");
    }
    for (const char* nick : {"BenchA", "BenchB"}) {
      Post(setup, "/account", std::string("nick=") + nick +
                                  "&pw=secret1&city=Paris&country1=France&country2=1-015&sex=M&email=b@x.org"
                                  "&dater=01.01.2024&R01=x&R02=x&R03=x&R04=0&R05=0&R06=0");
    }
  }

  // Score table reads.
  std::atomic<bool> stop{false};
  std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
  std::vector<std::thread> workers;
  std::atomic<long> failures{0};
  const auto http_start = Clock::now();
  for (int c = 0; c < clients; ++c) {
    workers.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      auto& mine = latencies[static_cast<std::size_t>(c)];
      while (!stop) {
        const auto t0 = Clock::now();
        auto res = client.Post("/ranking", "gid=80", "application/x-www-form-urlencoded");
        const auto t1 = Clock::now();
        if (!res || res->status != 200 || res->body.empty() || res->body[0] != '$') ++failures;
        mine.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  stop = true;
  for (auto& w : workers) w.join();
  const double http_elapsed = std::chrono::duration<double>(Clock::now() - http_start).count();
  std::vector<double> all;
  for (const auto& v : latencies) all.insert(all.end(), v.begin(), v.end());

  // Relay latency.
  std::vector<double> relay;
  {
    httplib::Client setup("127.0.0.1", port);
    const auto end = Clock::now() + std::chrono::duration<double>(std::min(seconds, 2.0));
    bool ok = true;
    while (ok && Clock::now() < end) ok = PlayRelayGame(setup, options.tables_base_port + 1, relay);
  }

  server->Stop();
  server.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);

  // The replay of a rated game's settlement, game by game: honest games of
  // the computer against itself, each replayed from its seed and steps.
  std::vector<quarlo::RecordedGame> games;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) games.push_back(quarlo::PlayGameAgainstComputer(seed, 0));
  std::vector<double> replays;
  const auto replay_end = Clock::now() + std::chrono::duration<double>(std::min(seconds, 1.0));
  bool replayed = true;
  for (std::size_t i = 0; replayed && (i < games.size() || Clock::now() < replay_end); ++i) {
    const quarlo::RecordedGame& game = games[i % games.size()];
    const auto t0 = Clock::now();
    const quarlo::ReplayVerdict verdict = quarlo::ReplayGameAgainstComputer(i % games.size() + 1, 0, game.steps);
    replays.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    replayed = verdict.proven && verdict.result == game.result;
  }

  std::printf("score table reads: %zu requests in %.2f s from %d clients: %.0f requests/s, p50 %.0f us, p99 %.0f us, "
              "%ld failed\n",
              all.size(), http_elapsed, clients, static_cast<double>(all.size()) / http_elapsed,
              Percentile(all, 0.50), Percentile(all, 0.99), failures.load());
  std::printf("relay frames: %zu relayed, latency p50 %.0f us, p99 %.0f us\n", relay.size(), Percentile(relay, 0.50),
              Percentile(relay, 0.99));
  std::printf("rated game replays: %zu games, p50 %.1f us, p99 %.1f us per game\n", replays.size(),
              Percentile(replays, 0.50), Percentile(replays, 0.99));
  return (all.empty() || relay.empty() || failures > 0 || !replayed) ? 1 : 0;
}
