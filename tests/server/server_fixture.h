// A real quarlo-server on loopback for the tests, with a scratch database and
// data folder, plus small clients: form posts in both of the program's body
// styles and a blocking relay socket.
#pragma once

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  // then the settlement with the result g. True when both were accepted.
  bool PlayRatedGame(const std::string& nick, const std::string& pw, int g);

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

// A frame as the program sends it: padded with "#", seat digit last.
std::string Frame(const std::string& text, int seat);

// A small JPEG picture made with libjpeg; or a flat grey progressive one.
std::string MakeJpeg(int width, int height, bool flat_grey_progressive = false);

}  // namespace quarlo::server::testing
