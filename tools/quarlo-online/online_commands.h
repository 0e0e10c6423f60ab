// The commands of quarlo-online. Each one sends the game's own requests and
// writes what the service answered to `out` (UTF-8), or the failure and its
// reason to `err`; the exit status is 0 or 1.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "online/deployment.h"
#include "online/web_request.h"

namespace quarlo::online_tool {

// Sends one request and waits for its outcome. A terminal tool may wait;
// the game never does.
using Fetch = std::function<WebResult(const HttpRequest&)>;

inline constexpr const char* kUsage =
    "usage: quarlo-online [--server URL | --deployment FILE] COMMAND\n"
    "  directory                          the service directory: addresses and pauses\n"
    "  account create NICK PW CITY EMAIL [--country C-NNN] [--sex M|W]\n"
    "  account signin NICK PW [--remember DIR]   the account, its game record and rating\n"
    "                                     place; DIR/QovUser.qov remembers it for the game\n"
    "  account card NICK                  the player's profile card\n"
    "  top10 [TABLE]                      TABLE: rating, account, windows (default), android\n"
    "  stats                              the world statistics\n"
    "  submit NICK CITY COUNTRY SCORE [--sex M|W] [--pw PW]   a cycle score for the windows\n"
    "                                     table; PW: the account's password when NICK is one\n"
    "  deployment URL                     a deployment file for a quarlo-server at URL\n"
    "Texts are UTF-8. Without --server the addresses come from QuarloOnline.ini beside\n"
    "the executable, or the local server at http://127.0.0.1:8580.\n";

int RunCommand(const Fetch& fetch, const Deployment& deployment, const std::vector<std::string>& args,
               std::ostream& out, std::ostream& err);

}  // namespace quarlo::online_tool
