/*
 * Answers a game's statistics requests for a gid from 1 to 999: count a start, record a like, add
 * one game's counters, or read the record. Writers check every value before taking a connection.
 * Then, in one transaction, they make sure the gid's row exists and add to its columns in SQL, so
 * concurrent requests add up rather than overwrite each other.
 */
#include "server/statistics_service.h"

#include "server/account_service.h"
#include "server/field_checks.h"
#include "server/form_fields.h"
#include "server/tournament_records.h"

namespace quarlo::server {

namespace {

// A game adds at most one game, one cycle and its result to a counter; the
// largest result is 80 (a two-point deal taken at 6:0 ends a game 8:0), and
// anything larger is not a report of one game.
constexpr long long kMaxCounterStep = kLargestPlayedResult;

// The form fields in the order of the r1..r12 placeholders in CountGame's UPDATE; the two must
// stay aligned.
const char* const kCounterFields[] = {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12"};

// Makes a zeroed row on first use and leaves an existing one alone, so the UPDATE after it always
// finds the row.
void EnsureRecord(Db& db, std::int64_t gid) { db.Run("INSERT INTO statistics (gid) VALUES (?) ON CONFLICT DO NOTHING", {gid}); }

// An absent field counts as 0; a present one must parse as 0 or 1, and anything else refuses the
// request.
std::optional<long long> Flag(const FormFields& f, std::string_view name) {
  const std::string* v = f.Find(name);
  if (!v) return 0;
  const auto n = ParseInteger(*v);
  if (!n || *n < 0 || *n > 1) return std::nullopt;
  return n;
}

ServiceReply CountStart(ServiceContext& ctx, std::int64_t gid, const FormFields& f) {
  const auto starts = Flag(f, "stat1"), unique = Flag(f, "stat2");
  if (!starts || !unique) return Token(kReplyRefused);
  auto db = ctx.store.Acquire();
  Transaction t(*db);
  EnsureRecord(*db, gid);
  db->Run("UPDATE statistics SET stat1 = stat1 + ?, stat2 = stat2 + ? WHERE gid = ?", {*starts, *unique, gid});
  t.Commit();
  return Token(kReplyOk);
}

ServiceReply Like(ServiceContext& ctx, std::int64_t gid, const FormFields& f) {
  const std::string* nick = f.Find("stat4");
  const auto likes = Flag(f, "stat3");
  // The like must say exactly 1 and its nick must pass the name check before any password is
  // looked at.
  if (!likes || *likes != 1 || !nick || !IsNameField(*nick, kNickMin, kNickMax, true)) return Token(kReplyRefused);
  // An account's nick likes only with its password.
  if (!MayWriteAs(ctx, *nick, f.Find("pw"))) return Token(kReplyRefused);
  auto db = ctx.store.Acquire();
  Transaction t(*db);
  EnsureRecord(*db, gid);
  // stat4 keeps only the latest liker's nick.
  db->Run("UPDATE statistics SET stat3 = stat3 + 1, stat4 = ? WHERE gid = ?", {*nick, gid});
  t.Commit();
  return Token(kReplyOk);
}

ServiceReply CountGame(ServiceContext& ctx, std::int64_t gid, const FormFields& f) {
  std::vector<SqlValue> steps;
  for (const char* name : kCounterFields) {
    const std::string* v = f.Find(name);
    const auto n = v ? ParseInteger(*v) : std::optional<long long>(0);
    // One step outside 0..80 refuses the whole report before anything is written.
    if (!n || *n < 0 || *n > kMaxCounterStep) return Token(kReplyRefused);
    steps.emplace_back(static_cast<std::int64_t>(*n));
  }
  steps.emplace_back(gid);
  auto db = ctx.store.Acquire();
  Transaction t(*db);
  EnsureRecord(*db, gid);
  db->Run(
      "UPDATE statistics SET r1 = r1 + ?, r2 = r2 + ?, r3 = r3 + ?, r4 = r4 + ?, r5 = r5 + ?, r6 = r6 + ?, "
      "r7 = r7 + ?, r8 = r8 + ?, r9 = r9 + ?, r10 = r10 + ?, r11 = r11 + ?, r12 = r12 + ? WHERE gid = ?",
      steps);
  t.Commit();
  return Token(kReplyOk);
}

ServiceReply ReadStatistics(ServiceContext& ctx, std::int64_t gid) {
  auto db = ctx.store.Acquire();
  const auto rows = db->Query(
      "SELECT stat1, stat2, stat3, stat4, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12, staty, statz "
      "FROM statistics WHERE gid = ?",
      {gid});
  std::vector<std::string> row;
  // A gid never counted reads as all zeros, with "#" in the stat4 and statz places.
  if (rows.empty()) {
    row.assign(18, "0");
    row[3] = "#";
    row[17] = "#";
  } else {
    for (const auto& v : rows[0]) row.push_back(AsText(v));
  }
  return Answer(RecordListReply({row}));
}

}  // namespace

ServiceReply HandleStatisticsRequest(ServiceContext& ctx, const ServiceRequest& request) {
  FormFields f = FormFields::Parse(request.body);
  const std::string* gid_text = f.Find("gid");
  if (!gid_text) return UnknownRequest();
  const auto gid = ParseInteger(PercentDecode(*gid_text, true));
  if (!gid || *gid < 1 || *gid > 999) return Token(kReplyRefused);
  // The first field found decides: a body with both stat1 and R1 counts only the start.
  if (f.Has("stat1")) return CountStart(ctx, *gid, f);
  if (f.Has("stat3")) return Like(ctx, *gid, f);
  if (f.Has("R1")) return CountGame(ctx, *gid, f);
  return ReadStatistics(ctx, *gid);
}

}  // namespace quarlo::server
