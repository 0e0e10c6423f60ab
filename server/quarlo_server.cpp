/*
 * Builds the server in a fixed order: password hashing, the data folder, the store and its
 * cache-invalidation watch, the shared service context, the optional tournament relay, then the
 * HTTP front. A failure at any step returns an error, and the partly built server is destroyed.
 * Stop halts HTTP first and the relay last.
 */
#include "server/quarlo_server.h"

#include "server/data_folder.h"

namespace quarlo::server {

// When quiet is set, log_ gets a null file, so logging is off whatever the caller passed.
QuarloServer::QuarloServer(const ServerOptions& options, std::FILE* log, PasswordHasher::Cost cost)
    : options_(options), log_(options.quiet ? nullptr : log), hasher_(cost), limiter_(options.rate_limit) {}

Result<std::unique_ptr<QuarloServer>> QuarloServer::Start(const ServerOptions& options, std::FILE* log,
                                                          PasswordHasher::Cost cost) {
  using R = Result<std::unique_ptr<QuarloServer>>;
  if (!InitPasswordHashing()) return R::Fail("libsodium cannot be initialised");
  // The server lives on the heap and never moves, so the context, relay and routes can keep
  // references to its members.
  std::unique_ptr<QuarloServer> server(new QuarloServer(options, log, cost));
  const ServerOptions& o = server->options_;

  if (auto prepared = PrepareDataFolder(o.data_dir); !prepared) return R::Fail(prepared.error);
  // One connection per worker and one for the relay, so nobody waits for a
  // connection while another thread works.
  auto store = Store::Open(o.db_path, o.threads + 1);
  if (!store) return R::Fail(store.error());
  server->store_ = std::move(*store);
  // Other processes on the same database announce their score-table writes.
  server->store_->WatchTableChanges([s = server.get()](int gid) {
    if (gid == 0) {
      s->score_tables_.InvalidateAll();
    } else {
      s->score_tables_.Invalidate(gid);
    }
  });
  // The context refers to members of the server and must not outlive it. It is created only after
  // store_ is set.
  server->ctx_.reset(new ServiceContext{*server->store_, server->hasher_, server->seats_, server->options_,
                                        server->score_tables_, server->password_guard_});

  if (o.tables) {
    RelayConfig relay{o.host, o.tables_base_port, o.idle_timeout, o.seat_wait, o.connect_wait};
    relay.seat_hold = o.seat_hold;
    server->relay_ = std::make_unique<Relay>(relay, server->seats_, *server->store_, server->log_);
    if (auto started = server->relay_->Start(); !started) return R::Fail(started.error);
  }

  HttpLimits limits;
  limits.network_threads = o.network_threads;
  limits.workers = o.threads;
  limits.keep_alive = o.keep_alive;
  limits.header_time = o.header_time;
  limits.body_time = o.header_time;
  limits.connections_per_address = o.connections_per_address;
  limits.trusted_proxies = o.trusted_proxies;
  server->routes_ = std::make_unique<HttpRoutes>(*server->ctx_, server->log_);
  server->http_ = std::make_unique<HttpFront>(limits, *server->routes_, server->limiter_, server->log_);
  auto port = server->http_->Start(o.host, o.port);
  // When the HTTP port cannot be bound, the relay, which is already serving, is stopped before the
  // error returns.
  if (!port) {
    if (server->relay_) server->relay_->Stop();
    return R::Fail(port.error());
  }
  server->http_port_ = *port;
  server->running_ = true;
  server->log_.Line("listening on " + o.host + ":" + std::to_string(server->http_port_) +
                    (o.tables ? ", tables on ports " + std::to_string(o.tables_base_port + 1) + ".." +
                                    std::to_string(o.tables_base_port + 10)
                              : std::string(", no tables")) +
                    ", database " + (Store::IsPostgresUrl(o.db_path) ? std::string("PostgreSQL") : o.db_path) +
                    ", data " + o.data_dir);
  return R::Ok(std::move(server));
}

QuarloServer::~QuarloServer() { Stop(); }

// HTTP stops first, so no new request reaches the store or the seat board while the relay still
// runs. running_ keeps "stopped" from being logged twice when the destructor calls Stop again.
void QuarloServer::Stop() {
  if (http_) http_->Stop();
  if (running_) {
    running_ = false;
    log_.Line("stopped");
  }
  if (relay_) relay_->Stop();
}

}  // namespace quarlo::server
