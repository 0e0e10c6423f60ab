/*
 * Builds the tournament service's requests as name and value pairs and turns its replies into
 * tables, seats, server state, standings and top-ten rows. Raw requests go as a form with values
 * as they are, while List requests are percent-encoded and may carry their own read timeout. Every
 * reader takes the records that ReplyRecord or ReplyRecordList split out and reads them by field
 * position through TextAt and IntAt, so a short record leaves the remaining values at their
 * fallbacks instead of failing.
 */
#include "online/tour_requests.h"

#include <charconv>

#include "online/reply_reader.h"
#include "online/reply_writer.h"

namespace quarlo {
namespace {

std::string Num(long long value) { return std::to_string(value); }
const std::string kGid = std::to_string(kWebGameId);

ServiceRequest Raw(FieldList fields) { return {ServiceRequest::Style::Form, std::move(fields), 0}; }
ServiceRequest List(FieldList fields, int readTimeoutMs = 0) {
  return {ServiceRequest::Style::FieldList, std::move(fields), readTimeoutMs};
}

// Field `index` as text, or the fallback when the reply stops before it.
std::string TextAt(const ReplyFields& f, std::size_t index, std::string_view fallback) {
  return index < f.size() ? f[index] : std::string(fallback);
}
// Only a field that is wholly a decimal int counts: "42" gives 42, while "42x", "", " 42", "+42"
// or a value beyond int give the fallback, because from_chars must succeed and stop exactly at the
// text's end.
int IntAt(const ReplyFields& f, std::size_t index, int fallback = 0) {
  if (index >= f.size()) return fallback;
  const std::string& text = f[index];
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Reads one player from eight fields in a row starting at `first`: nick, score, kon, rating,
// country, city, sex, ip. The fallbacks repeat TourPlayer's defaults, so a record cut short reads
// as the free seat "X".
TourPlayer PlayerAt(const ReplyFields& f, std::size_t first) {
  TourPlayer p;
  p.nick = TextAt(f, first, "X");
  p.score = IntAt(f, first + 1);
  p.kon = IntAt(f, first + 2);
  p.rating = IntAt(f, first + 3);
  p.country = TextAt(f, first + 4, "X");
  p.city = TextAt(f, first + 5, "X");
  const std::string sex = TextAt(f, first + 6, "M");
  p.sex = sex.empty() ? 'M' : sex[0];
  p.ip = TextAt(f, first + 7, "X");
  return p;
}

}  // namespace

TourPlayer ClearedTourPlayer(char sex) {
  TourPlayer p;
  p.sex = sex;
  return p;
}

ServiceRequest ReadTablesRequest() { return List({{"readtable10", kGid}, {"gid", kGid}}, kListReadTimeoutMs); }

ServiceRequest ServerInfoRequest() { return List({{"serverinforead", "0"}, {"gid", kGid}}); }

// Each per-seat field name ends with the seat number, e.g. seat 2 sends "nick2", "score2" and
// "pw2"; the record goes as a form, so its values are not encoded.
ServiceRequest SetSeatRequest(int table, int seat, int can, const TourPlayer& p, std::string_view pw) {
  const std::string s = Num(seat);
  return Raw({{"clienton" + s, "0"},
              {"gid", kGid},
              {"num", Num(table)},
              {"can", Num(can)},
              {"nick" + s, p.nick},
              {"score" + s, Num(p.score)},
              {"kon" + s, Num(p.kon)},
              {"rating" + s, Num(p.rating)},
              {"country" + s, p.country},
              {"city" + s, p.city},
              {"sex" + s, std::string(1, p.sex)},
              {"ip" + s, p.ip},
              {"pw" + s, std::string(pw)}});
}

ServiceRequest ReadSeatRequest(int table, int seat) {
  return List({{"readclient" + Num(seat), "0"}, {"gid", kGid}, {"num", Num(table)}});
}

ServiceRequest TourStandingRequest(std::string_view nick) {
  return Raw({{"readrating" + kGid, "0"}, {"nick", std::string(nick)}});
}

ServiceRequest TourTopTenRequest(char kind) { return List({{"top10" + std::string(1, kind) + kGid, "0"}, {"nick", "z"}}); }

ServiceRequest TourPlaceRequest(char kind, int value) {
  // Any kind other than 'r' or 'k' sends the value as "score1".
  const char* field = kind == 'r' ? "rating1" : kind == 'k' ? "kon1" : "score1";
  return Raw({{"place" + std::string(1, kind) + kGid, "0"}, {field, Num(value)}});
}

std::array<TourTable, kTournamentTables + 1> ReadTablesReply(std::string_view reply) {
  std::array<TourTable, kTournamentTables + 1> tables{};
  const std::vector<ReplyFields> records = ReplyRecordList(reply, kTournamentTables);
  for (std::size_t n = 0; n < records.size(); ++n) {
    const ReplyFields& f = records[n];
    // Record n fills table n + 1, leaving element 0 at its defaults so tables are indexed from 1;
    // fields 0 and 1 of each record are not read, seat 1 takes fields 7 to 14 and seat 2 fields 15
    // to 22.
    TourTable& t = tables[n + 1];
    t.ip = TextAt(f, 2, "0.0.0.0");
    t.port = IntAt(f, 3);
    t.free = TextAt(f, 4, "X");
    t.r1 = IntAt(f, 5);
    t.r2 = TextAt(f, 6, "X");
    t.seats[1] = PlayerAt(f, 7);
    t.seats[2] = PlayerAt(f, 15);
  }
  return tables;
}

std::optional<TourServerInfo> ReadServerInfoReply(std::string_view reply) {
  const std::optional<ReplyFields> f = ReplyRecord(reply);
  if (!f) return std::nullopt;
  TourServerInfo info;
  const std::string on = TextAt(*f, 1, "X");
  // An empty flag field has no first character, so it reads as 'X'.
  info.on = on.empty() ? 'X' : on[0];
  info.text = TextAt(*f, 2, "");
  for (char& c : info.text)
    if (c == '_') c = ' ';
  return info;
}

SeatOutcome ReadSetSeatReply(std::string_view reply) {
  // "is" is tested first, so a reply holding both tokens counts as Taken.
  if (ReplyHasToken(reply, "is")) return SeatOutcome::Taken;
  if (ReplyHasToken(reply, kReplyOk)) return SeatOutcome::Done;
  return SeatOutcome::Failed;
}

TourPlayer ReadSeatReply(std::string_view reply) {
  TourPlayer p;
  // Emptied so that a reply with no record gives an empty nick, which differs from the "X" that
  // marks a free seat.
  p.nick.clear();
  p.country.clear();
  p.city.clear();
  const std::optional<ReplyFields> f = ReplyRecord(reply);
  if (!f) return p;
  return PlayerAt(*f, 1);
}

std::optional<TourStanding> ReadTourStandingReply(std::string_view reply) {
  const std::optional<ReplyFields> f = ReplyRecord(reply);
  if (!f) return std::nullopt;
  return TourStanding{IntAt(*f, 1, -1), IntAt(*f, 2), IntAt(*f, 3)};
}

std::vector<ScoreRow> ReadTourTopTenReply(std::string_view reply) {
  std::vector<ScoreRow> rows;
  for (const ReplyFields& f : ReplyRecordList(reply, 10)) {
    if (f.size() < 2) continue;  // the "*" of an empty list
    ScoreRow row;
    row.place = IntAt(f, 1);
    row.nick = TextAt(f, 2, "#");
    row.city = TextAt(f, 3, "#");
    row.country = TextAt(f, 4, "#");
    row.r07 = TextAt(f, 5, "#");
    row.score = IntAt(f, 6);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace quarlo
