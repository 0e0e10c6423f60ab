/*
 * Serves account requests. HandleAccountRequest picks a handler by which form fields arrive. Each
 * handler validates its fields, checks the password with CheckPassword where it reads or changes
 * one account's own record, and works on the accounts table through a connection leased from
 * ctx.store. Passwords are hashed and verified outside any lease. A game record write is judged
 * against the stored row and stored only if that row is still unchanged.
 */
#include "server/account_service.h"

#include <cctype>
#include <ctime>
#include <random>

#include "online/account_checks.h"
#include "net/game_replay.h"
#include "online/rated_record.h"
#include "server/field_checks.h"
#include "server/form_fields.h"

namespace quarlo::server {

namespace {

// A missing field reads as an empty string, so the validators treat an absent field and an empty
// one alike.
std::string Get(const FormFields& f, std::string_view name) {
  const std::string* v = f.Find(name);
  return v ? *v : std::string();
}

// Accepts exactly five characters: a digit from 1 to 6, a dash, then three digits, as in "3-045".
// Both "7-045" and "3-45" fail.
bool IsCountryCode(std::string_view code) {
  return code.size() == 5 && code[0] >= '1' && code[0] <= '6' && code[1] == '-' &&
         std::isdigit(static_cast<unsigned char>(code[2])) && std::isdigit(static_cast<unsigned char>(code[3])) &&
         std::isdigit(static_cast<unsigned char>(code[4]));
}

// Accepts one character that IsNameText accepts; an empty or longer value fails.
bool IsSex(std::string_view sex) { return sex.size() == 1 && IsNameText(sex, true); }

std::optional<long long> IntField(const FormFields& f, std::string_view name, long long min, long long max) {
  const std::string* v = f.Find(name);
  if (!v) return std::nullopt;
  const auto n = ParseInteger(*v);
  if (!n || *n < min || *n > max) return std::nullopt;
  return n;
}

// Profile card fields: request name, column, longest text.
struct CardField {
  const char* request;
  const char* column;
  std::size_t max;
};
// In the order the card is read back.
constexpr CardField kCardFields[] = {
    {"namei", "name1", 20},        {"name2", "name2", 20},         {"about", "about", 50},
    {"telephone", "telephone", 20}, {"emailo", "emailo", 50},       {"website", "website", 50},
    {"skype", "skype", 50},        {"ok", "ok", 50},               {"vk", "vk", 50},
    {"telegram", "telegram", 50},  {"facebook", "facebook", 60},   {"twitter", "twitter", 50},
    {"instagramm", "instagramm", 50}, {"youtube", "youtube", 50},
};

// Every field is validated before the store is touched. The nick check runs under a lease that is
// released before hashing. Because the insert uses ON CONFLICT DO NOTHING, a nick taken between
// the check and the insert adds no row and yields kReplyExists instead of a second account.
ServiceReply CreateAccount(ServiceContext& ctx, const FormFields& f) {
  const std::string nick = Get(f, "nick"), pw = Get(f, "pw"), city = Get(f, "city");
  const std::string country1 = Get(f, "country1"), country2 = Get(f, "country2"), sex = Get(f, "sex");
  const std::string email = Get(f, "email"), dater = Get(f, "dater");
  const std::string r01 = Get(f, "R01"), r02 = Get(f, "R02"), r03 = Get(f, "R03");
  const auto r04 = IntField(f, "R04", -1000000, 1000000), r05 = IntField(f, "R05", -1000000, 1000000),
             r06 = IntField(f, "R06", -1000000, 1000000);
  // A nick mixing Latin and Cyrillic letters can pass for another one.
  const bool valid = IsNameField(nick, kNickMin, kNickMax, true) && nick != "X" && !MixesScripts(nick) &&
                     IsNameField(pw, kPasswordMin, kPasswordMax, true) &&
                     IsNameField(city, kCityMin, kCityMax, true) &&
                     IsNameField(country1, 0, kShortTextMax, true) && IsCountryCode(country2) && IsSex(sex) &&
                     IsNameField(email, kEmailMin, kEmailMax, true) && IsFreeText(dater, kShortTextMax) &&
                     IsFreeText(r01, kShortTextMax) && IsFreeText(r02, kShortTextMax) &&
                     IsFreeText(r03, kShortTextMax) && r04 && r05 && r06;
  if (!valid) return Token(kReplyRefused);
  {
    auto db = ctx.store.Acquire();
    if (!db->Query("SELECT 1 FROM accounts WHERE nick = ?", {nick}).empty()) return Token(kReplyExists);
  }
  const std::string hash = ctx.hasher.Hash(pw);  // slow: outside any connection lease
  // An empty hash means hashing failed, and no account is stored without one.
  if (hash.empty()) return Token(kReplyRefused);
  auto db = ctx.store.Acquire();
  const int added = db->Run(
      "INSERT INTO accounts (nick, pw_hash, city, country1, country2, sex, email, dater, "
      "r01, r02, r03, r04, r05, r06, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
      "ON CONFLICT DO NOTHING",
      {nick, hash, city, country1, country2, sex, email, dater, r01, r02, r03, *r04, *r05, *r06,
       static_cast<std::int64_t>(std::time(nullptr))});
  return Token(added ? kReplyOk : kReplyExists);
}

ServiceReply ReadAccount(ServiceContext& ctx, const FormFields& f) {
  const std::string nick = Get(f, "nick"), pw = Get(f, "pw");
  if (!CheckPassword(ctx, nick, pw)) return Token(kReplyRefused);
  auto db = ctx.store.Acquire();
  const auto rows = db->Query(
      "SELECT city, country1, country2, sex, email, dater, r01, r02, r03, r04, r05, r06 FROM accounts "
      "WHERE nick = ?",
      {nick});
  if (rows.empty()) return Token(kReplyRefused);
  std::vector<std::string> values;
  for (const auto& v : rows[0]) values.push_back(AsText(v));
  return Answer(RecordReply(values));
}

// COUNT(*) always yields one row, so the [0][0] index holds even on an empty table, which gives 0.
ServiceReply CountMembers(ServiceContext& ctx) {
  auto db = ctx.store.Acquire();
  return Answer(NumberReply(AsInt(db->Query("SELECT COUNT(*) FROM accounts")[0][0])));
}

// This is a public read, so no password is asked. The columns follow kCardFields' order and are
// joined with '~'.
ServiceReply ReadCard(ServiceContext& ctx, const FormFields& f) {
  auto db = ctx.store.Acquire();
  const auto rows = db->Query(
      "SELECT name1, name2, about, telephone, emailo, website, skype, ok, vk, telegram, facebook, twitter, "
      "instagramm, youtube FROM accounts WHERE nick = ?",
      {Get(f, "nick")});
  if (rows.empty()) return Token(kReplyRefused);
  std::vector<std::string> values;
  for (const auto& v : rows[0]) values.push_back(AsText(v));
  return Answer(RecordReply(values, '~'));
}

// Every card field must pass IsFreeText with its own limit before the password is tried, so a
// malformed request never reaches the password guard. params holds the fourteen values in
// kCardFields order, which must match the SET list, with the nick last for the WHERE clause.
ServiceReply SaveCard(ServiceContext& ctx, const FormFields& f) {
  const std::string nick = Get(f, "nick");
  std::vector<SqlValue> params;
  for (const auto& field : kCardFields) {
    std::string value = Get(f, field.request);
    if (!IsFreeText(value, field.max)) return Token(kReplyRefused);
    params.emplace_back(std::move(value));
  }
  // Only the owner may change a card: the password is checked like every
  // other write to an account.
  if (!CheckPassword(ctx, nick, Get(f, "pw"))) return Token(kReplyRefused);
  params.emplace_back(nick);
  auto db = ctx.store.Acquire();
  const int changed = db->Run(
      "UPDATE accounts SET name1 = ?, name2 = ?, about = ?, telephone = ?, emailo = ?, website = ?, skype = ?, "
      "ok = ?, vk = ?, telegram = ?, facebook = ?, twitter = ?, instagramm = ?, youtube = ? WHERE nick = ?",
      params);
  return Token(changed ? kReplyOk : kReplyRefused);
}

// Needs the password. Only rating, read as a double, goes through FormatDecimal; the other seven
// columns are sent as stored text.
ServiceReply ReadGameRecord(ServiceContext& ctx, const FormFields& f) {
  const std::string nick = Get(f, "nick");
  if (!CheckPassword(ctx, nick, Get(f, "pw"))) return Token(kReplyRefused);
  auto db = ctx.store.Acquire();
  const auto rows =
      db->Query("SELECT kon, best, rating, ses, konl, score, gr1, gr2 FROM accounts WHERE nick = ?", {nick});
  if (rows.empty()) return Token(kReplyRefused);
  const auto& r = rows[0];
  return Answer(RecordReply({AsText(r[0]), AsText(r[1]), FormatDecimal(AsDouble(r[2])), AsText(r[3]),
                             AsText(r[4]), AsText(r[5]), AsText(r[6]), AsText(r[7])}));
}

// A seed for the packs of a rated game: random, never 0 (no seed), and
// short enough for every number field of the service.
std::uint64_t NewGameSeed() {
  // kSeeds is eighteen nines. bits % kSeeds lies in 0..kSeeds-1, so adding 1 gives
  // 1..999999999999999999, never 0 and never more than eighteen digits. For example, bits of 0
  // becomes seed 1.
  constexpr std::uint64_t kSeeds = 999999999999999999ULL;
  std::random_device device;
  const std::uint64_t bits = static_cast<std::uint64_t>(device()) << 32 | device();
  return bits % kSeeds + 1;
}

// The result the pending game's steps prove, replayed from its seed;
// nothing without steps, for another game's seed or for steps that do not
// replay to the end of a game.
std::optional<int> ProvenResult(const FormFields& f, const std::optional<PendingGame>& pending) {
  const std::string* steps = f.Find("crdqv2steps");
  const std::string* seed = f.Find("crdqv2seed");
  // The seed field must equal the pending seed's decimal text exactly: for seed 4021 only "4021"
  // matches, not "04021". A pending game with seed 0 has nothing to replay.
  if (!pending || !pending->seed || !steps || !seed || *seed != std::to_string(pending->seed)) return std::nullopt;
  const ReplayVerdict verdict = ReplayGameAgainstComputer(pending->seed, pending->konL, *steps);
  if (!verdict.proven) return std::nullopt;
  return verdict.result;
}

// The record a write may leave: the next step of a rated game from the
// stored one (its pre-charge, or the settlement of the game it charged with
// the result the game's steps prove), whatever the request says; see
// JudgeRecordWrite. The pre-charge answers the seed that deals the game.
ServiceReply WriteGameRecord(ServiceContext& ctx, const FormFields& f) {
  constexpr long long kBig = 1000000000;
  const auto kon = IntField(f, "crdqv2kon", 0, kBig);
  const auto best = IntField(f, "crdqv2best", -kBig, kBig);
  const auto ses = IntField(f, "crdqv2ses", 0, kBig);
  const auto konl = IntField(f, "crdqv2konl", 0, 19);
  const auto score = IntField(f, "crdqv2score", -kBig, kBig);
  const auto r1 = IntField(f, "crdqv2R1", -kBig, kBig);
  const std::string r2 = Get(f, "crdqv2R2");
  const auto rating = ParseDecimal(Get(f, "crdqv2rating"));
  const std::string* steps = f.Find("crdqv2steps");
  if (!kon || !best || !ses || !konl || !score || !r1 || !rating || *rating < -1e6 || *rating > 1e6 ||
      !IsFreeText(r2, kShortTextMax) || (steps && steps->size() > kLongestStepsText)) {
    return Token(kReplyRefused);
  }
  const std::string nick = Get(f, "nick");
  if (!CheckPassword(ctx, nick, Get(f, "pw"))) return Token(kReplyRefused);
  const GameRecord written{static_cast<int>(*kon),   *rating,  static_cast<int>(*best),
                           static_cast<int>(*ses),   static_cast<int>(*konl), static_cast<int>(*score),
                           static_cast<int>(*r1),    r2};
  auto db = ctx.store.Acquire();
  const auto rows = db->Query(
      "SELECT kon, best, rating, ses, konl, score, gr1, gr2, pending, pending_konl, pending_score, pending_seed "
      "FROM accounts WHERE nick = ?",
      {nick});
  if (rows.empty()) return Token(kReplyRefused);
  const auto& r = rows[0];
  // The SELECT lists best before rating, so r[2] feeds rating and r[1] feeds best, matching the
  // kon, rating, best order used for written above.
  const GameRecord stored{static_cast<int>(AsInt(r[0])), AsDouble(r[2]), static_cast<int>(AsInt(r[1])),
                          static_cast<int>(AsInt(r[3])), static_cast<int>(AsInt(r[4])), static_cast<int>(AsInt(r[5])),
                          static_cast<int>(AsInt(r[6])), AsText(r[7])};
  std::optional<PendingGame> pending;
  if (AsInt(r[8]))
    pending = PendingGame{static_cast<int>(AsInt(r[9])), static_cast<int>(AsInt(r[10])),
                          static_cast<std::uint64_t>(AsInt(r[11]))};
  const std::optional<int> proven = ProvenResult(f, pending);
  RecordJudgement judged = JudgeRecordWrite(stored, pending, written, proven);
  if (judged.step == RecordStep::Refused) return Token(kReplyRefused);
  if (judged.step == RecordStep::Unchanged) {
    // A pre-charge written again because its answer was lost: the same game.
    if (pending && pending->seed) return Answer(PrechargeReply(pending->seed));
    return Token(kReplyOk);
  }
  // A fresh seed is drawn only for a pre-charge. It is stored in pending_seed and returned, so
  // ProvenResult will accept only this seed when the game is settled.
  if (judged.step == RecordStep::Precharge) judged.pending->seed = NewGameSeed();
  const GameRecord& next = judged.record;
  const std::optional<PendingGame>& open = judged.pending;
  // A settlement that closes a cycle keeps the cycle's score, the sum of its
  // settled games: the account table takes that score and no other.
  const bool closes = judged.step == RecordStep::Settlement && next.sessions > stored.sessions;
  // For example, a pending score of 40 and a proven result of 7 store a cycle score of 47. Without
  // a close, cycle is 0 and the CASE clauses leave cycle_open, cycle_score and cycle_row as they
  // were.
  const std::int64_t cycle = closes ? std::int64_t{pending->score} + *proven : 0;
  // Written only over the record it was judged against: of two writes at
  // once, the second finds the record changed and is refused.
  const int changed = db->Run(
      "UPDATE accounts SET kon = ?, best = ?, rating = ?, ses = ?, konl = ?, score = ?, pending = ?, "
      "pending_konl = ?, pending_score = ?, pending_seed = ?, "
      "cycle_open = CASE WHEN ? = 1 THEN 1 ELSE cycle_open END, "
      "cycle_score = CASE WHEN ? = 1 THEN ? ELSE cycle_score END, "
      "cycle_row = CASE WHEN ? = 1 THEN 0 ELSE cycle_row END "
      "WHERE nick = ? AND kon = ? AND rating = ? AND konl = ? AND score = ? AND pending = ? AND pending_seed = ?",
      {std::int64_t{next.kon}, std::int64_t{next.best}, next.rating, std::int64_t{next.sessions},
       std::int64_t{next.konL}, std::int64_t{next.score}, std::int64_t{open ? 1 : 0},
       std::int64_t{open ? open->konL : 0}, std::int64_t{open ? open->score : 0},
       static_cast<std::int64_t>(open ? open->seed : 0), std::int64_t{closes}, std::int64_t{closes}, cycle,
       std::int64_t{closes}, nick, r[0], r[2], r[4], r[5], r[8], r[11]});
  // No row changed: the WHERE clause compared kon, rating, konl, score, pending and pending_seed
  // with the values read above, and one of them differed.
  if (!changed) return Token(kReplyRefused);
  if (judged.step == RecordStep::Precharge) return Answer(PrechargeReply(open->seed));
  return Token(kReplyOk);
}

// The place is one more than the number of rated accounts (kon > 0) with a strictly higher rating,
// so ties share a place. With ratings 10, 8 and 8, a rating of 8 is place 2. The rating need not
// belong to any account.
ServiceReply RatingPlace(ServiceContext& ctx, const FormFields& f) {
  const auto rating = ParseDecimal(Get(f, "crdqv2rating"));
  if (!rating) return Token(kReplyRefused);
  auto db = ctx.store.Acquire();
  const auto above = AsInt(db->Query("SELECT COUNT(*) FROM accounts WHERE kon > 0 AND rating > ?", {*rating})[0][0]);
  return Answer(NumberReply(above + 1));
}

// Returns up to ten rated accounts, highest rating first and ties in nick order. Each row is
// numbered from 1 by the list's size before it is added.
ServiceReply BestRated(ServiceContext& ctx) {
  auto db = ctx.store.Acquire();
  const auto rows = db->Query(
      "SELECT nick, city, country1, country2, sex, rating FROM accounts WHERE kon > 0 "
      "ORDER BY rating DESC, nick LIMIT 10");
  std::vector<std::vector<std::string>> list;
  for (const auto& r : rows) {
    list.push_back({std::to_string(list.size() + 1), AsText(r[0]), AsText(r[1]), AsText(r[2]), AsText(r[3]),
                    AsText(r[4]), FormatDecimal(AsDouble(r[5]))});
  }
  return Answer(RecordListReply(list));
}

}  // namespace

// The nick's form is checked first. The hash is then fetched under a lease that is released before
// the slow Verify. A nick without an account gives kNoAccount whatever password came. An absent,
// empty or overlong password is refused without hashing, and only a failed Verify is reported to
// the guard.
NickProof ProveNick(ServiceContext& ctx, const std::string& nick, const std::string* pw) {
  if (!IsNameField(nick, kNickMin, kNickMax, true)) return NickProof::kRefused;
  std::string hash;
  {
    auto db = ctx.store.Acquire();
    const auto rows = db->Query("SELECT pw_hash FROM accounts WHERE nick = ?", {nick});
    if (rows.empty()) return NickProof::kNoAccount;
    hash = AsText(rows[0][0]);
  }
  if (!pw || pw->empty() || pw->size() > kPasswordMax) return NickProof::kRefused;
  if (!ctx.password_guard.MayCheck(nick, PasswordGuard::Clock::now())) return NickProof::kRefused;
  if (ctx.hasher.Verify(hash, *pw)) return NickProof::kProved;
  ctx.password_guard.Failed(nick, PasswordGuard::Clock::now());
  return NickProof::kRefused;
}

bool CheckPassword(ServiceContext& ctx, const std::string& nick, const std::string& pw) {
  // Only kProved passes, so a nick without an account fails here, unlike in MayWriteAs.
  return ProveNick(ctx, nick, &pw) == NickProof::kProved;
}

bool MayWriteAs(ServiceContext& ctx, const std::string& nick, const std::string* pw) {
  return ProveNick(ctx, nick, pw) != NickProof::kRefused;
}

// Order matters: a game record write also carries crdqv2best and crdqv2rating, so crdqv2kon is
// tested first. With a nick it is a write; without one it asks for the best-rated list. Only the
// card read, the account read and the game record read decode their values. A request with nick,
// pw and email but no other marker creates an account.
ServiceReply HandleAccountRequest(ServiceContext& ctx, const ServiceRequest& request) {
  FormFields f = FormFields::Parse(request.body);
  // Field lists arrive percent-encoded, raw bodies as they were typed.
  if (f.Has("labelinforead")) {
    f.DecodeValues();
    return ReadCard(ctx, f);
  }
  if (f.Has("labelinfosave")) return SaveCard(ctx, f);
  if (f.Has("label0")) {
    f.DecodeValues();
    return ReadAccount(ctx, f);
  }
  if (f.Has("label1")) return CountMembers(ctx);
  if (f.Has("crdqv2kon")) {
    if (f.Has("nick")) return WriteGameRecord(ctx, f);
    return BestRated(ctx);
  }
  if (f.Has("crdqv2best")) {
    f.DecodeValues();
    return ReadGameRecord(ctx, f);
  }
  if (f.Has("crdqv2rating")) return RatingPlace(ctx, f);
  if (f.Has("nick") && f.Has("pw") && f.Has("email")) return CreateAccount(ctx, f);
  return UnknownRequest();
}

}  // namespace quarlo::server
