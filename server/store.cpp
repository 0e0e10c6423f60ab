#include "server/store.h"

#include "server/postgres_db.h"
#include "server/schema.h"
#include "server/sqlite_db.h"

namespace quarlo::server {

std::int64_t AsInt(const SqlValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
  if (const auto* d = std::get_if<double>(&v)) return static_cast<std::int64_t>(*d);
  return 0;
}

double AsDouble(const SqlValue& v) {
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  return 0;
}

std::string AsText(const SqlValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  if (const auto* b = std::get_if<SqlBlob>(&v)) return b->bytes;
  return {};
}

Transaction::Transaction(Db& db, WriteLock lock) : db_(db) { db_.Begin(lock); }

Transaction::~Transaction() {
  if (!done_) {
    try {
      db_.Rollback();
    } catch (const StoreError&) {
      // The transaction is gone already (the statement that failed ended it).
    }
  }
}

void Transaction::Commit() {
  done_ = true;  // a failed COMMIT has ended the transaction too
  db_.Commit();
}

namespace {

void Migrate(Db& db) {
  // Two processes starting on one new database at once: the second waits
  // and then finds the schema in place.
  Transaction t(db, WriteLock::kSchema);
  db.ExecScript("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
  auto rows = db.Query("SELECT version FROM schema_version");
  if (rows.empty()) {
    db.Run("INSERT INTO schema_version (version) VALUES (0)");
    rows = db.Query("SELECT version FROM schema_version");
  }
  const auto& steps = SchemaSteps(db.dialect());
  const auto version = AsInt(rows[0][0]);
  if (version > static_cast<std::int64_t>(steps.size())) {
    throw StoreError("the database was written by a newer server (schema version " + std::to_string(version) + ")");
  }
  for (auto v = version; v < static_cast<std::int64_t>(steps.size()); ++v) {
    db.ExecScript(steps[static_cast<std::size_t>(v)]);
    db.Run("UPDATE schema_version SET version = ?", {v + 1});
  }
  t.Commit();
}

}  // namespace

bool Store::IsPostgresUrl(const std::string& target) {
  return target.starts_with("postgresql://") || target.starts_with("postgres://");
}

Result<std::unique_ptr<Store>> Store::Open(const std::string& target, int connections) {
  using R = Result<std::unique_ptr<Store>>;
  std::unique_ptr<Store> store(new Store());
  store->target_ = target;
  const bool postgres = IsPostgresUrl(target);
  store->dialect_ = postgres ? Dialect::kPostgres : Dialect::kSqlite;
  // A URL may carry a password: messages name only the kind of database.
  const std::string name = postgres ? std::string("the PostgreSQL database") : target;
  for (int i = 0; i < std::max(1, connections); ++i) {
    auto db = postgres ? PostgresDb::Open(target) : SqliteDb::Open(target);
    if (!db) return R::Fail(db.error());
    if (i == 0) {
      try {
        Migrate(**db);
      } catch (const StoreError& e) {
        return R::Fail("cannot prepare " + name + ": " + e.what());
      }
    }
    store->free_.push_back(db->get());
    store->all_.push_back(std::move(*db));
  }
  return R::Ok(std::move(store));
}

Store::~Store() {
  watcher_.reset();  // its thread calls back into the server: stop it first
}

Store::Lease Store::Acquire() {
  std::unique_lock lock(mutex_);
  available_.wait(lock, [this] { return !free_.empty(); });
  Db* db = free_.back();
  free_.pop_back();
  return Lease(*this, db);
}

void Store::Release(Db* db) {
  {
    std::lock_guard lock(mutex_);
    free_.push_back(db);
  }
  available_.notify_one();
}

int Store::SchemaVersion() {
  auto db = Acquire();
  const auto rows = db->Query("SELECT version FROM schema_version");
  return rows.empty() ? 0 : static_cast<int>(AsInt(rows[0][0]));
}

bool Store::Reachable() {
  try {
    auto db = Acquire();
    return !db->Query("SELECT 1").empty();
  } catch (const StoreError&) {
    return false;
  }
}

void Store::WatchTableChanges(std::function<void(int gid)> on_change) {
  if (dialect_ != Dialect::kPostgres) return;
  // Without a listener other processes' changes would go unseen: the
  // listener keeps trying to connect, and drops every cached table when it
  // comes back.
  auto listener = TableChangeListener::Start(target_, std::move(on_change));
  if (listener) watcher_ = *listener;
}

}  // namespace quarlo::server
