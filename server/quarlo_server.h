// quarlo-server as one object: the store, the web services behind the HTTP
// front and the tournament relay, started together and stopped together. The
// executable, the tests and the benchmark all run the server through it.
#pragma once

#include <cstdio>
#include <memory>

#include "records/result.h"
#include "server/event_log.h"
#include "server/http_front.h"
#include "server/http_routes.h"
#include "server/password_guard.h"
#include "server/password_hash.h"
#include "server/rate_limiter.h"
#include "server/relay.h"
#include "server/seat_board.h"
#include "server/server_options.h"
#include "server/service_context.h"
#include "server/store.h"

namespace quarlo::server {

class QuarloServer {
 public:
  // Opens the database, prepares the data folder, binds the HTTP port (a
  // free one when the port is 0) and the ten table ports, and starts serving.
  // log may be null (no log).
  static Result<std::unique_ptr<QuarloServer>> Start(const ServerOptions& options, std::FILE* log,
                                                      PasswordHasher::Cost cost = {});
  ~QuarloServer();

  int http_port() const { return http_port_; }
  void Stop();

 private:
  explicit QuarloServer(const ServerOptions& options, std::FILE* log, PasswordHasher::Cost cost);

  ServerOptions options_;
  EventLog log_;
  PasswordHasher hasher_;
  PasswordGuard password_guard_;
  SeatBoard seats_;
  RateLimiter limiter_;
  ReplyCache score_tables_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<ServiceContext> ctx_;
  std::unique_ptr<Relay> relay_;
  std::unique_ptr<HttpRoutes> routes_;
  std::unique_ptr<HttpFront> http_;
  int http_port_ = 0;
  bool running_ = false;
};

}  // namespace quarlo::server
