// The command line of quarlo-server.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "records/result.h"

namespace quarlo::server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8580;                 // HTTP; 0 picks a free port
  std::string db_path = "quarlo-server.sqlite";  // or a postgresql:// URL
  int tables_base_port = 8580;     // table n listens on base + n
  std::string data_dir = "server-data";
  bool pause_ranking = false;      // directory says "WTGamesPause"
  bool pause_chat = false;         // directory says "CTGamesPause"
  std::string public_url;          // base of the directory's addresses; empty: the Host the client used
  std::string relay_address;       // address in the table list; empty: the address the request came to
  int rate_limit = 100;            // requests per second per address; 0 = no limit
  int threads = 8;                 // workers for requests that touch the database or the disk
  int network_threads = 2;         // threads that read and write every HTTP connection
  std::chrono::seconds keep_alive{60};  // an idle keep-alive connection is closed after this
  std::chrono::seconds header_time{10}; // a request's header must arrive within this (and its body as well)
  int connections_per_address = 256;    // open HTTP connections from one address; 0 = no cap
  std::vector<std::string> trusted_proxies;  // their X-Forwarded-For names the caller
  bool tables = true;              // this process runs the tournament tables and their relay
  std::chrono::seconds idle_timeout{300};  // relay: silent sockets are cut off
  std::chrono::seconds seat_wait{60};      // a taken seat must connect to the relay within this time
  std::chrono::seconds connect_wait{10};   // a relay socket must send its "connect" frame within this
  std::chrono::seconds seat_hold{60};      // relay: a dropped seat that keeps its game is held this long
  std::string tournament_info = "Quarlo world online tournament: games to 7 points";
  bool tournament_off = false;     // server information answers "N"
  bool quiet = false;              // no request log
};

// Nothing to run (the text is the help) or the options, or the reason.
struct ParsedOptions {
  ServerOptions options;
  bool help = false;
};
Result<ParsedOptions> ParseServerOptions(const std::vector<std::string>& args);
std::string ServerUsage();

}  // namespace quarlo::server
