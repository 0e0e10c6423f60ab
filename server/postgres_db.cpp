/*
 * Runs the store's statements on one libpq connection. Execute prepares each distinct SQL text
 * once per session under a generated name, sends the parameters as text (blobs as binary) and
 * throws StoreError on failure; Query converts the result cells into SqlValue by column type, and
 * Run returns the changed-row count. Begin, Commit and Rollback track in_transaction_, which keeps
 * Reconnect from resetting a session in the middle of a transaction. Score-table changes go out as
 * notifications on one channel; TableChangeListener LISTENs on it over its own connection, in a
 * thread that a pipe wakes for shutdown, and hands each gid, or 0 after a reconnect, to its
 * callback.
 */
#include "server/postgres_db.h"

#include <poll.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace quarlo::server {

namespace {

// Type numbers of the result columns we convert.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26;
// These are built-in PostgreSQL type oids; a column of any other type stays text in Query.
constexpr Oid kFloat4 = 700, kFloat8 = 701, kNumeric = 1700;

// AnnounceTableChange and Listen must use this same channel name.
constexpr const char* kChangeChannel = "quarlo_score_tables";

// A null connection means PQconnectdb could not allocate one. Trailing newlines and spaces are cut
// so the message can sit inside a longer error text.
std::string ErrorText(PGconn* conn) {
  std::string text = conn ? PQerrorMessage(conn) : "out of memory";
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Texts travel in the program's own encoding, Windows-1251; the database
// keeps them in its own and converts both ways. Statements wait at most 10
// seconds for a lock, so a stuck writer cannot hold a request forever.
PGconn* Connect(const std::string& url, std::string& error) {
  PGconn* conn = PQconnectdb(url.c_str());
  if (!conn || PQstatus(conn) != CONNECTION_OK) {
    error = ErrorText(conn);
    PQfinish(conn);
    return nullptr;
  }
  // The commands in one PQexec run in order and stop at the first error, whose result is the one
  // returned, so a single status check covers all three.
  PGresult* res = PQexec(conn, "SET client_encoding = 'WIN1251'; SET lock_timeout = '10s'; "
                               "SET client_min_messages = warning");
  const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK;
  PQclear(res);
  if (!ok) {
    error = ErrorText(conn);
    PQfinish(conn);
    return nullptr;
  }
  return conn;
}

// A stable number for an advisory lock per writer kind.
std::int64_t LockKey(WriteLock lock) { return 0x51554152'4C4F0000LL + static_cast<std::int64_t>(lock); }

}  // namespace

// Each single quote flips the quoted state, so a "?" inside a literal is copied as it is; a
// doubled quote flips twice and leaves the state unchanged. Example: "a = ? AND b = '?' AND c = ?"
// becomes "a = $1 AND b = '?' AND c = $2".
std::string NumberPlaceholders(const char* sql) {
  std::string out;
  int n = 0;
  bool quoted = false;
  for (const char* p = sql; *p; ++p) {
    if (*p == '\'') quoted = !quoted;
    if (*p == '?' && !quoted) {
      out += '$' + std::to_string(++n);
    } else {
      out += *p;
    }
  }
  return out;
}

// From here on the PostgresDb owns the connection and finishes it in its destructor.
Result<std::unique_ptr<Db>> PostgresDb::Open(const std::string& url) {
  std::string error;
  PGconn* conn = Connect(url, error);
  if (!conn) return Result<std::unique_ptr<Db>>::Fail("cannot connect to the PostgreSQL database: " + error);
  return Result<std::unique_ptr<Db>>::Ok(std::unique_ptr<Db>(new PostgresDb(conn)));
}

PostgresDb::~PostgresDb() { PQfinish(conn_); }

// Only a broken session outside a transaction is reset. Inside one, the statement fails instead,
// so the caller's transaction fails rather than going on in a fresh session that has lost its
// earlier work.
void PostgresDb::Reconnect() {
  if (PQstatus(conn_) == CONNECTION_OK || in_transaction_) return;
  PQreset(conn_);
  statements_.clear();  // prepared statements died with the old session
  if (PQstatus(conn_) != CONNECTION_OK) throw StoreError("database connection lost: " + ErrorText(conn_));
  // Settings belong to a session, so the reset session needs them again.
  PGresult* res = PQexec(conn_, "SET client_encoding = 'WIN1251'; SET lock_timeout = '10s'");
  PQclear(res);
}

// Statements are keyed by their SQL text, and each text is prepared once per session as q1, q2 and
// so on, numbered from the map's size. Clearing the map on reconnect restarts the numbering, which
// matches the new session's empty set of prepared statements.
PGresult* PostgresDb::Execute(const char* sql, const std::vector<SqlValue>& params) {
  Reconnect();
  auto it = statements_.find(sql);
  if (it == statements_.end()) {
    const std::string name = "q" + std::to_string(statements_.size() + 1);
    // Type 0 lets the server infer each parameter's type. Blobs are declared bytea because they
    // travel in binary. The types are fixed by the first call that prepares a text.
    std::vector<Oid> types(params.size(), 0);
    for (std::size_t i = 0; i < params.size(); ++i) {
      if (std::holds_alternative<SqlBlob>(params[i])) types[i] = kBytea;
    }
    PGresult* prepared = PQprepare(conn_, name.c_str(), NumberPlaceholders(sql).c_str(),
                                   static_cast<int>(params.size()), types.data());
    const bool ok = PQresultStatus(prepared) == PGRES_COMMAND_OK;
    PQclear(prepared);
    if (!ok) throw StoreError("prepare: " + ErrorText(conn_));
    it = statements_.emplace(sql, name).first;
  }
  // texts keeps the strings alive until PQexecPrepared returns, because values points into them. A
  // null entry in values sends SQL NULL.
  std::vector<std::string> texts(params.size());
  std::vector<const char*> values(params.size(), nullptr);
  std::vector<int> lengths(params.size(), 0), formats(params.size(), 0);
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (const auto* n = std::get_if<std::int64_t>(&params[i])) {
      texts[i] = std::to_string(*n);
    } else if (const auto* d = std::get_if<double>(&params[i])) {
      char buffer[32];
      // %.17g prints enough digits for the double to read back as the same value.
      std::snprintf(buffer, sizeof buffer, "%.17g", *d);
      texts[i] = buffer;
    } else if (const auto* s = std::get_if<std::string>(&params[i])) {
      texts[i] = *s;
      // The one byte Windows-1251 leaves undefined has no character the
      // database could keep: it is stored as "?" instead of failing the write.
      for (char& c : texts[i]) {
        if (static_cast<unsigned char>(c) == 0x98) c = '?';
      }
    } else if (const auto* b = std::get_if<SqlBlob>(&params[i])) {
      texts[i] = b->bytes;
      formats[i] = 1;  // bytes as they are
    } else {
      continue;  // NULL
    }
    values[i] = texts[i].c_str();
    lengths[i] = static_cast<int>(texts[i].size());
  }
  // The final 0 asks for the result in text format, which Query parses.
  PGresult* res = PQexecPrepared(conn_, it->second.c_str(), static_cast<int>(params.size()), values.data(),
                                 lengths.data(), formats.data(), 0);
  const auto status = PQresultStatus(res);
  // On any status other than returned rows or a completed command, the result is cleared and an
  // exception thrown. Callers therefore only receive successful results, and they must PQclear
  // them.
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
    std::string text = ErrorText(conn_);
    PQclear(res);
    throw StoreError("statement: " + text);
  }
  return res;
}

// Each cell is converted by its column's type oid. Integer and oid columns become int64, bool
// becomes 1 or 0 from its "t"/"f" text, and float and numeric become double. Bytea is unescaped
// into a SqlBlob, everything else stays a string, and NULL becomes nullptr.
std::vector<SqlRow> PostgresDb::Query(const char* sql, const std::vector<SqlValue>& params) {
  PGresult* res = Execute(sql, params);
  const int rows = PQntuples(res), columns = PQnfields(res);
  std::vector<SqlRow> out;
  out.reserve(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    SqlRow row;
    row.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
      if (PQgetisnull(res, r, c)) {
        row.emplace_back(nullptr);
        continue;
      }
      const char* text = PQgetvalue(res, r, c);
      const std::size_t length = static_cast<std::size_t>(PQgetlength(res, r, c));
      switch (PQftype(res, c)) {
        case kInt2: case kInt4: case kInt8: case kOid: {
          std::int64_t n = 0;
          // If the text does not parse, from_chars leaves n at 0.
          std::from_chars(text, text + length, n);
          row.emplace_back(n);
          break;
        }
        case kBool: row.emplace_back(static_cast<std::int64_t>(text[0] == 't')); break;
        case kFloat4: case kFloat8: case kNumeric: row.emplace_back(std::strtod(text, nullptr)); break;
        case kBytea: {
          std::size_t size = 0;
          unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
          if (!bytes) {
            // Nothing else holds the result, so it is cleared before the throw.
            PQclear(res);
            throw StoreError("out of memory reading a BLOB");
          }
          row.emplace_back(SqlBlob{std::string(reinterpret_cast<char*>(bytes), size)});
          PQfreemem(bytes);
          break;
        }
        default: row.emplace_back(std::string(text, length));
      }
    }
    out.push_back(std::move(row));
  }
  PQclear(res);
  return out;
}

int PostgresDb::Run(const char* sql, const std::vector<SqlValue>& params) {
  PGresult* res = Execute(sql, params);
  // PQcmdTuples gives the affected-row count as text. It is empty for commands that report no
  // count, and atoi turns that into 0.
  const int changed = std::atoi(PQcmdTuples(res));
  PQclear(res);
  return changed;
}

// Raw SQL runs here without parameters or preparing, so one text may hold several statements. No
// reconnect is attempted during a transaction.
void PostgresDb::ExecScript(const char* sql) {
  if (!in_transaction_) Reconnect();
  PGresult* res = PQexec(conn_, sql);
  const auto status = PQresultStatus(res);
  PQclear(res);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw StoreError(ErrorText(conn_));
}

// in_transaction_ is set only after BEGIN succeeds. If taking the advisory lock fails, the
// transaction is rolled back, any rollback error is swallowed, and the lock error is rethrown.
void PostgresDb::Begin(WriteLock lock) {
  ExecScript("BEGIN");
  in_transaction_ = true;
  // Held until COMMIT or ROLLBACK, by whichever process asks first.
  if (lock == WriteLock::kNone) return;
  try {
    Query("SELECT pg_advisory_xact_lock(?)", {LockKey(lock)});
  } catch (const StoreError&) {
    try {
      Finish("ROLLBACK");
    } catch (const StoreError&) {
    }
    throw;
  }
}

// A notification is delivered only when the enclosing transaction commits, so listeners hear of a
// change once it is visible. The gid travels as payload text, and Run reads it back with atoi.
void PostgresDb::AnnounceTableChange(int gid) {
  Query("SELECT pg_notify(?, ?)", {std::string(kChangeChannel), std::to_string(gid)});
}

void PostgresDb::Finish(const char* sql) {
  // The transaction is over whether this succeeds or not; on a lost
  // connection it fails (and the work is not reported as done).
  try {
    ExecScript(sql);
  } catch (const StoreError&) {
    in_transaction_ = false;
    throw;
  }
  in_transaction_ = false;
}

// The thread gets a raw pointer to the listener; the destructor joins the thread before the object
// goes away.
Result<std::shared_ptr<TableChangeListener>> TableChangeListener::Start(const std::string& url,
                                                                        std::function<void(int)> on_change) {
  using R = Result<std::shared_ptr<TableChangeListener>>;
  std::shared_ptr<TableChangeListener> listener(new TableChangeListener(url, std::move(on_change)));
  // wake_ is the pipe the destructor writes to, to break Run out of poll.
  if (pipe(listener->wake_) != 0) return R::Fail("cannot make a pipe");
  // Not reachable yet: the thread keeps trying.
  listener->Listen();
  listener->thread_ = std::thread([l = listener.get()] { l->Run(); });
  return R::Ok(listener);
}

TableChangeListener::TableChangeListener(std::string url, std::function<void(int)> on_change)
    : url_(std::move(url)), on_change_(std::move(on_change)) {}

// A byte on the pipe makes Run return. The thread is joined before the connection it uses is
// finished.
TableChangeListener::~TableChangeListener() {
  if (thread_.joinable()) {
    const char stop = 's';
    [[maybe_unused]] const auto written = write(wake_[1], &stop, 1);
    thread_.join();
  }
  PQfinish(conn_);
  for (int fd : wake_) {
    if (fd >= 0) close(fd);
  }
}

// Each attempt finishes the previous connection first, so at most one is ever open.
bool TableChangeListener::Listen() {
  PQfinish(conn_);
  std::string error;
  conn_ = Connect(url_, error);
  if (!conn_) return false;
  PGresult* res = PQexec(conn_, (std::string("LISTEN ") + kChangeChannel).c_str());
  const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK;
  PQclear(res);
  return ok;
}

void TableChangeListener::Run() {
  for (;;) {
    const bool connected = conn_ && PQstatus(conn_) == CONNECTION_OK;
    pollfd fds[2] = {{wake_[0], POLLIN, 0}, {connected ? PQsocket(conn_) : -1, POLLIN, 0}};
    // Without a connection, try again every second; whatever changed
    // meanwhile is unknown, so every cached table is dropped once it is back.
    if (poll(fds, 2, connected ? -1 : 1000) < 0) continue;
    // Any event on the wake pipe ends the thread; only the destructor writes to it.
    if (fds[0].revents) return;
    if (!connected) {
      // Passing 0 after reconnecting tells the callback to drop every cached table.
      if (Listen()) on_change_(0);
      continue;
    }
    // A failing PQconsumeInput means the connection is broken. It is closed so the next rounds
    // retry every second, and 0 is reported because notifications may have been missed.
    if (!PQconsumeInput(conn_)) {
      PQfinish(conn_);
      conn_ = nullptr;
      on_change_(0);
      continue;
    }
    // Every queued notification is handled before polling again.
    while (PGnotify* note = PQnotifies(conn_)) {
      on_change_(std::atoi(note->extra));
      PQfreemem(note);
    }
  }
}

}  // namespace quarlo::server
