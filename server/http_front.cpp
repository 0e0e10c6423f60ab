/*
 * Serves HTTP/1.1 with Boost.Beast over one io_context per network thread. Start binds the
 * acceptor on the first context and hands accepted sockets to the contexts in turn, once
 * Impl::Admit has checked the per-address cap. Each Session reads the header and body under the
 * configured timeouts and applies the rate limiter and the path's body limit. It then gives the
 * request to HttpRoutes. Quick answers are written at once; the rest are handled on the worker
 * pool, and the reply is posted back to the session's context. Stop joins the network threads and
 * workers before destroying the contexts.
 */
#include "server/http_front.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <variant>
#include <vector>

#include "server/form_fields.h"

namespace quarlo::server {

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

struct HttpFront::Impl {
  Impl(HttpLimits l, HttpRoutes& r, RateLimiter& rl, EventLog& lg) : limits(l), routes(r), limiter(rl), log(lg) {}

  void Accept();
  // False when the address already holds its share of connections.
  bool Admit(const std::string& address);
  void Leave(const std::string& address);

  HttpLimits limits;
  HttpRoutes& routes;
  RateLimiter& limiter;
  EventLog& log;
  std::vector<std::unique_ptr<net::io_context>> contexts;
  std::vector<net::executor_work_guard<net::io_context::executor_type>> guards;
  std::vector<std::thread> threads;
  std::unique_ptr<net::thread_pool> workers;
  std::unique_ptr<tcp::acceptor> acceptor;
  std::unique_ptr<net::steady_timer> accept_pause;
  std::size_t next_context = 0;  // touched by the accepting thread only
  std::mutex addresses_mutex;
  // Counts open sessions per peer address. It is guarded by addresses_mutex because sessions end
  // on any network thread.
  std::unordered_map<std::string, int> addresses;
};

namespace {

using TextReply = http::response<http::string_body>;
using FileReply = http::response<http::file_body>;
using HeadReply = http::response<http::empty_body>;

// Handles one connection, reading requests one after another with a fresh parser each time. The
// session stays alive through the shared_ptr each pending handler captures. Once the last handler
// finishes without queuing another, the session is destroyed and its address slot is returned.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(HttpFront::Impl& front, tcp::socket socket, std::string remote_ip)
      : front_(front), stream_(std::move(socket)), remote_ip_(std::move(remote_ip)) {
    beast::error_code ec;
    const auto local = stream_.socket().local_endpoint(ec);
    if (!ec) {
      local_ip_ = local.address().to_string();
      local_port_ = local.port();
    }
  }
  // Pairs with the Admit in Accept and uses the peer address, not client_ip_.
  ~Session() { front_.Leave(remote_ip_); }

  void Start() { ReadHeader(); }

 private:
  // Between two requests: wait for the first byte of the next one as long
  // as a keep-alive connection may idle; from then on the header time runs.
  void WaitForRequest() {
    // Bytes of a pipelined next request are already buffered, so they are parsed at once.
    if (buffer_.size() > 0) return ReadHeader();
    // Frees the buffer's memory while the connection idles.
    buffer_.shrink_to_fit();
    stream_.expires_after(front_.limits.keep_alive);
    stream_.async_read_some(buffer_.prepare(2048), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
      if (ec) return self->Close();
      self->buffer_.commit(n);
      self->ReadHeader();
    });
  }

  void ReadHeader() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(front_.limits.max_header));
    // Until the path is known the body limit is kMaxPhotoBody; OnHeader then sets the path's own
    // limit.
    parser_->body_limit(kMaxPhotoBody);
    stream_.expires_after(front_.limits.header_time);
    http::async_read_header(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->OnHeader(ec);
    });
  }

  void OnHeader(beast::error_code ec) {
    if (ec == http::error::header_limit) return Fail(431);
    if (ec) return Close();
    auto& req = parser_->get();
    const std::string_view target(req.target().data(), req.target().size());
    path_ = PercentDecode(target.substr(0, target.find('?')), false);
    client_ip_ = CallerOf(req);
    // The rate limit is applied per caller before any body is read.
    if (!front_.limiter.Allow(client_ip_, RateLimiter::Clock::now())) return Fail(429);
    const std::size_t limit = BodyLimit(path_);
    // A declared length over the limit is refused at once. A body without Content-Length is
    // stopped by the parser's limit in ReadBody.
    if (const auto length = parser_->content_length(); length && *length > limit) return Fail(413);
    parser_->body_limit(limit);
    // A request without a body is complete after its header.
    if (parser_->is_done()) return Dispatch();
    if (beast::iequals(req[http::field::expect], "100-continue")) {
      // The client waits for this before it sends the body.
      static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
      stream_.expires_after(front_.limits.write_time);
      net::async_write(stream_, net::buffer(kContinue), [self = shared_from_this()](beast::error_code ec, std::size_t) {
        if (ec) return self->Close();
        self->ReadBody();
      });
      return;
    }
    ReadBody();
  }

  std::string CallerOf(const http::request<http::string_body>& req) const {
    const auto& proxies = front_.limits.trusted_proxies;
    // Only a listed proxy may name the caller; for anyone else the header is ignored.
    if (std::find(proxies.begin(), proxies.end(), remote_ip_) == proxies.end()) return remote_ip_;
    const auto forwarded = req["X-Forwarded-For"];
    std::string_view last(forwarded.data(), forwarded.size());
    // Takes the last entry, the one the proxy itself appended: "a, b" gives "b", with spaces
    // trimmed. An empty or unparsable entry falls back to the peer address.
    if (const auto comma = last.rfind(','); comma != std::string_view::npos) last.remove_prefix(comma + 1);
    while (!last.empty() && last.front() == ' ') last.remove_prefix(1);
    while (!last.empty() && last.back() == ' ') last.remove_suffix(1);
    beast::error_code ec;
    const auto address = net::ip::make_address(std::string(last), ec);
    return ec ? remote_ip_ : address.to_string();
  }

  void ReadBody() {
    stream_.expires_after(front_.limits.body_time);
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec == http::error::body_limit) return self->Fail(413);
      if (ec) return self->Close();
      self->Dispatch();
    });
  }

  void Dispatch() {
    auto& parsed = parser_->get();
    keep_alive_ = parsed.keep_alive();
    HttpRequest req;
    req.method = std::string(parsed.method_string());
    req.path = path_;
    req.host = std::string(parsed[http::field::host]);
    req.content_type = std::string(parsed[http::field::content_type]);
    req.range = std::string(parsed[http::field::range]);
    req.body = std::move(parsed.body());
    req.remote_ip = client_ip_;
    req.local_ip = local_ip_;
    req.local_port = local_port_;
    head_ = req.method == "HEAD";
    method_ = req.method;
    // Frees the parsed request; ReadHeader makes a new parser for the next one.
    parser_.reset();
    // Quick routes are answered on the network thread itself.
    if (auto quick = front_.routes.Quick(req)) return Reply(std::move(*quick));
    // The database and the disk: on a worker; the reply comes back to this
    // connection's network thread.
    net::post(*front_.workers, [self = shared_from_this(), req = std::move(req)] {
      HttpReply reply = self->front_.routes.Handle(req);
      net::post(self->stream_.get_executor(),
                [self, reply = std::move(reply)]() mutable { self->Reply(std::move(reply)); });
    });
  }

  // An answer to a request that was not read completely: the connection
  // cannot carry another one.
  void Fail(int status) {
    keep_alive_ = false;
    linger_ = true;
    head_ = false;
    // The method goes to the log line and may be empty; an empty method is logged as "?".
    if (parser_) {
      method_ = std::string(parser_->get().method_string());
    }
    parser_.reset();
    Reply(HttpReply{status, "text/plain", {}, {}, {}});
  }

  template <class Response>
  void Fill(Response& res, const HttpReply& reply) {
    // Always answers HTTP/1.1. An entry in reply.headers overwrites a same-named header set before
    // it.
    res.version(11);
    res.result(static_cast<unsigned>(reply.status));
    if (!reply.content_type.empty()) res.set(http::field::content_type, reply.content_type);
    for (const auto& [name, value] : reply.headers) res.set(name, value);
    res.keep_alive(keep_alive_);
  }

  void Reply(HttpReply reply) {
    std::uint64_t size = reply.body.size();
    if (!reply.file.empty()) {
      http::file_body::value_type file;
      beast::error_code ec;
      file.open(reply.file.c_str(), beast::file_mode::scan, ec);
      // A file that cannot be opened turns into an empty 404.
      if (ec) {
        reply = HttpReply{404, "text/plain", {}, {}, {}};
        size = 0;
      } else {
        size = file.size();
        if (!head_) {
          auto res = std::make_shared<FileReply>();
          Fill(*res, reply);
          res->body() = std::move(file);
          res->prepare_payload();
          return Write(res, reply.status, size);
        }
      }
    }
    // HEAD gets the length the body would have, and no body is sent.
    if (head_) {
      auto res = std::make_shared<HeadReply>();
      Fill(*res, reply);
      res->content_length(size);
      return Write(res, reply.status, size);
    }
    auto res = std::make_shared<TextReply>();
    Fill(*res, reply);
    res->body() = std::move(reply.body);
    res->prepare_payload();
    Write(res, reply.status, size);
  }

  template <class Response>
  void Write(std::shared_ptr<Response> res, int status, std::uint64_t size) {
    // Writes one line per reply: caller, method, path, status and byte count.
    if (front_.log.enabled()) {
      front_.log.Line((client_ip_.empty() ? remote_ip_ : client_ip_) + " " + (method_.empty() ? std::string("?") : method_) + " " + path_ + " " +
                      std::to_string(status) + " " + std::to_string(size));
    }
    method_.clear();
    stream_.expires_after(front_.limits.write_time);
    http::async_write(stream_, *res, [self = shared_from_this(), res](beast::error_code ec, std::size_t) {
      if (ec) return self->Close();
      if (self->linger_) return self->Linger();
      if (!self->keep_alive_) return self->Close();
      self->WaitForRequest();
    });
  }

  // After refusing a request whose body was not read: stop sending, then
  // read and drop what the client still sends for a moment, so that closing
  // with unread bytes does not reset the connection before the client has
  // read the answer.
  void Linger() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    linger_ = false;
    // The client gets one second in all, not one second per read.
    linger_until_ = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    Drain();
  }

  void Drain() {
    const auto left = linger_until_ - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return Close();
    buffer_.clear();
    stream_.expires_after(left);
    stream_.async_read_some(buffer_.prepare(16 * 1024), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->Close();
      self->Drain();
    });
  }

  void Close() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    stream_.close();
  }

  HttpFront::Impl& front_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::string remote_ip_, local_ip_;
  std::string client_ip_;  // the caller: the peer, or whom a trusted proxy names
  int local_port_ = 0;
  std::string path_, method_;
  bool keep_alive_ = true;
  bool linger_ = false;
  std::chrono::steady_clock::time_point linger_until_;
  bool head_ = false;
};

}  // namespace

// Counts one more connection for the address unless the cap is reached; a cap of 0 or less means
// no cap. With a cap of 2, a third open connection from one address is refused until one closes.
bool HttpFront::Impl::Admit(const std::string& address) {
  std::lock_guard lock(addresses_mutex);
  int& count = addresses[address];
  if (limits.connections_per_address > 0 && count >= limits.connections_per_address) {
    if (count == 0) addresses.erase(address);
    return false;
  }
  ++count;
  return true;
}

void HttpFront::Impl::Leave(const std::string& address) {
  std::lock_guard lock(addresses_mutex);
  auto it = addresses.find(address);
  // Erasing at zero keeps the map from growing with every address ever seen.
  if (it != addresses.end() && --it->second <= 0) addresses.erase(it);
}

// After the first call from Start, this runs only on context 0's thread, which owns the acceptor
// and the pause timer. Sockets go round-robin: with three contexts they go to 0, 1, 2, 0 and so
// on. Each completion queues the next accept unless the acceptor was closed or the wait aborted.
void HttpFront::Impl::Accept() {
  net::io_context& target = *contexts[next_context];
  next_context = (next_context + 1) % contexts.size();
  acceptor->async_accept(target, [this](beast::error_code ec, tcp::socket socket) {
    if (ec == net::error::operation_aborted || !acceptor->is_open()) return;
    if (ec) {
      // Out of descriptors and the like: breathe, then go on accepting.
      log.Line(std::string("accept: ") + ec.message());
      accept_pause->expires_after(std::chrono::milliseconds(100));
      accept_pause->async_wait([this](beast::error_code wait_ec) {
        if (!wait_ec) Accept();
      });
      return;
    }
    beast::error_code peer_ec;
    const auto peer = socket.remote_endpoint(peer_ec);
    if (!peer_ec) {
      std::string address = peer.address().to_string();
      // Each Session's destructor calls Leave, which balances this Admit.
      if (Admit(address)) {
        socket.set_option(tcp::no_delay(true), peer_ec);  // replies are small; never wait for a delayed ACK
        // The session starts on the thread that owns its socket.
        net::post(socket.get_executor(), [this, s = std::make_shared<Session>(*this, std::move(socket), address)] {
          s->Start();
        });
      }
      // Over the cap: the socket closes as it goes out of scope.
    }
    Accept();
  });
}

HttpFront::HttpFront(HttpLimits limits, HttpRoutes& routes, RateLimiter& limiter, EventLog& log)
    : impl_(std::make_unique<Impl>(limits, routes, limiter, log)) {}

HttpFront::~HttpFront() { Stop(); }

Result<int> HttpFront::Start(const std::string& host, int port) {
  Impl& f = *impl_;
  // Counts below 1 become 1, here and for the workers.
  const int threads = std::max(1, f.limits.network_threads);
  for (int i = 0; i < threads; ++i) {
    // A concurrency hint of 1 matches the single thread that runs each context.
    f.contexts.push_back(std::make_unique<net::io_context>(1));
    // Work guards keep run() from returning while a context has nothing to do; Stop drops them
    // first.
    f.guards.push_back(net::make_work_guard(*f.contexts.back()));
  }
  f.workers = std::make_unique<net::thread_pool>(static_cast<std::size_t>(std::max(1, f.limits.workers)));
  beast::error_code ec;
  const auto address = net::ip::make_address(host == "localhost" ? "127.0.0.1" : host, ec);
  if (ec) return Result<int>::Fail("cannot listen on " + host + ": not an IP address");
  f.acceptor = std::make_unique<tcp::acceptor>(*f.contexts[0]);
  f.accept_pause = std::make_unique<net::steady_timer>(*f.contexts[0]);
  const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
  f.acceptor->open(endpoint.protocol(), ec);
  if (!ec) f.acceptor->set_option(net::socket_base::reuse_address(true), ec);
  if (!ec) f.acceptor->bind(endpoint, ec);
  if (!ec) f.acceptor->listen(net::socket_base::max_listen_connections, ec);
  if (ec) {
    Stop();
    return Result<int>::Fail("cannot listen on " + host + ":" + std::to_string(port) + ": " + ec.message());
  }
  // With port 0 the system picks a port, and the caller learns it from the result.
  const int bound = f.acceptor->local_endpoint().port();
  // The first accept is queued before the threads start, so it is already waiting once context 0
  // runs.
  f.Accept();
  for (auto& context : f.contexts) f.threads.emplace_back([c = context.get()] { c->run(); });
  return Result<int>::Ok(bound);
}

void HttpFront::Stop() {
  Impl& f = *impl_;
  // Contexts are cleared at the end of Stop, so a second call, such as the destructor's after an
  // explicit Stop, does nothing.
  if (f.contexts.empty()) return;
  f.guards.clear();
  // Stopped contexts run no further handlers, so no session goes on after the join.
  for (auto& context : f.contexts) context->stop();
  for (auto& thread : f.threads) thread.join();
  f.threads.clear();
  // Requests on the workers finish; their replies go nowhere.
  if (f.workers) {
    f.workers->stop();
    f.workers->join();
    f.workers.reset();
  }
  // The acceptor is closed only after all network threads are joined, so no accept handler runs
  // alongside.
  if (f.acceptor) {
    beast::error_code ec;
    f.acceptor->close(ec);
  }
  f.accept_pause.reset();
  f.acceptor.reset();
  f.contexts.clear();  // closes every connection that was still open
}

}  // namespace quarlo::server
