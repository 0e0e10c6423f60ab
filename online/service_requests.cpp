/*
 * Builds each service request as a ServiceRequest: a style, ordered name and value fields, and a
 * read timeout. ToHttpRequest turns it into a form or field-list HttpRequest, and Send passes that
 * to a WebTransport. Reply readers work the other way: they check for a refusal, split the reply
 * with ReplyRecord or ReplyRecordList, and fill a struct field by field through Int, Text and
 * Field, so a short or malformed record still yields defaults. The rating helpers hold the
 * charge-then-settle arithmetic that PrechargeRecord, SettlementRecord and SettleGame apply to a
 * GameRecord.
 */
#include "online/service_requests.h"

#include <charconv>

#include "online/account_checks.h"
#include "online/reply_reader.h"
#include "online/reply_writer.h"

namespace quarlo {

namespace {

std::string Str(std::string_view text) { return std::string(text); }
std::string Num(long long value) { return std::to_string(value); }
// Every game record field name carries kGameRecordPrefix in front of it, so "best" is sent as the
// prefix followed by "best".
std::string Prefixed(std::string_view name) { return Str(kGameRecordPrefix) + Str(name); }

// Form and List differ only in the Style they set, and the default timeout of 0 is passed through
// unchanged.
ServiceRequest Form(FieldList fields, int readTimeoutMs = 0) {
  return {ServiceRequest::Style::Form, std::move(fields), readTimeoutMs};
}
ServiceRequest List(FieldList fields, int readTimeoutMs = 0) {
  return {ServiceRequest::Style::FieldList, std::move(fields), readTimeoutMs};
}

// A missing index yields one static empty string, so callers can test .empty() and then read [0]
// without their own bounds check.
const std::string& Field(const ReplyFields& fields, std::size_t index) {
  static const std::string empty;
  return index < fields.size() ? fields[index] : empty;
}

// A whole number from a field; the value given when the field is not one.
int Int(const ReplyFields& fields, std::size_t index, int fallback = 0) {
  // from_chars must consume the whole text: "12" gives 12, while "12a", "", or a value out of int
  // range gives `fallback`.
  const std::string& text = Field(fields, index);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Unlike Int, Text falls back only when the field is missing; a field that is present but empty is
// returned empty.
std::string Text(const ReplyFields& fields, std::size_t index, std::string_view fallback = "#") {
  return index < fields.size() ? fields[index] : Str(fallback);
}

// The service refuses with a bare "no". Looking for the token only before the
// record keeps a player whose city, e-mail or card holds those two letters
// ("Sonora", "x@y.no", "Bruno") from being refused for ever.
bool Refused(std::string_view reply) { return ReplyHasToken(reply.substr(0, reply.find('$')), kReplyRefused); }

std::string CardText(std::string text) {
  for (char& c : text)
    if (c == '$' || c == '~') c = ' ';
  return text;
}

}  // namespace

HttpRequest ToHttpRequest(std::string_view address, const ServiceRequest& request) {
  return request.style == ServiceRequest::Style::Form
             ? FormRequest(address, request.fields, request.readTimeoutMs)
             : FieldListRequest(address, request.fields, request.readTimeoutMs);
}

// Send only converts the request and forwards it; `done` gets whatever the transport reports.
void Send(WebTransport& transport, std::string_view address, const ServiceRequest& request, WebCallback done) {
  transport.Send(ToHttpRequest(address, request), std::move(done));
}

// ---- accounts -------------------------------------------------------------

ServiceRequest CreateAccountRequest(const AccountUser& u) {
  // sex is sent as a one-character text and R04 to R06 as decimal numbers; every other field is
  // sent as stored.
  return Form({{"nick", u.nick},
               {"pw", u.pw},
               {"city", u.city},
               {"country1", u.country1},
               {"country2", u.country2},
               {"sex", std::string(1, u.sex)},
               {"email", u.email},
               {"dater", u.dateR},
               {"R01", u.r01},
               {"R02", u.r02},
               {"R03", u.r03},
               {"R04", Num(u.r04)},
               {"R05", Num(u.r05)},
               {"R06", Num(u.r06)}});
}

ServiceRequest ReadAccountRequest(std::string_view nick, std::string_view pw) {
  // The request kinds differ by the label field they carry (label0, label1, labelinforead,
  // labelinfosave), each sent with the value "0".
  return List({{"nick", Str(nick)}, {"pw", Str(pw)}, {"label0", "0"}});
}

ServiceRequest CountMembersRequest() { return Form({{"label1", "0"}}); }

ServiceRequest ReadCardRequest(std::string_view nick) {
  return List({{"nick", Str(nick)}, {"labelinforead", "0"}});
}

// The service only saves a card with its owner's password, so "pw" rides
// right after the nick.
ServiceRequest SaveCardRequest(std::string_view nick, std::string_view pw, const ProfileCard& c) {
  return Form({{"nick", Str(nick)},
               {"pw", Str(pw)},
               {"labelinfosave", "0"},
               {"namei", CardText(c.name1)},
               {"name2", CardText(c.name2)},
               {"about", CardText(c.about)},
               {"telephone", CardText(c.telephone)},
               {"emailo", CardText(c.emailO)},
               {"website", CardText(c.webSite)},
               {"skype", CardText(c.skype)},
               {"ok", CardText(c.ok)},
               {"vk", CardText(c.vk)},
               {"telegram", CardText(c.telegram)},
               {"facebook", CardText(c.faceBook)},
               {"twitter", CardText(c.twitter)},
               {"instagramm", CardText(c.instagramm)},
               {"youtube", CardText(c.youTube)}});
}

// A reply that holds both the ok and the exists tokens counts as NickTaken; a reply with neither
// counts as Failed.
CreateOutcome ReadCreateReply(std::string_view reply) {
  const bool ok = ReplyHasToken(reply, kReplyOk);
  const bool exists = ReplyHasToken(reply, kReplyExists);
  if (ok && !exists) return CreateOutcome::Created;
  if (exists) return CreateOutcome::NickTaken;
  return CreateOutcome::Failed;
}

std::optional<AccountUser> ReadAccountReply(std::string_view reply, std::string_view nick, std::string_view pw) {
  if (Refused(reply)) return std::nullopt;
  // Field 0 of the record is not read. Fields 1 to 12 fill the account in order, with "#",
  // "00.00.0000" or 0 wherever the record is shorter.
  const auto fields = ReplyRecord(reply, ' ');
  if (!fields) return std::nullopt;
  const ReplyFields& f = *fields;
  AccountUser user;
  user.nick = Str(nick);
  user.pw = Str(pw);
  user.city = Text(f, 1);
  user.country1 = Text(f, 2);
  user.country2 = Text(f, 3);
  // sex takes the first character of field 4, or '#' when that field is empty or missing.
  user.sex = Field(f, 4).empty() ? '#' : Field(f, 4)[0];
  user.email = Text(f, 5);
  user.dateR = Text(f, 6, "00.00.0000");
  user.r01 = Text(f, 7);
  user.r02 = Text(f, 8);
  user.r03 = Text(f, 9);
  user.r04 = Int(f, 10);
  user.r05 = Int(f, 11);
  user.r06 = Int(f, 12);
  return user;
}

std::optional<ProfileCard> ReadCardReply(std::string_view reply) {
  if (Refused(reply)) return std::nullopt;
  // Cards split on '~' rather than ' ', so card texts can hold spaces.
  const auto fields = ReplyRecord(reply, '~');
  if (!fields) return std::nullopt;
  const ReplyFields& f = *fields;
  ProfileCard card;
  std::string* order[] = {&card.name1, &card.name2,    &card.about,    &card.telephone, &card.emailO,
                          &card.webSite, &card.skype,  &card.ok,       &card.vk,        &card.telegram,
                          &card.faceBook, &card.twitter, &card.instagramm, &card.youTube};
  // order lists the 14 card texts in reply order, and field i+1 fills order[i]; Field, not Text,
  // is used, so a missing field leaves its text empty.
  for (std::size_t i = 0; i < std::size(order); ++i) *order[i] = Field(f, i + 1);
  return card;
}

std::string PhotoAddress(std::string_view avatars, std::string_view nick) {
  std::string address(avatars);
  // Exactly one '/' joins the parts: "a/b" and "a/b/" both give "a/b/nick.jpg", and an empty base
  // gives "/nick.jpg".
  if (address.empty() || address.back() != '/') address += '/';
  return address + Str(nick) + ".jpg";
}

HttpRequest PhotoUploadRequest(std::string_view avatars, std::string_view nick, std::string_view pw,
                               std::string_view jpeg) {
  std::string address(avatars);
  while (!address.empty() && address.back() == '/') address.pop_back();
  return MultipartRequest(address, {{"nick", Str(nick)}, {"pw", Str(pw)}}, "photo", Str(nick) + ".jpg", "image/jpeg",
                          jpeg);
}

std::string AccountPwFor(const std::optional<AccountUser>& account, std::string_view nick) {
  // SameNick decides the match; with no account, or with another nick, the password is empty.
  return account && SameNick(account->nick, nick) ? account->pw : std::string();
}

bool ReplyDone(std::string_view reply) { return ReplyHasToken(reply, kReplyOk); }

// ---- game records and ratings ---------------------------------------------

ServiceRequest ReadGameRecordRequest(std::string_view nick, std::string_view pw) {
  return List({{"nick", Str(nick)}, {"pw", Str(pw)}, {Prefixed("best"), "0"}});
}

ServiceRequest WriteGameRecordRequest(std::string_view nick, std::string_view pw, const GameRecord& r) {
  return Form({{"nick", Str(nick)},
               {"pw", Str(pw)},
               {Prefixed("kon"), Num(r.kon)},
               {Prefixed("best"), Num(r.best)},
               {Prefixed("rating"), FormatDecimal(r.rating)},
               {Prefixed("ses"), Num(r.sessions)},
               {Prefixed("konl"), Num(r.konL)},
               {Prefixed("score"), Num(r.score)},
               {Prefixed("R1"), Num(r.r1)},
               {Prefixed("R2"), r.r2}});
}

ServiceRequest SettleGameRecordRequest(std::string_view nick, std::string_view pw, const GameRecord& record,
                                       std::uint64_t seed, std::string_view steps) {
  ServiceRequest request = WriteGameRecordRequest(nick, pw, record);
  // seed and steps follow all of the record's fields.
  request.fields.emplace_back(Prefixed("seed"), std::to_string(seed));
  request.fields.emplace_back(Prefixed("steps"), Str(steps));
  return request;
}

// For example, seed 42 gives the ok token followed by "$42$", which is the form PrechargeSeed
// reads back.
std::string PrechargeReply(std::uint64_t seed) { return Str(kReplyOk) + "$" + std::to_string(seed) + "$"; }

std::optional<std::uint64_t> PrechargeSeed(std::string_view reply) {
  const std::size_t open = reply.find('$');
  // The part before the first '$' must report the write done, and the seed sits between the first
  // two '$'.
  if (open == std::string_view::npos || !ReplyDone(reply.substr(0, open))) return std::nullopt;
  const std::size_t close = reply.find('$', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view digits = reply.substr(open + 1, close - open - 1);
  std::uint64_t seed = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
  // A seed of 0 is refused like a missing one, since 0 marks a game that can never be proven.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || seed == 0) return std::nullopt;
  return seed;
}

ServiceRequest RatingPlaceRequest(double rating) { return Form({{Prefixed("rating"), FormatDecimal(rating)}}); }

ServiceRequest BestRatedRequest() { return List({{Prefixed("kon"), "0"}}); }

std::optional<GameRecord> ReadGameRecordReply(std::string_view reply) {
  if (Refused(reply)) return std::nullopt;
  const auto fields = ReplyRecord(reply, ' ');
  if (!fields) return std::nullopt;
  const ReplyFields& f = *fields;
  GameRecord record;
  record.kon = Int(f, 1);
  record.best = Int(f, 2);
  // rating is read through ReplyDecimal; the other numbers go through Int and default to 0.
  record.rating = ReplyDecimal(Field(f, 3));
  record.sessions = Int(f, 4);
  record.konL = Int(f, 5);
  record.score = Int(f, 6);
  record.r1 = Int(f, 7);
  record.r2 = Text(f, 8);
  return record;
}

std::vector<RatedPlayer> ReadBestRatedReply(std::string_view reply) {
  std::vector<RatedPlayer> players;
  for (const ReplyFields& f : ReplyRecordList(reply, 10)) {
    RatedPlayer p;
    p.nick = Text(f, 2);
    p.city = Text(f, 3);
    p.country = Text(f, 4);
    if (f.size() > 5) p.country = f[5];  // the later of the two country fields wins
    if (!Field(f, 6).empty()) p.sex = Field(f, 6)[0];
    p.rating = ReplyDecimal(Field(f, 7));
    players.push_back(std::move(p));
  }
  return players;
}

// With K = kon and R = rating, the total is T = K(R - K/20); the charge adds a game with -70. For
// K 4 and R 10.2: T = 40, so the result is (40 - 70) / 5 + 5/20 = -5.75.
double PrechargedRating(int kon, double rating) {
  const double k = kon;
  return (k * (rating - k / 20.0) - 70.0) / (k + 1.0) + (k + 1.0) / 20.0;
}

// kon here already counts the charged game. Its total k(R - k/20) holds the -70, which is replaced
// by g. For k 5, R -5.75 and g 20: total -30, then (70 - 30 + 20) / 5 + 0.25 = 12.25, which is
// 60/5 + 5/20.
double SettledRating(int kon, double rating, int g) {
  if (kon <= 0) return rating;  // nothing was charged: the record is not one of ours
  const double k = kon;
  return k / 20.0 + (70.0 + k * (rating - k / 20.0) + g) / k;
}

GameRecord SettleGame(GameRecord read, int g, int cycleScore) {
  read.rating = SettledRating(read.kon, read.rating, g);
  // The 20th game of a cycle closes it. With konL 19, best becomes the larger of best and
  // cycleScore, sessions grows by one, and konL and score restart at 0.
  if (read.konL + 1 >= 20) {
    if (cycleScore > read.best) read.best = cycleScore;
    read.sessions += 1;
    read.konL = 0;
    read.score = 0;
  } else {
    read.konL += 1;
    read.score = cycleScore;
  }
  return read;
}

GameRecord PrechargeRecord(const GameRecord& read) {
  GameRecord charged = read;
  charged.kon = read.kon + 1;
  charged.rating = PrechargedRating(read.kon, read.rating);
  charged.konL = 0;
  charged.score = 0;
  return charged;
}

GameRecord SettlementRecord(const GameRecord& now, const GameRecord& atStart, int g) {
  GameRecord base = now;
  base.konL = atStart.konL;
  base.score = atStart.score;
  // The cycle's score becomes the score read before the game plus g: with atStart.score 30 and g
  // 20, cycleScore is 50.
  return SettleGame(base, g, atStart.score + g);
}

// ---- world score tables ---------------------------------------------------

ServiceRequest ReadScoreTableRequest(int gid) { return List({{"gid", Num(gid)}}, kListReadTimeoutMs); }

ServiceRequest NeighbourhoodRequest(int gid, std::string_view nick, std::string_view city) {
  return Form({{"gid", Num(gid)}, {"nick", Str(nick)}, {"city", Str(city)}}, kListReadTimeoutMs);
}

ServiceRequest CountResultsRequest(int gid) { return List({{"rgid", Num(gid)}}); }

// The service takes the "*" right after R10 as the end of the submission.
ServiceRequest SubmitScoreRequest(const Submission& s) {
  ServiceRequest r = Form({{"gid", Num(s.gid)},
               {"nick", s.nick},
               {"city", s.city},
               {"country", s.country},
               {"score", Num(s.score)},
               {"R7", std::string(1, s.sex)},
               {"R8", Str(kProgramVersion)},
               {"R9", s.r9},
               {"R10", s.r10 + "*"}});
  // pw is added only when it is non-empty, so a nick without an account sends no pw field; when
  // present, it follows R10's "*".
  if (!s.pw.empty()) r.fields.emplace_back("pw", s.pw);
  return r;
}

std::vector<ScoreRow> ReadScoreTableReply(std::string_view reply) {
  std::vector<ScoreRow> rows;
  for (const ReplyFields& f : ReplyRecordList(reply, 10)) {
    if (f.size() < 2) continue;  // the "*" of an empty table
    ScoreRow row;
    row.place = Int(f, 1);
    // Field 2 is not read.
    row.score = Int(f, 3);
    row.nick = Text(f, 4);
    row.country = Text(f, 5);
    row.city = Text(f, 6);
    row.r07 = Text(f, 7);
    row.r08 = Text(f, 8);
    row.r09 = Text(f, 9);
    // r10 falls back to "#*", the same as ScoreRow's default.
    row.r10 = Text(f, 10, "#*");
    rows.push_back(std::move(row));
  }
  return rows;
}

ServiceRequest TournamentTopTenRequest(char kind) {
  // The field name joins "top10", the kind and kWebGameId; kind 's' gives "top10s80".
  return List({{"top10" + std::string(1, kind) + Num(kWebGameId), "0"}, {"nick", "z"}}, kListReadTimeoutMs);
}

std::vector<TournamentTopRow> ReadTournamentTopTenReply(std::string_view reply) {
  std::vector<TournamentTopRow> rows;
  for (const ReplyFields& f : ReplyRecordList(reply, 10)) {
    // Rows with fewer than three fields are skipped.
    if (f.size() < 3) continue;
    TournamentTopRow row;
    row.place = Int(f, 1);
    row.nick = Text(f, 2);
    row.city = Text(f, 3);
    row.country = Text(f, 4);
    if (!Field(f, 5).empty()) row.sex = Field(f, 5)[0];
    row.value = Text(f, 6, "0");
    rows.push_back(std::move(row));
  }
  return rows;
}

// ---- statistics -----------------------------------------------------------

ServiceRequest ReadStatisticsRequest() { return List({{"gid", Num(kWebGameId)}}, kListReadTimeoutMs); }

ServiceRequest CountStartRequest(bool firstStart) {
  // stat1 is always 1, and stat2 is 1 only on a first start.
  return Form({{"gid", Num(kWebGameId)}, {"stat1", "1"}, {"stat2", firstStart ? "1" : "0"}});
}

ServiceRequest LikeRequest(std::string_view nick, std::string_view pw) {
  ServiceRequest r = Form({{"gid", Num(kWebGameId)}, {"stat3", "1"}, {"stat4", Str(nick)}});
  if (!pw.empty()) r.fields.emplace_back("pw", Str(pw));
  return r;
}

ServiceRequest CountGameRequest(const std::array<int, 12>& counters) {
  FieldList fields{{"gid", Num(kWebGameId)}};
  // Counter i goes out as "R" followed by i+1, so R1 to R12 follow gid in order.
  for (std::size_t i = 0; i < counters.size(); ++i) fields.emplace_back("R" + Num(i + 1), Num(counters[i]));
  return Form(std::move(fields));
}

std::optional<WorldStatistics> ReadStatisticsReply(std::string_view reply) {
  const auto rows = ReplyRecordList(reply, 1);
  // Only the first row is read, and it needs at least two fields. The counters fill from fields 5
  // to 16, then statY comes from 17 and statZ from 18.
  if (rows.empty() || rows[0].size() < 2) return std::nullopt;
  const ReplyFields& f = rows[0];
  WorldStatistics s;
  s.starts = Int(f, 1);
  s.uniqueStarts = Int(f, 2);
  s.likes = Int(f, 3);
  s.lastLike = Text(f, 4);
  for (std::size_t i = 0; i < s.counters.size(); ++i) s.counters[i] = Int(f, 5 + i);
  s.statY = Int(f, 17);
  s.statZ = Text(f, 18);
  return s;
}

std::array<int, 12> GameCounters(PlayedGameKind kind, int g, int gameNumber) {
  std::array<int, 12> r{};
  // Only a game against the computer sets more than one counter. Game 40 with g -30 gives r[0] =
  // 1, r[1] = 1 (a 20th game) and r[3] = 30; g 0 adds to neither r[2] nor r[3]. A LAN guest or
  // second seat leaves all twelve at 0.
  switch (kind) {
    case PlayedGameKind::Computer:
      r[0] = 1;
      r[1] = gameNumber > 0 && gameNumber % 20 == 0 ? 1 : 0;
      if (g > 0) r[2] = g;
      if (g < 0) r[3] = -g;
      break;
    case PlayedGameKind::LanHost: r[4] = 1; break;
    case PlayedGameKind::TournamentSeat1: r[5] = 1; break;
    case PlayedGameKind::LanGuest:
    case PlayedGameKind::TournamentSeat2: break;
  }
  return r;
}

}  // namespace quarlo
