/*
 * Turns the command line into ServerOptions, starting from the struct's defaults and overwriting
 * one field per recognised option. Flags without a value are matched first. Every other argument
 * takes the next one as its value, and each numeric value is checked against a fixed range before
 * it is stored. The first bad option ends parsing with a message; --help only sets a flag, so
 * later options are still parsed and can still fail.
 */
#include "server/server_options.h"

#include "server/form_fields.h"

namespace quarlo::server {

namespace {

bool ParsePort(const std::string& text, int& out) {
  const auto n = ParseInteger(text);
  // Zero is accepted because port 0 picks a free port.
  if (!n || *n < 0 || *n > 65535) return false;
  out = static_cast<int>(*n);
  return true;
}

bool ParseCount(const std::string& text, long long min, long long max, long long& out) {
  const auto n = ParseInteger(text);
  if (!n || *n < min || *n > max) return false;
  out = *n;
  return true;
}

}  // namespace

std::string ServerUsage() {
  return "usage: quarlo-server [--listen ADDR:PORT] [--db FILE|postgresql://URL] [--tables-base-port N]\n"
         "                     [--data DIR] [--pause-ranking] [--pause-chat] [--public-url URL]\n"
         "                     [--relay-address ADDR] [--rate-limit N] [--threads N] [--network-threads N]\n"
         "                     [--keep-alive SECONDS] [--header-time SECONDS] [--connections-per-address N]\n"
         "                     [--trusted-proxy ADDR[,ADDR...]] [--no-tables]\n"
         "                     [--idle-timeout SECONDS] [--tournament-info TEXT] [--tournament-off] [--quiet]\n";
}

Result<ParsedOptions> ParseServerOptions(const std::vector<std::string>& args) {
  using R = Result<ParsedOptions>;
  ParsedOptions parsed;
  ServerOptions& o = parsed.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances i past the value it takes, so the loop's own ++i then lands on the next option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--help" || a == "-h") {
      parsed.help = true;
    } else if (a == "--pause-ranking") {
      o.pause_ranking = true;
    } else if (a == "--pause-chat") {
      o.pause_chat = true;
    } else if (a == "--tournament-off") {
      o.tournament_off = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--no-tables") {
      o.tables = false;
    } else if (!value(v)) {
      return R::Fail(a.starts_with("--") ? a + " needs a value or is unknown" : "unexpected argument " + a);
    } else if (a == "--listen") {
      // The last colon splits host from port, so a host that contains colons keeps them; ":8080"
      // has an empty host and is refused by colon == 0.
      const auto colon = v.rfind(':');
      if (colon == std::string::npos || colon == 0 || !ParsePort(v.substr(colon + 1), o.port)) {
        return R::Fail("--listen wants ADDR:PORT, got " + v);
      }
      o.host = v.substr(0, colon);
    } else if (a == "--db") {
      o.db_path = v;
    } else if (a == "--data") {
      o.data_dir = v;
    } else if (a == "--tables-base-port") {
      // Table n listens on base + n for n up to ten, so the base stops at 65525 to keep table 10
      // at or below 65535.
      if (!ParsePort(v, o.tables_base_port) || o.tables_base_port < 1 || o.tables_base_port > 65535 - 10) {
        return R::Fail("--tables-base-port wants 1..65525, got " + v);
      }
    } else if (a == "--public-url") {
      while (!v.empty() && v.back() == '/') v.pop_back();
      o.public_url = v;
    } else if (a == "--relay-address") {
      o.relay_address = v;
    } else if (a == "--rate-limit") {
      if (!ParseCount(v, 0, 1000000, n)) return R::Fail("--rate-limit wants 0..1000000, got " + v);
      o.rate_limit = static_cast<int>(n);
    } else if (a == "--threads") {
      if (!ParseCount(v, 1, 256, n)) return R::Fail("--threads wants 1..256, got " + v);
      o.threads = static_cast<int>(n);
    } else if (a == "--network-threads") {
      if (!ParseCount(v, 1, 64, n)) return R::Fail("--network-threads wants 1..64, got " + v);
      o.network_threads = static_cast<int>(n);
    } else if (a == "--trusted-proxy") {
      // Splits on commas and keeps only non-empty pieces: "a,,b," gives a and b, and an empty
      // value adds nothing. When no comma is left, find's npos is clamped to the size and start
      // moves past the end, which ends the loop.
      std::size_t start = 0;
      while (start <= v.size()) {
        const auto end = std::min(v.find(',', start), v.size());
        if (end > start) o.trusted_proxies.push_back(v.substr(start, end - start));
        start = end + 1;
      }
    } else if (a == "--header-time") {
      if (!ParseCount(v, 1, 3600, n)) return R::Fail("--header-time wants 1..3600 seconds, got " + v);
      o.header_time = std::chrono::seconds(n);
    } else if (a == "--keep-alive") {
      if (!ParseCount(v, 1, 3600, n)) return R::Fail("--keep-alive wants 1..3600 seconds, got " + v);
      o.keep_alive = std::chrono::seconds(n);
    } else if (a == "--connections-per-address") {
      if (!ParseCount(v, 0, 1000000, n)) return R::Fail("--connections-per-address wants 0..1000000, got " + v);
      o.connections_per_address = static_cast<int>(n);
    } else if (a == "--idle-timeout") {
      if (!ParseCount(v, 1, 86400, n)) return R::Fail("--idle-timeout wants 1..86400 seconds, got " + v);
      o.idle_timeout = std::chrono::seconds(n);
    } else if (a == "--tournament-info") {
      o.tournament_info = v;
    } else {
      return R::Fail("unknown option " + a);
    }
  }
  return R::Ok(parsed);
}

}  // namespace quarlo::server
