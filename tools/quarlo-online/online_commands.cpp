/*
 * Runs the online tool's commands against the game's web services. RunCommand picks the command;
 * every command except "deployment" and "directory" first fetches the service directory and
 * resolves the account, ranking and statistics addresses into a Context. Each handler converts its
 * UTF-8 arguments to CP1251 and checks them, then sends one or more requests through Call, which
 * runs the injected Fetch and reports transport failures. Replies are parsed by the online
 * library's readers and printed back as UTF-8 through Shown. Every handler returns 0 on success
 * and 1 on any failure, and must call TakeOptions before it checks the positional argument count.
 */
#include "tools/quarlo-online/online_commands.h"

#include <ctime>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>

#include "online/account_checks.h"
#include "online/reply_reader.h"
#include "online/remembered_account.h"
#include "online/reply_writer.h"
#include "online/service_directory.h"
#include "online/service_requests.h"
#include "records/cp1251.h"
#include "resources/countries.h"

namespace quarlo::online_tool {

namespace {

// Service texts are CP1251 bytes; every one passes through here before reaching the terminal.
std::string Shown(std::string_view bytes) { return Cp1251ToUtf8(bytes); }

// Shared by all handlers. The services start empty and RunCommand fills them after resolving the
// directory, so handlers run only after that. The fetch and both streams are references to
// RunCommand's arguments.
struct Context {
  const Fetch& fetch;
  ServiceAddresses services;
  std::ostream& out;
  std::ostream& err;
};

// Returns 1 so callers can write `return Failed(...)` as their exit status.
int Failed(std::ostream& err, const std::string& what, const std::string& reason) {
  err << what << ": " << reason << "\n";
  return 1;
}

// The request's reply, or nothing after writing the failure.
std::optional<std::string> Call(Context& c, const std::string& address, const ServiceRequest& request,
                                const std::string& what) {
  // Only a transport failure (ok false) is treated as failure here; any body is returned unread,
  // and its meaning is left to the caller's reader.
  WebResult result = c.fetch(ToHttpRequest(address, request));
  if (!result.ok) {
    Failed(c.err, what, result.reason + " (" + address + ")");
    return std::nullopt;
  }
  return std::move(result.body);
}

// Options "--name value" taken out of the arguments.
std::map<std::string, std::string> TakeOptions(std::vector<std::string>& args) {
  std::map<std::string, std::string> options;
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The rfind at position 0 tests for a "--" prefix. A name needs a following value, so a
    // trailing "--x" stays positional and counts against the arity check. The value is taken
    // whatever it is, even another "--y". A repeated name keeps its last value. Example:
    // {"a","--sex","W","b"} gives options {sex: W} and args {"a","b"}.
    if (args[i].rfind("--", 0) == 0 && i + 1 < args.size()) {
      options[args[i].substr(2)] = args[i + 1];
      ++i;
    } else {
      rest.push_back(args[i]);
    }
  }
  args = std::move(rest);
  return options;
}

// A missing option means 'M'; only exactly "M" or "W" is accepted. nullopt means the message is
// already written and the caller should exit with 1.
std::optional<char> SexOption(const std::map<std::string, std::string>& options, std::ostream& err) {
  const auto it = options.find("sex");
  if (it == options.end()) return 'M';
  if (it->second == "M" || it->second == "W") return it->second[0];
  err << "--sex takes M or W\n";
  return std::nullopt;
}

// The value is already CP1251; the error echoes it back as UTF-8.
bool CheckField(AccountField field, const std::string& value, const char* name, std::ostream& err) {
  if (AccountFieldAccepted(field, value)) return true;
  err << "invalid " << name << " \"" << Shown(value) << "\"\n";
  return false;
}

// The local date as two-digit day, two-digit month and four-digit year, separated by dots;
// localtime_r is the POSIX thread-safe call.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream text;
  text << std::put_time(&local, "%d.%m.%Y");
  return text.str();
}

// Reads the directory straight from the deployment without resolving it, so it shows exactly what
// the directory says.
int Directory(Context& c, const Deployment& deployment) {
  const WebResult result = c.fetch(DownloadRequest(deployment.directory));
  if (!result.ok) return Failed(c.err, "service directory", result.reason + " (" + deployment.directory + ")");
  const ServiceDirectory d = ParseServiceDirectory(result.body);
  c.out << "ranking:      " << d.ranking.value_or("(not given)") << "\n"
        << "statistics:   " << d.statistics.value_or("(not given)") << "\n"
        << "account:      " << d.account.value_or("(not given)") << "\n"
        << "top ten:      " << (d.rankingPaused ? "paused" : "open") << "\n"
        << "chat:         " << (d.chatPaused ? "paused" : "open") << "\n";
  return 0;
}

// Takes args by value because TakeOptions rewrites it. The || chain stops at the first rejected
// field, so only one message is written.
int Create(Context& c, std::vector<std::string> args) {
  auto options = TakeOptions(args);
  if (args.size() != 4) return Failed(c.err, "account create", "needs NICK PW CITY EMAIL");
  AccountUser user;
  user.nick = Utf8ToCp1251(args[0]);
  user.pw = Utf8ToCp1251(args[1]);
  user.city = Utf8ToCp1251(args[2]);
  user.email = Utf8ToCp1251(args[3]);
  if (!CheckField(AccountField::Nick, user.nick, "nick", c.err) ||
      !CheckField(AccountField::Password, user.pw, "password", c.err) ||
      !CheckField(AccountField::City, user.city, "city", c.err) ||
      !CheckField(AccountField::EMail, user.email, "e-mail", c.err))
    return 1;
  const auto sex = SexOption(options, c.err);
  if (!sex) return 1;
  user.sex = *sex;
  // Without --country, country1 and country2 keep AccountUser's defaults. With it, country2 gets
  // the code and country1 gets the country's picture.
  if (options.count("country")) {
    const auto country = FindCountry(options["country"]);
    if (!country) return Failed(c.err, "account create", "no country " + options["country"]);
    user.country2 = CountryCodeOf(*country);
    user.country1 = std::string(country->picture);
  }
  // The registration date comes from this machine's clock, not from the service.
  user.dateR = Today();
  const auto reply = Call(c, c.services.account, CreateAccountRequest(user), "account create");
  if (!reply) return 1;
  // NickTaken and Created end here; Failed breaks out to the generic message, which echoes the raw
  // reply.
  switch (ReadCreateReply(*reply)) {
    case CreateOutcome::Created: c.out << "Your account has been successfully created!\n"; return 0;
    case CreateOutcome::NickTaken: c.err << "The club already has a player with the same Nick!\n"; return 1;
    case CreateOutcome::Failed: break;
  }
  c.err << "Could not create account! (the service answered \"" << Shown(*reply) << "\")\n";
  return 1;
}

// Sends three requests in a fixed order: account, game record, then rating place. The last needs
// the rating from the record. The credentials are converted once and reused for each request.
int SignIn(Context& c, std::vector<std::string> args) {
  auto options = TakeOptions(args);
  if (args.size() != 2) return Failed(c.err, "account signin", "needs NICK PW");
  const std::string nick = Utf8ToCp1251(args[0]), pw = Utf8ToCp1251(args[1]);
  const auto reply = Call(c, c.services.account, ReadAccountRequest(nick, pw), "account signin");
  if (!reply) return 1;
  const auto user = ReadAccountReply(*reply, nick, pw);
  if (!user) {
    c.err << "Login failed!\n";
    return 1;
  }
  // Written before anything is printed. A write failure exits with 1 even though the sign-in
  // succeeded.
  if (options.count("remember")) {
    // As the account window's "Save": the game signs this account in at its
    // next start when the folder is its program folder's parent.
    if (!SaveRememberedAccount(options["remember"], {nick, pw}))
      return Failed(c.err, "account signin", "cannot write " + options["remember"] + "/" +
                                                 std::string(kRememberedAccountFileName));
    c.out << "remembered in " << options["remember"] << "\n";
  }
  c.out << "nick:         " << Shown(user->nick) << "\n"
        << "city:         " << Shown(user->city) << "\n"
        << "country:      " << Shown(user->country2) << " " << Shown(user->country1) << "\n"
        << "sex:          " << user->sex << "\n"
        << "e-mail:       " << Shown(user->email) << "\n"
        << "registered:   " << Shown(user->dateR) << "\n";
  const auto recordReply = Call(c, c.services.account, ReadGameRecordRequest(nick, pw), "game record");
  // Two failure cases: if the call failed, Call has already reported it; if the reply is
  // unreadable, it is echoed here. Both exit with 1 after the account was printed.
  const auto record = recordReply ? ReadGameRecordReply(*recordReply) : std::nullopt;
  if (!record) {
    if (recordReply) c.err << "game record: unreadable reply \"" << Shown(*recordReply) << "\"\n";
    return 1;
  }
  c.out << "rated games:  " << record->kon << "\n"
        << "rating:       " << FormatDecimal(record->rating) << "\n"
        << "best cycle:   " << record->best << "\n"
        << "cycles:       " << record->sessions << "\n"
        << "this cycle:   " << record->konL << " games, score " << record->score << "\n";
  const auto placeReply = Call(c, c.services.account, RatingPlaceRequest(record->rating), "rating place");
  const auto place = placeReply ? ReplyNumber(*placeReply) : std::nullopt;
  // Same pattern: an absent reply was already reported by Call, so only the status is returned.
  if (!place) return placeReply ? Failed(c.err, "rating place", "no number in \"" + Shown(*placeReply) + "\"") : 1;
  c.out << "place:        " << *place << "\n";
  return 0;
}

int Card(Context& c, const std::vector<std::string>& args) {
  if (args.size() != 1) return Failed(c.err, "account card", "needs NICK");
  const auto reply = Call(c, c.services.account, ReadCardRequest(Utf8ToCp1251(args[0])), "account card");
  if (!reply) return 1;
  const auto card = ReadCardReply(*reply);
  if (!card) return Failed(c.err, "account card", "no card for " + args[0]);
  // Holds pointers into *card, which stay valid while card lives in this scope.
  const std::pair<const char*, const std::string*> rows[] = {
      {"name", &card->name1},         {"last name", &card->name2}, {"about", &card->about},
      {"phone", &card->telephone},    {"e-mail", &card->emailO},   {"web site", &card->webSite},
      {"skype", &card->skype},        {"OK", &card->ok},           {"VK", &card->vk},
      {"telegram", &card->telegram},  {"facebook", &card->faceBook}, {"twitter", &card->twitter},
      {"instagram", &card->instagramm}, {"youtube", &card->youTube},
  };
  // std::left stays set on out afterwards. The width of 14 pads the label and its colon into one
  // column.
  for (const auto& [name, value] : rows) c.out << std::left << std::setw(14) << (std::string(name) + ":") << Shown(*value) << "\n";
  return 0;
}

int TopTen(Context& c, const std::vector<std::string>& args) {
  if (args.size() > 1) return Failed(c.err, "top10", "takes at most one TABLE");
  // The pause flag comes from the resolved directory. It is checked before any request, including
  // the "rating" table, which uses the account service.
  if (c.services.rankingPaused) return Failed(c.err, "top10", "World Top Ten Tournament is temporarily unavailable!");
  const std::string table = args.empty() ? "windows" : args[0];
  // This table comes from the account service and its places are counted locally. The other tables
  // take their place numbers from the ranking reply.
  if (table == "rating") {
    const auto reply = Call(c, c.services.account, BestRatedRequest(), "top10 rating");
    if (!reply) return 1;
    c.out << "ACCOUNT. RATING. ALL GAMES\n";
    int place = 0;
    for (const RatedPlayer& p : ReadBestRatedReply(*reply))
      c.out << std::setw(2) << ++place << "  " << std::left << std::setw(12) << Shown(p.nick) << " "
            << std::setw(15) << Shown(p.city) << std::right << " " << FormatDecimal(p.rating) << "\n";
    return 0;
  }
  // Maps each table name to its game id and heading. "rating" is handled above, so it never
  // reaches this map.
  const std::map<std::string, std::pair<int, const char*>> tables = {
      {"account", {kAccountTableId, "ACCOUNT. SCORE. GAMES IN CYCLE"}},
      {"windows", {kWebGameId, "WINDOWS. SCORE. GAMES IN CYCLE"}},
      {"android", {kAndroidTableId, "ANDROID. SCORE. GAMES IN CYCLE"}},
  };
  const auto it = tables.find(table);
  if (it == tables.end()) return Failed(c.err, "top10", "no table \"" + table + "\" (rating, account, windows, android)");
  const auto [gid, title] = it->second;
  const auto reply = Call(c, c.services.ranking, ReadScoreTableRequest(gid), "top10");
  if (!reply) return 1;
  c.out << title << "\n";
  for (const ScoreRow& row : ReadScoreTableReply(*reply))
    c.out << std::setw(2) << row.place << "  " << std::left << std::setw(12) << Shown(row.nick) << " "
          << std::setw(15) << Shown(row.city) << " " << std::setw(5) << Shown(row.country) << std::right << " "
          << std::setw(4) << row.score << "\n";
  // A second request for the same game id. If it fails after the table is printed, the exit status
  // is still 1.
  const auto countReply = Call(c, c.services.ranking, CountResultsRequest(gid), "top10 count");
  const auto count = countReply ? ReplyNumber(*countReply) : std::nullopt;
  if (!count) return countReply ? Failed(c.err, "top10 count", "no number in \"" + Shown(*countReply) + "\"") : 1;
  c.out << "Number of games " << *count << "\n";
  return 0;
}

int Stats(Context& c) {
  const auto reply = Call(c, c.services.statistics, ReadStatisticsRequest(), "stats");
  if (!reply) return 1;
  const auto s = ReadStatisticsReply(*reply);
  if (!s) return Failed(c.err, "stats", "unreadable reply \"" + Shown(*reply) + "\"");
  // The counters are shown by position 0 to 5, each index under a fixed label.
  const std::pair<const char*, std::string> rows[] = {
      {"Number of starts", std::to_string(s->starts)},
      {"Number of unique starts", std::to_string(s->uniqueStarts)},
      {"Likes", std::to_string(s->likes)},
      {"Last Like", Shown(s->lastLike)},
      {"Games played with PC", std::to_string(s->counters[0])},
      {"Cycles played with PC", std::to_string(s->counters[1])},
      {"Winning people (game with PC)", std::to_string(s->counters[2])},
      {"Loss of people (game with PC)", std::to_string(s->counters[3])},
      {"Games played Net", std::to_string(s->counters[4])},
      {"Games played Online", std::to_string(s->counters[5])},
  };
  for (const auto& [name, value] : rows) c.out << std::left << std::setw(32) << name << value << "\n";
  return 0;
}

int Submit(Context& c, std::vector<std::string> args) {
  auto options = TakeOptions(args);
  if (args.size() != 4) return Failed(c.err, "submit", "needs NICK CITY COUNTRY SCORE");
  // Checked only after the arity, so wrong usage is reported first even while the ranking is
  // paused.
  if (c.services.rankingPaused) return Failed(c.err, "submit", "World Top Ten Tournament is temporarily unavailable!");
  Submission s;
  s.nick = Utf8ToCp1251(args[0]);
  s.city = Utf8ToCp1251(args[1]);
  if (!CheckField(AccountField::Nick, s.nick, "nick", c.err) || !CheckField(AccountField::City, s.city, "city", c.err))
    return 1;
  // The country must be a code FindCountry accepts. It is stored as typed, without CP1251
  // conversion.
  if (!FindCountry(args[2])) return Failed(c.err, "submit", "no country " + args[2] + " (a code such as 1-001)");
  s.country = args[2];
  try {
    std::size_t used = 0;
    // stoi throws on text that is not a number or is too large; `used` catches trailing text, e.g.
    // "12x" stops at 2 of 3 characters. Range -1400..1400 is inclusive. All three cases end in the
    // same message.
    s.score = std::stoi(args[3], &used);
    if (used != args[3].size() || s.score < -1400 || s.score > 1400) throw std::out_of_range("score");
  } catch (const std::exception&) {
    return Failed(c.err, "submit", "SCORE must be a whole number from -1400 to 1400");
  }
  const auto sex = SexOption(options, c.err);
  if (!sex) return 1;
  s.sex = *sex;
  // A nick that an account holds submits only with the account's password.
  if (const auto pw = options.find("pw"); pw != options.end()) s.pw = Utf8ToCp1251(pw->second);
  const auto reply = Call(c, c.services.ranking, SubmitScoreRequest(s), "submit");
  if (!reply) return 1;
  // A number in the reply is the place the score took; anything else is echoed as a failure.
  const auto place = ReplyNumber(*reply);
  if (!place) {
    c.err << "Unable to write the result of the game! (the service answered \"" << Shown(*reply) << "\")\n";
    return 1;
  }
  c.out << "place " << *place << "\n";
  return 0;
}

}  // namespace

// "deployment" works offline, and "directory" fetches only the directory. All other commands pay
// for a directory fetch first, even ones that end in usage.
int RunCommand(const Fetch& fetch, const Deployment& deployment, const std::vector<std::string>& args,
               std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kUsage;
    return 1;
  }
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "deployment") {
    if (rest.size() != 1) return Failed(err, "deployment", "needs the server's URL");
    out << WriteDeployment(DeploymentForServer(rest[0]));
    return 0;
  }
  // The services stay empty until they are resolved below; "directory" does not need them.
  Context c{fetch, {}, out, err};
  if (command == "directory") return Directory(c, deployment);

  // The addresses as the game resolves them at start-up: the directory may
  // move the services; when it cannot be read, the built-in ones stay.
  const ServiceAddresses builtIn{deployment.account, deployment.ranking, deployment.statistics, false, false};
  // An unreadable directory is only a note. The command still runs on the built-in addresses.
  const WebResult directory = fetch(DownloadRequest(deployment.directory));
  if (!directory.ok) err << "note: service directory unreadable (" << directory.reason << "); built-in addresses\n";
  c.services = ResolveServiceAddresses(builtIn, deployment.account,
                                       directory.ok ? std::optional<std::string>(directory.body) : std::nullopt);

  // An unknown account subcommand, and "stats" with arguments, fall through to the usage text.
  if (command == "account" && !rest.empty()) {
    const std::vector<std::string> more(rest.begin() + 1, rest.end());
    if (rest[0] == "create") return Create(c, more);
    if (rest[0] == "signin") return SignIn(c, more);
    if (rest[0] == "card") return Card(c, more);
  }
  if (command == "top10") return TopTen(c, rest);
  if (command == "stats" && rest.empty()) return Stats(c);
  if (command == "submit") return Submit(c, rest);
  err << kUsage;
  return 1;
}

}  // namespace quarlo::online_tool
