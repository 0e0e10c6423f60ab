/*
 * Runs a real server on loopback for the tests, backed by a scratch folder and either a SQLite
 * file in it or a freshly created PostgreSQL database, and gives the tests clients to talk to it.
 * TestServer fills its options in the constructor, and Start hands them to QuarloServer::Start, so
 * any change to options must come before Start or before a Restart. Form posts go out through
 * httplib, or through a raw socket bound to another loopback address for PostFrom. A rated game
 * runs in a fixed order: Precharge answers a seed, GameNear plays a game from that seed, and
 * Settle submits the result with its steps. RelayClient is a blocking socket whose reads are
 * bounded by one deadline.
 */
#include "server_fixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <stdexcept>

#include <jpeglib.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <fstream>

#include "online/reply_reader.h"
#include "online/service_requests.h"
#include "online/web_request.h"
#include "engine/input_source.h"
#include "engine/seat_two_computer.h"
#include "net/game_replay.h"
#include "online/rated_record.h"
#include "server/relay_frames.h"
#include <variant>

namespace quarlo::server::testing {

namespace {

// Copies letters, digits and the four unreserved marks as they are and writes every other byte as
// "%" plus two hex digits. For example, a space (0x20) becomes "%20", "&" becomes "%26" and the
// byte 0xE9 becomes "%E9".
std::string Encode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Uses a new connection for each command and closes it on every path. Any status other than
// PGRES_COMMAND_OK throws with the server's message, so a statement that returns rows counts as a
// failure here.
void AdminCommand(const std::string& url, const std::string& sql) {
  PGconn* conn = PQconnectdb(url.c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    const std::string error = PQerrorMessage(conn);
    PQfinish(conn);
    throw std::runtime_error("cannot reach the test PostgreSQL: " + error);
  }
  PGresult* res = PQexec(conn, sql.c_str());
  const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK;
  const std::string error = PQerrorMessage(conn);
  PQclear(res);
  PQfinish(conn);
  if (!ok) throw std::runtime_error(sql + ": " + error);
}

}  // namespace

bool ScratchPostgres::Configured() {
  const char* file = std::getenv("QUARLO_TEST_POSTGRES");
  // An unset variable and an empty one both count as not configured.
  return file && *file;
}

ScratchPostgres::ScratchPostgres() {
  const char* file = std::getenv("QUARLO_TEST_POSTGRES");
  // When the variable is unset, the stream opens no file, the line stays empty and the constructor
  // throws below.
  std::ifstream in(file ? file : "");
  std::getline(in, admin_url_);
  if (admin_url_.empty()) throw std::runtime_error("no PostgreSQL URL in QUARLO_TEST_POSTGRES's file");
  std::random_device device;
  // Two draws from random_device make collisions unlikely when several test processes create
  // databases on one server.
  name_ = "quarlo_test_" + std::to_string(device()) + "_" + std::to_string(device());
  AdminCommand(admin_url_, "CREATE DATABASE " + name_);
  // The admin URL ends in its database name: the same server, another database.
  url_ = admin_url_.substr(0, admin_url_.rfind('/') + 1) + name_;
}

ScratchPostgres::~ScratchPostgres() {
  // FORCE drops the database even while a server still holds sessions on it. Errors are swallowed
  // because an exception leaving a destructor would terminate the test binary.
  try {
    AdminCommand(admin_url_, "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
  } catch (const std::exception&) {
    // The cluster goes away after the tests anyway.
  }
}

TestServer::TestServer() {
  std::random_device device;
  dir_ = std::filesystem::temp_directory_path() / ("quarlo-server-test-" + std::to_string(device()));
  std::filesystem::create_directories(dir_);
  options.host = "127.0.0.1";
  // Port 0 lets the system pick the HTTP port; port() reads the chosen one back from the running
  // server.
  options.port = 0;
  options.db_path = (dir_ / "test.sqlite").string();
  if (ScratchPostgres::Configured()) {
    postgres_ = std::make_unique<ScratchPostgres>();
    // With PostgreSQL configured, db_path holds the scratch database's URL instead of the SQLite
    // file path.
    options.db_path = postgres_->url();
  }
  options.data_dir = (dir_ / "data").string();
  options.rate_limit = 0;
  options.threads = 4;
  options.quiet = true;
}

TestServer::~TestServer() {
  Stop();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void TestServer::Start() {
  // Ten consecutive table ports: try a few random bases until all bind.
  std::random_device device;
  std::string last_error;
  // Each base falls in 20000..49999, and table_port adds the table number to it. After 20 failed
  // bases the error from the last attempt is thrown.
  for (int attempt = 0; attempt < 20; ++attempt) {
    options.tables_base_port = 20000 + static_cast<int>(device() % 30000);
    auto started = QuarloServer::Start(options, nullptr, PasswordHasher::Cost{1, 8192});
    if (started) {
      server_ = std::move(*started);
      return;
    }
    last_error = started.error();
  }
  throw std::runtime_error("cannot start the server: " + last_error);
}

void TestServer::Stop() {
  // Safe to call when not started or already stopped; the destructor relies on this.
  if (server_) server_->Stop();
  server_.reset();
}

std::optional<std::uint64_t> TestServer::Precharge(const std::string& nick, const std::string& pw,
                                                   GameRecord* atStart) {
  // The record read before the pre-charge is the one Settle later compares against, which is why
  // it goes to atStart.
  const auto read = ReadGameRecordReply(PostList("/account", ReadGameRecordRequest(nick, pw).fields));
  if (!read) return std::nullopt;
  if (atStart) *atStart = *read;
  return PrechargeSeed(Post("/account", FormBody(WriteGameRecordRequest(nick, pw, PrechargeRecord(*read)).fields)));
}

std::string TestServer::Settle(const std::string& nick, const std::string& pw, const GameRecord& atStart, int g,
                               std::uint64_t seed, const std::string& steps) {
  // The record is read again because the pre-charge changed it. The settlement is built from this
  // current record together with the one from before the pre-charge.
  const auto now = ReadGameRecordReply(PostList("/account", ReadGameRecordRequest(nick, pw).fields));
  if (!now) return "<no record>";
  return Post("/account",
              FormBody(SettleGameRecordRequest(nick, pw, SettlementRecord(*now, atStart, g), seed, steps).fields));
}

std::optional<int> TestServer::PlayRatedGame(const std::string& nick, const std::string& pw, int wanted) {
  GameRecord atStart;
  const std::optional<std::uint64_t> seed = Precharge(nick, pw, &atStart);
  if (!seed) return std::nullopt;
  // The game needs the seed and the play count from the record as it was before the pre-charge.
  const RecordedGame game = GameNear(*seed, atStart.konL, wanted);
  // Any reply without the "ok" token makes the whole game count as refused.
  if (!ReplyHasToken(Settle(nick, pw, atStart, game.result, *seed, game.steps), "ok")) return std::nullopt;
  return game.result;
}

RecordedGame GameNear(std::uint64_t seed, int gamesPlayed, int wanted) {
  static const Move kChoices[] = {
      {MoveKind::OrderUp},   {MoveKind::Pass, 1},   {MoveKind::Pass, 2},   {MoveKind::NameTrump, 0, kHearts},
      {MoveKind::NameTrump, 0, kDiamonds},          {MoveKind::NameTrump, 0, kClubs},
      {MoveKind::NameTrump, 0, kSpades},            {MoveKind::Discard, 1}, {MoveKind::Discard, 2},
      {MoveKind::Discard, 3}, {MoveKind::Discard, 4}, {MoveKind::Discard, 5}, {MoveKind::Discard, 6},
      {MoveKind::Play, 1},   {MoveKind::Play, 2},   {MoveKind::Play, 3},   {MoveKind::Play, 4},
      {MoveKind::Play, 5},   {MoveKind::Play, 6}};
  // Seeding from the game seed makes the straying choices repeat for the same seed, so a test gets
  // the same game every run.
  std::mt19937 random(static_cast<unsigned>(seed));
  std::optional<RecordedGame> nearest;
  for (int attempt = 0; attempt < 2000; ++attempt) {
    // Cycles through 0 to 5, giving the chance in ten that seat 2 strays at a given step; attempt
    // 0 never strays and attempt 5 strays at about half of its steps.
    const int straying = attempt % 6;  // in 10: how often seat 2 leaves the computer's rules
    GameSetup setup;
    setup.seed = seed;
    setup.gamesPlayed = gamesPlayed;
    Game game(setup);
    game.NewGame();
    ComputerSeatOne seat1;
    SeatTwoComputer seat2;
    RecordedGame played;
    // The guard ends a game that never reaches GameOver; such a game is skipped below.
    for (int guard = 0; guard < 5000 && game.CurrentPhase() != Phase::GameOver; ++guard) {
      if (game.SeatOneToAct() != SeatOneTurn::None) {
        seat1.PhaseStep(game);
      } else {
        std::vector<Move> legal;
        if (static_cast<int>(random() % 10) < straying)
          for (const Move& m : kChoices) {
            // Each candidate is tried on a copy, so a rejected move leaves the real game
            // untouched.
            Game tried = game;
            if (TakeStep(tried, 2, m)) legal.push_back(m);
          }
        // When seat 2 is not straying on this step, or no candidate move was legal, the computer's
        // own rules choose its move.
        if (legal.empty())
          seat2.PhaseStep(game);
        else
          TakeStep(game, 2, legal[random() % legal.size()]);
      }
      for (const Effect& e : game.TakeEffects())
        if (const Moved* m = std::get_if<Moved>(&e)) played.steps += StepText({m->player, m->move}).value_or("");
    }
    if (game.CurrentPhase() != Phase::GameOver) continue;
    const auto& points = game.State().scores;
    // For example, scores[2] = 7 and scores[1] = 5 give a result of 20.
    played.result = 10 * (points[2] - points[1]);
    // A game replaces the kept one only when it is strictly nearer to wanted, so on a tie the
    // earlier game stays.
    if (!nearest || std::abs(played.result - wanted) < std::abs(nearest->result - wanted)) nearest = played;
    if (played.result == wanted) break;
  }
  // Reached with no finished game in 2000 attempts; the fallback game ignores wanted.
  return nearest.value_or(PlayGameAgainstComputer(seed, gamesPlayed));
}

httplib::Client TestServer::Client() {
  httplib::Client client("127.0.0.1", port());
  client.set_read_timeout(5);
  return client;
}

std::string TestServer::Post(const std::string& path, const std::string& body, int* status) {
  auto client = Client();
  auto res = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
  // -1 marks a request that got no HTTP reply at all, such as a timeout or a refused connection.
  if (status) *status = res ? res->status : -1;
  return res ? res->body : std::string("<no reply>");
}

std::string TestServer::PostList(const std::string& path, const FieldList& fields, int* status) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    // Only names and values are encoded; "=" and "&" stay literal as separators, and "&" appears
    // only between fields.
    body += Encode(name) + "=" + Encode(value);
  }
  return Post(path, body, status);
}

std::string TestServer::PostFrom(const std::string& local_ip, const std::string& path, const std::string& body) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{}, remote{};
  local.sin_family = remote.sin_family = AF_INET;
  inet_pton(AF_INET, local_ip.c_str(), &local.sin_addr);
  inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
  remote.sin_port = htons(static_cast<uint16_t>(port()));
  timeval wait{5, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  std::string reply;
  // The socket is bound to local_ip before connecting, so the server sees that address as the
  // client. If bind or connect fails, the reply stays empty and the method returns "<no reply>".
  if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
      connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0) {
    // "Connection: close" makes the server end the connection after the reply, which ends the recv
    // loop with 0. SO_RCVTIMEO limits each recv to 5 seconds.
    const std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    // MSG_NOSIGNAL makes a send on a socket the server has closed return an error instead of
    // raising SIGPIPE.
    [[maybe_unused]] const auto sent = send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    char buffer[1024];
    for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  const auto body_at = reply.find("\r\n\r\n");
  // Everything after the blank line that ends the headers is returned as received; no transfer
  // encoding is undone.
  return body_at == std::string::npos ? std::string("<no reply>") : reply.substr(body_at + 4);
}

httplib::Result TestServer::Get(const std::string& path) { return Client().Get(path.c_str()); }

std::string TestServer::CreateAccount(const std::string& nick, const std::string& pw, const std::string& city) {
  // The body is built raw, without percent-encoding, so bytes in nick, pw and city reach the
  // server exactly as given.
  return Post("/account", "nick=" + nick + "&pw=" + pw + "&city=" + city +
                              "&country1=France&country2=1-015&sex=M&email=" + nick +
                              "@mail.org&dater=01.02.2024&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0");
}

RelayClient::RelayClient(int port, std::chrono::milliseconds wait, const std::string& local_ip) : wait_(wait) {
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{}, local{};
  addr.sin_family = local.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
  inet_pton(AF_INET, local_ip.c_str(), &local.sin_addr);
  // When bind or connect fails, fd_ is left at -1: connected() is then false, Send does nothing
  // and Receive returns nothing.
  if (bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd_);
    fd_ = -1;
    return;
  }
  const int on = 1;
  // TCP_NODELAY sends small frames at once instead of letting them wait to be combined.
  setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

RelayClient::~RelayClient() { Close(); }

void RelayClient::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

void RelayClient::Send(const std::string& bytes) {
  if (fd_ >= 0) [[maybe_unused]] auto sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::optional<std::string> RelayClient::Receive(std::size_t n) {
  std::string out;
  // A single deadline covers the whole read, so wait_ bounds all the recv calls together, not each
  // one.
  const auto deadline = std::chrono::steady_clock::now() + wait_;
  while (fd_ >= 0 && out.size() < n) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
    char buffer[256];
    // Asks only for the bytes still missing, so the start of the next frame stays in the socket.
    // For example, with n = 73 and 40 bytes already read, the next recv reads at most 33.
    const ssize_t got = recv(fd_, buffer, std::min(sizeof buffer, n - out.size()), 0);
    if (got <= 0) return std::nullopt;
    out.append(buffer, static_cast<std::size_t>(got));
  }
  // Reached when the socket was never open or was closed, with fewer than n bytes read.
  if (out.size() < n) return std::nullopt;
  return out;
}

bool RelayClient::ClosedByServer() {
  const auto deadline = std::chrono::steady_clock::now() + wait_;
  // Incoming data is read and thrown away until recv reports end of stream or an error, which
  // counts as closed. A timeout, or a poll error, gives false. A socket already closed on this
  // side returns true without waiting.
  while (fd_ >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[256];
    const ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
    if (got <= 0) return true;
  }
  return true;
}

std::string Frame(const std::string& text, int seat) { return MakeFrame(text, seat); }

std::string MakeJpeg(int width, int height, bool flat_grey_progressive) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer and sets buffer and size; the bytes are copied into a
  // string before std::free releases it.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = flat_grey_progressive ? 1 : 3;
  info.in_color_space = flat_grey_progressive ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  if (flat_grey_progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  // Every sample starts at 128. Rows in grey mode are never rewritten, which gives the flat
  // picture.
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * info.input_components, 128);
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < width && !flat_grey_progressive; ++x) {
      // Red and green wrap around at 256; for example x = 40 gives 280, which is stored as 24.
      row[3 * x] = static_cast<unsigned char>(x * 7);
      row[3 * x + 1] = static_cast<unsigned char>(info.next_scanline * 5);
      row[3 * x + 2] = 128;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::string jpeg(reinterpret_cast<char*>(buffer), size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return jpeg;
}

}  // namespace quarlo::server::testing
