/*
 * Serves the tournament protocol: the request body's field names pick the action, often with a
 * kind letter or seat digit and the game id built into the name. Seat state lives in ctx.seats and
 * changes only through SetSeat. Before taking a seat, SetSeat checks the account password and
 * reads the player's standing from the store. Lists, records, top tens and places are read from
 * the tournament table, joined with accounts for the players' details.
 */
#include "server/tournament_service.h"

#include "server/account_service.h"
#include "server/field_checks.h"
#include "server/form_fields.h"
#include "server/tournament_records.h"

namespace quarlo::server {

namespace {

// The tournament's gid as text, matched against the gid field and against the tail of field names.
const std::string kGameIdText = std::to_string(kTournamentGameId);

std::string Get(const FormFields& f, std::string_view name) {
  const std::string* v = f.Find(name);
  return v ? *v : std::string();
}

std::optional<int> IntOf(const FormFields& f, std::string_view name) {
  const auto n = ParseInteger(Get(f, name));
  // The ±1e9 bound keeps the value inside int before the cast.
  if (!n || *n < -1000000000 || *n > 1000000000) return std::nullopt;
  return static_cast<int>(*n);
}

// Compares the value as it is held; only the readclient path decodes values before this check.
bool ForThisGame(const FormFields& f) { return Get(f, "gid") == kGameIdText; }

std::vector<std::string> SeatFields(const std::optional<SeatHolder>& h) {
  // A free seat's eight fields. A held seat lists nick, score, games, rating, country, city, sex
  // and address in the same order.
  if (!h) return {"X", "0", "0", "0", "X", "X", "M", "X"};
  return {h->nick, std::to_string(h->score), std::to_string(h->kon), std::to_string(h->rating),
          h->country, h->city, h->sex, h->ip};
}

std::string RelayAddress(ServiceContext& ctx, const ServiceRequest& request) {
  // The address players should connect to: a configured relay address, else the bound host unless
  // it is a wildcard, else the address the request reached, else loopback.
  if (!ctx.options.relay_address.empty()) return ctx.options.relay_address;
  if (ctx.options.host != "0.0.0.0" && ctx.options.host != "::") return ctx.options.host;
  return request.local_ip.empty() ? "127.0.0.1" : request.local_ip;
}

// The table list is public: a seated player's network address is not, and
// the program does not use it there ("X", as for a free seat).
std::vector<std::string> ListedSeatFields(const std::optional<SeatHolder>& h) {
  std::vector<std::string> fields = SeatFields(h);
  fields.back() = "X";
  return fields;
}

ServiceReply ReadTables(ServiceContext& ctx, const ServiceRequest& request) {
  const std::string ip = RelayAddress(ctx, request);
  std::vector<std::vector<std::string>> rows;
  for (int n = 1; n <= kTournamentTables; ++n) {
    const auto table = ctx.seats.Table(n);
    // A table is offered as free when no game runs and seat 1 or 2 is empty.
    const bool free = !table.playing && (!table.seats[1].holder || !table.seats[2].holder);
    // Each port is the base plus the table number, e.g. base 6000 gives table 3 port 6003. With
    // two seats of eight fields each, a row has 22 fields.
    std::vector<std::string> row = {std::to_string(n), ip, std::to_string(ctx.options.tables_base_port + n),
                                    free ? "Y" : "N", "0", "X"};
    for (int s = 1; s <= 2; ++s) {
      for (auto& v : ListedSeatFields(table.seats[s].holder)) row.push_back(std::move(v));
    }
    rows.push_back(std::move(row));
  }
  return Answer(RecordListReply(rows));
}

ServiceReply ServerInformation(ServiceContext& ctx) {
  return Answer(RecordReply({ctx.options.tournament_off ? "N" : "Y", ctx.options.tournament_info}));
}

// Leaving and clearing act on the seat's holder: the password ("pw" + seat
// digit) must be the holder's, whatever nick the request names.
SeatAnswer FreeSeat(ServiceContext& ctx, const ServiceRequest& request, const FormFields& f, int table, int seat,
                    int can) {
  const std::string digit = std::to_string(seat);
  const auto holder = ctx.seats.Table(table).seats[seat].holder;
  // can 0 on an empty seat succeeds, while can 2 on one is refused.
  if (!holder) return can == 0 ? SeatAnswer::kOk : SeatAnswer::kRefused;  // a clean-up finds it free
  if (!CheckPassword(ctx, holder->nick, Get(f, "pw" + digit))) return SeatAnswer::kRefused;
  if (can == 2) {
    // The program leaves with the cleared record's "X" for a nick.
    const std::string nick = Get(f, "nick" + digit);
    return ctx.seats.Leave(table, seat, nick == "X" ? holder->nick : nick, request.remote_ip);
  }
  return ctx.seats.Clear(table, seat, holder->nick, request.remote_ip);
}

ServiceReply SetSeat(ServiceContext& ctx, const ServiceRequest& request, const FormFields& f, int seat) {
  const auto table = IntOf(f, "num");
  const auto can = IntOf(f, "can");
  // can 1 takes the seat, 2 leaves it and 0 clears it; any other value keeps the kRefused answer.
  if (!ForThisGame(f) || !table || !can || !SeatBoard::ValidTable(*table)) return Token(kReplyRefused);
  const std::string digit = std::to_string(seat);
  SeatAnswer answer = SeatAnswer::kRefused;
  if (*can == 1) {
    // Only taking is barred while the tournament is off; leaving and clearing still work.
    if (ctx.options.tournament_off) return Token(kReplyRefused);
    SeatHolder holder;
    holder.nick = Get(f, "nick" + digit);
    holder.country = Get(f, "country" + digit);
    holder.city = Get(f, "city" + digit);
    holder.sex = Get(f, "sex" + digit);
    holder.ip = request.remote_ip;  // the address the relay will see, not what the program says it is
    // sex must be exactly one character.
    if (!IsNameField(holder.nick, kNickMin, kNickMax, true) || !IsNameField(holder.country, 0, kShortTextMax, true) ||
        !IsNameField(holder.city, kCityMin, kCityMax, true) || holder.sex.size() != 1 || !IsNameText(holder.sex, true)) {
      return Token(kReplyRefused);
    }
    // Only the account's owner sits in its name.
    if (!CheckPassword(ctx, holder.nick, Get(f, "pw" + digit))) return Token(kReplyRefused);
    {
      // The lease ends with this block, so the connection is back in the pool before the seat
      // board is changed.
      auto db = ctx.store.Acquire();
      const auto standing = ReadTournamentStanding(*db, holder.nick);
      // A nick with no account cannot sit.
      if (!standing) return Token(kReplyRefused);
      holder.score = standing->score;
      holder.kon = standing->kon;
      holder.rating = standing->rating;
    }
    answer = ctx.seats.Take(*table, seat, holder, SeatBoard::Clock::now());
  } else if (*can == 2 || *can == 0) {
    answer = FreeSeat(ctx, request, f, *table, seat, *can);
  }
  switch (answer) {
    case SeatAnswer::kOk: return Token(kReplyOk);
    // A seat someone else holds answers with the exists token.
    case SeatAnswer::kTaken: return Token(kReplyExists);
    case SeatAnswer::kRefused: break;
  }
  return Token(kReplyRefused);
}

ServiceReply ReadSeat(ServiceContext& ctx, const FormFields& f, int seat) {
  const auto table = IntOf(f, "num");
  if (!ForThisGame(f) || !table || !SeatBoard::ValidTable(*table)) return Token(kReplyRefused);
  return Answer(RecordReply(SeatFields(ctx.seats.Table(*table).seats[seat].holder)));
}

ServiceReply ReadRecord(ServiceContext& ctx, const FormFields& f) {
  auto db = ctx.store.Acquire();
  // The nick is used as sent, without the value decoding that the table-list and seat-read paths
  // apply.
  const auto standing = ReadTournamentStanding(*db, Get(f, "nick"));
  if (!standing) return Token(kReplyRefused);
  return Answer(RecordReply(
      {std::to_string(standing->score), std::to_string(standing->kon), std::to_string(standing->rating)}));
}

// Column of the tournament table for a top-ten kind letter.
const char* KindColumn(char kind) {
  switch (kind) {
    case 's': return "score";
    case 'r': return "rating";
    case 'k': return "kon";
    default: return nullptr;
  }
}

ServiceReply TopTen(ServiceContext& ctx, char kind) {
  const char* sql = nullptr;
  switch (kind) {
    case 's':
      // Only players with at least one game are listed; equal values are ordered by nick.
      sql = "SELECT t.nick, a.city, a.country2, a.sex, t.score FROM tournament t JOIN accounts a ON a.nick = t.nick "
            "WHERE t.kon > 0 ORDER BY t.score DESC, t.nick LIMIT 10";
      break;
    case 'r':
      sql = "SELECT t.nick, a.city, a.country2, a.sex, t.rating FROM tournament t JOIN accounts a ON a.nick = t.nick "
            "WHERE t.kon > 0 ORDER BY t.rating DESC, t.nick LIMIT 10";
      break;
    case 'k':
      sql = "SELECT t.nick, a.city, a.country2, a.sex, t.kon FROM tournament t JOIN accounts a ON a.nick = t.nick "
            "WHERE t.kon > 0 ORDER BY t.kon DESC, t.nick LIMIT 10";
      break;
    default: return Token(kReplyRefused);
  }
  auto db = ctx.store.Acquire();
  std::vector<std::vector<std::string>> list;
  for (const auto& r : db->Query(sql)) {
    // Positions run from 1 to 10 in row order, so equal values still get distinct positions.
    std::vector<std::string> row = {std::to_string(list.size() + 1)};
    for (const auto& v : r) row.push_back(AsText(v));
    list.push_back(std::move(row));
  }
  return Answer(RecordListReply(list));
}

ServiceReply Place(ServiceContext& ctx, char kind, const FormFields& f) {
  const char* column = KindColumn(kind);
  if (!column) return Token(kReplyRefused);
  // The value comes from the kind's column name plus "1", e.g. "score1" for 's'.
  const auto value = ParseInteger(Get(f, std::string(column) + "1"));
  if (!value) return Token(kReplyRefused);
  const char* sql = kind == 's'   ? "SELECT COUNT(*) FROM tournament WHERE kon > 0 AND score > ?"
                    : kind == 'r' ? "SELECT COUNT(*) FROM tournament WHERE kon > 0 AND rating > ?"
                                  : "SELECT COUNT(*) FROM tournament WHERE kon > 0 AND kon > ?";
  auto db = ctx.store.Acquire();
  // The place is one more than the number of players strictly above, so ties share it: players at
  // 500 and 450 above a 400 put it third. COUNT(*) always yields one row.
  return Answer(NumberReply(AsInt(db->Query(sql, {static_cast<std::int64_t>(*value)})[0][0]) + 1));
}

// "top10s80", "places80", "readrating80": the letter and the game id ride in
// the field name.
std::optional<char> KindIn(const std::string& name, std::size_t prefix_length) {
  // E.g. with the game id 80, "top10s80" with prefix 5 must be 5 + 1 + 2 long, the tail after the
  // letter must be "80", and 's' is returned.
  if (name.size() != prefix_length + 1 + kGameIdText.size()) return std::nullopt;
  if (name.compare(prefix_length + 1, std::string::npos, kGameIdText) != 0) return std::nullopt;
  return name[prefix_length];
}

std::optional<int> SeatIn(const std::string& name, std::size_t prefix_length) {
  if (name.size() != prefix_length + 1) return std::nullopt;
  // E.g. "clienton2" with prefix 8 gives seat 2; any other character becomes a number that
  // ValidSeat judges.
  const int seat = name[prefix_length] - '0';
  return SeatBoard::ValidSeat(seat) ? std::optional<int>(seat) : std::nullopt;
}

}  // namespace

ServiceReply HandleTournamentRequest(ServiceContext& ctx, const ServiceRequest& request) {
  FormFields f = FormFields::Parse(request.body);
  // The first matching field wins, in this order; only the table-list and seat-read paths decode
  // field values first.
  if (f.Has("readtable10")) {
    f.DecodeValues();
    // Find cannot return null here, because Has has just found the field.
    if (*f.Find("readtable10") != kGameIdText) return Token(kReplyRefused);
    return ReadTables(ctx, request);
  }
  if (f.Has("serverinforead")) return ServerInformation(ctx);
  if (const auto* field = f.FindPrefix("clienton")) {
    const auto seat = SeatIn(field->first, 8);
    return seat ? SetSeat(ctx, request, f, *seat) : Token(kReplyRefused);
  }
  if (const auto* field = f.FindPrefix("readclient")) {
    const auto seat = SeatIn(field->first, 10);
    f.DecodeValues();
    return seat ? ReadSeat(ctx, f, *seat) : Token(kReplyRefused);
  }
  if (const auto* field = f.FindPrefix("readrating")) {
    // Only the exact name carrying this game id is served.
    if (field->first != "readrating" + kGameIdText) return Token(kReplyRefused);
    return ReadRecord(ctx, f);
  }
  if (const auto* field = f.FindPrefix("top10")) {
    const auto kind = KindIn(field->first, 5);
    return kind ? TopTen(ctx, *kind) : Token(kReplyRefused);
  }
  if (const auto* field = f.FindPrefix("place")) {
    const auto kind = KindIn(field->first, 5);
    return kind ? Place(ctx, *kind, f) : Token(kReplyRefused);
  }
  return UnknownRequest();
}

}  // namespace quarlo::server
