// A real quarlo-server on loopback for the tests, with a scratch database and
// data folder, plus small clients: form posts in both of the program's body
// styles and a blocking relay socket.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/game_replay.h"
#include "online/service_requests.h"
#include "server/quarlo_server.h"

namespace quarlo::server::testing {

using FieldList = std::vector<std::pair<std::string, std::string>>;

// The PostgreSQL server of the tests, when they run against PostgreSQL: the
// environment variable QUARLO_TEST_POSTGRES names a file holding its URL
// (tools/test-postgres.sh writes it). Each scratch database is dropped again
// when the object goes.
class ScratchPostgres {
 public:
  static bool Configured();
  ScratchPostgres();  // creates a fresh database
  ~ScratchPostgres();
  ScratchPostgres(const ScratchPostgres&) = delete;
  ScratchPostgres& operator=(const ScratchPostgres&) = delete;
  const std::string& url() const { return url_; }

 private:
  std::string admin_url_, name_, url_;
};

class TestServer {
 public:
  // A fresh scratch folder and database (a SQLite file, or a PostgreSQL
  // database when the tests run against PostgreSQL); options may be adjusted
  // before Start().
  TestServer();
  ~TestServer();

  ServerOptions options;
  void Start();
  void Stop();
  void Restart() {
    Stop();
    Start();
  }

  int port() const { return server_->http_port(); }
  int table_port(int table) const { return options.tables_base_port + table; }
  const std::filesystem::path& dir() const { return dir_; }

  // A raw body, values inserted as they are.
  std::string Post(const std::string& path, const std::string& body, int* status = nullptr);
  // A field list: names and values percent-encoded, joined by "&".
  std::string PostList(const std::string& path, const FieldList& fields, int* status = nullptr);
  // A raw body sent from another loopback address (such as 127.0.0.2): a
  // second machine as far as the server can tell. The reply body, or
  // "<no reply>".
  std::string PostFrom(const std::string& local_ip, const std::string& path, const std::string& body);
  httplib::Result Get(const std::string& path);
  httplib::Client Client();

  // Helpers over the account service.
  std::string CreateAccount(const std::string& nick, const std::string& pw, const std::string& city = "Paris");
  // One rated game as the program plays it: the pre-charge before the game,
  // then a game from the seed it answered, played out and settled with its
  // steps. The packs of a seed may never let the player reach a result, so
  // the game is the one nearest to `wanted` that turns up. Its result, or
  // nothing when the service refused a step.
  std::optional<int> PlayRatedGame(const std::string& nick, const std::string& pw, int wanted = 10);
  // The pre-charge alone: the seed it answered, nothing when refused;
  // `atStart` gets the record as it was read before it.
  std::optional<std::uint64_t> Precharge(const std::string& nick, const std::string& pw, GameRecord* atStart);
  // The settlement alone: the record read now with the result g, the seed
  // and the steps as given; the service's answer.
  std::string Settle(const std::string& nick, const std::string& pw, const GameRecord& atStart, int g,
                     std::uint64_t seed, const std::string& steps);

 private:
  std::filesystem::path dir_;
  std::unique_ptr<ScratchPostgres> postgres_;
  std::unique_ptr<QuarloServer> server_;
};

// A blocking client of one relay table; every read waits at most `wait`.
// local_ip: the loopback address it comes from (another machine, as far as
// the server can tell).
class RelayClient {
 public:
  RelayClient(int port, std::chrono::milliseconds wait = std::chrono::milliseconds(2000),
              const std::string& local_ip = "127.0.0.1");
  ~RelayClient();
  bool connected() const { return fd_ >= 0; }
  void Send(const std::string& bytes);
  // Exactly n bytes, or nothing when the socket closed or the wait ran out.
  std::optional<std::string> Receive(std::size_t n);
  // True when the server closes the socket within the wait.
  bool ClosedByServer();
  void Close();

 private:
  int fd_ = -1;
  std::chrono::milliseconds wait_;
};

// An honest game against the computer from `seed` (the player's count
// before it: `gamesPlayed`), its result for the player as near to `wanted`
// as turns up: seat 2 plays by the computer's rules and now and then takes
// another legal step.
RecordedGame GameNear(std::uint64_t seed, int gamesPlayed, int wanted);

// A frame as the program sends it: padded with "#", seat digit last.
std::string Frame(const std::string& text, int seat);

// A small JPEG picture made with libjpeg; or a flat grey progressive one.
std::string MakeJpeg(int width, int height, bool flat_grey_progressive = false);

}  // namespace quarlo::server::testing
