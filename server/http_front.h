// The HTTP side of the server on Boost.Beast: a few network threads run
// every connection's reading and writing as events, so an open keep-alive
// connection costs a little memory and no thread; anything that touches the
// database or the disk runs on a fixed pool of workers, so a slow query never
// holds up the network threads. In front of every request: the rate limit,
// limits on header size, body size and header time (slow clients are cut
// off), and a cap on connections per address.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "records/result.h"
#include "server/event_log.h"
#include "server/http_routes.h"
#include "server/rate_limiter.h"

namespace quarlo::server {

struct HttpLimits {
  int network_threads = 1;
  int workers = 8;                               // the database and disk pool
  std::size_t max_header = 8 * 1024;             // request line and headers
  std::chrono::seconds header_time{10};          // the whole header must arrive within this
  std::chrono::seconds body_time{10};            // and the body within this after it
  std::chrono::seconds keep_alive{60};           // a connection between two requests
  std::chrono::seconds write_time{10};           // a reply must be taken within this
  int connections_per_address = 256;             // 0: no cap
  // Requests from these addresses (a reverse proxy) name their caller in the
  // last entry of X-Forwarded-For.
  std::vector<std::string> trusted_proxies;
};

class HttpFront {
 public:
  HttpFront(HttpLimits limits, HttpRoutes& routes, RateLimiter& limiter, EventLog& log);
  ~HttpFront();
  HttpFront(const HttpFront&) = delete;
  HttpFront& operator=(const HttpFront&) = delete;

  // Binds (port 0: any free port) and starts serving; the port it listens on.
  Result<int> Start(const std::string& host, int port);
  // Closes the listener and every connection; waits for running requests.
  void Stop();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace quarlo::server
