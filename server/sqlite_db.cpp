#include "server/sqlite_db.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "online/account_checks.h"

namespace quarlo::server {

namespace {

// NOCASE as nicks compare: SQLite's own folds Latin letters only, this one
// folds the Cyrillic letters of the stored Windows-1251 bytes as well, so
// "АЛИСА" and "алиса" are one nick as they are on PostgreSQL.
int CompareNicks(void*, int a_size, const void* a, int b_size, const void* b) {
  const std::string ka = NickKey(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(a_size)));
  const std::string kb = NickKey(std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(b_size)));
  // After NickKey folds both nicks, the keys compare byte by byte as unsigned values, and on a
  // common prefix the shorter key sorts first: "ab" before "abc".
  const int common = static_cast<int>(std::min(ka.size(), kb.size()));
  for (int i = 0; i < common; ++i) {
    const auto ca = static_cast<unsigned char>(ka[static_cast<std::size_t>(i)]);
    const auto cb = static_cast<unsigned char>(kb[static_cast<std::size_t>(i)]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return ka.size() == kb.size() ? 0 : ka.size() < kb.size() ? -1 : 1;
}

}  // namespace

SqliteDb::~SqliteDb() {
  // Cached statements are finalized first, since SQLite will not close a connection that still
  // holds unfinalized statements.
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  sqlite3_close(handle_);
}

void SqliteDb::Fail(const char* what) { throw StoreError(std::string(what) + ": " + sqlite3_errmsg(handle_)); }

sqlite3_stmt* SqliteDb::Prepared(const char* sql) {
  auto it = statements_.find(sql);
  // A cached statement is reused as it is, so preparing happens only on the first call for a given
  // sql.
  if (it != statements_.end()) return it->second;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(handle_, sql, -1, &stmt, nullptr) != SQLITE_OK) Fail("prepare");
  statements_.emplace(sql, stmt);
  return stmt;
}

void SqliteDb::Bind(sqlite3_stmt* stmt, const std::vector<SqlValue>& params) {
  // A reused statement may still hold the previous call's position and values, so it is reset and
  // its bindings are cleared first. Parameter i binds to SQLite's 1-based placeholder i+1.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  for (std::size_t i = 0; i < params.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    int rc = SQLITE_OK;
    if (const auto* n = std::get_if<std::int64_t>(&params[i])) {
      rc = sqlite3_bind_int64(stmt, index, *n);
    } else if (const auto* d = std::get_if<double>(&params[i])) {
      rc = sqlite3_bind_double(stmt, index, *d);
    } else if (const auto* s = std::get_if<std::string>(&params[i])) {
      rc = sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    } else if (const auto* b = std::get_if<SqlBlob>(&params[i])) {
      rc = sqlite3_bind_blob(stmt, index, b->bytes.data(), static_cast<int>(b->bytes.size()), SQLITE_TRANSIENT);
    } else {
      // Any other alternative binds NULL.
      rc = sqlite3_bind_null(stmt, index);
    }
    if (rc != SQLITE_OK) Fail("bind");
  }
}

std::vector<SqlRow> SqliteDb::Query(const char* sql, const std::vector<SqlValue>& params) {
  sqlite3_stmt* stmt = Prepared(sql);
  Bind(stmt, params);
  std::vector<SqlRow> rows;
  for (;;) {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) {
      // Resets before throwing, so the cached statement is not left mid-step for its next user.
      sqlite3_reset(stmt);
      Fail("step");
    }
    const int columns = sqlite3_column_count(stmt);
    SqlRow row;
    row.reserve(columns);
    for (int c = 0; c < columns; ++c) {
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_INTEGER: row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(stmt, c))); break;
        case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(stmt, c)); break;
        case SQLITE_NULL: row.emplace_back(nullptr); break;
        case SQLITE_BLOB: {
          const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, c));
          row.emplace_back(SqlBlob{std::string(data ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)))});
          break;
        }
        default: {
          // Text columns land here and are read as raw bytes with their byte count, so the bytes
          // come back unconverted. An empty value can give a null pointer, which is read as "".
          const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, c));
          row.emplace_back(std::string(data ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, c))));
        }
      }
    }
    rows.push_back(std::move(row));
  }
  sqlite3_reset(stmt);
  return rows;
}

int SqliteDb::Run(const char* sql, const std::vector<SqlValue>& params) {
  Query(sql, params);
  // Counts the rows changed by the statement that Query just stepped on this handle.
  return sqlite3_changes(handle_);
}

void SqliteDb::ExecScript(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(handle_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw StoreError(text);
  }
}

Result<std::unique_ptr<Db>> SqliteDb::Open(const std::string& path) {
  using R = Result<std::unique_ptr<Db>>;
  // The database holds password hashes and e-mail addresses: a new file is
  // the server user's alone (the -wal and -shm files take its mode).
  const int created = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  // A new file is created with mode 0600 and closed at once. If the file already exists, O_EXCL
  // makes open fail and the file is left as it is.
  if (created >= 0) ::close(created);
  sqlite3* handle = nullptr;
  // NOMUTEX makes the connection take no locks of its own, so calls on it must not overlap.
  const int rc = sqlite3_open_v2(path.c_str(), &handle,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string reason = handle ? sqlite3_errmsg(handle) : "out of memory";
    sqlite3_close(handle);
    return R::Fail("cannot open " + path + ": " + reason);
  }
  std::unique_ptr<Db> db(new SqliteDb(handle));
  // Waits up to 5000 ms for another connection's lock instead of failing at once with SQLITE_BUSY.
  sqlite3_busy_timeout(handle, 5000);
  // Registering under the name NOCASE replaces the built-in collation on this connection, so every
  // NOCASE comparison goes through CompareNicks. On failure, db's destructor closes the handle.
  if (sqlite3_create_collation(handle, "NOCASE", SQLITE_UTF8, nullptr, CompareNicks) != SQLITE_OK) {
    return R::Fail("cannot use " + path + ": " + sqlite3_errmsg(handle));
  }
  try {
    db->ExecScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
  } catch (const StoreError& e) {
    return R::Fail("cannot use " + path + ": " + e.what());
  }
  return R::Ok(std::move(db));
}

}  // namespace quarlo::server
