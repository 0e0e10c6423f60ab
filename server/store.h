// The server's store: a small pool of connections to one database, so the
// request workers and the relay thread each work on a connection of their
// own. Two kinds of database sit behind the same interface:
//   - a SQLite file (WAL mode): the default, nothing to set up, one process;
//   - a PostgreSQL database (a postgresql:// URL): several server processes,
//     on one machine or more, share it as one service.
// Statements are written once, with "?" for every value, and always take
// their values as bound parameters.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "records/result.h"

namespace quarlo::server {

// Raised by a failing statement; the request or relay event that ran it
// answers with an error and the server goes on.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Bytes stored as a BLOB (photos); std::string values are stored as TEXT so
// that nick comparisons ignore the case of Latin letters.
struct SqlBlob {
  std::string bytes;
};
using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string, SqlBlob>;
using SqlRow = std::vector<SqlValue>;

std::int64_t AsInt(const SqlValue& v);
double AsDouble(const SqlValue& v);
std::string AsText(const SqlValue& v);

enum class Dialect { kSqlite, kPostgres };

// Writers that read a value and write the next one (the chat message number,
// tournament settlement) name what they serialise on, so that two processes
// on one database wait for each other instead of both reading the same value.
enum class WriteLock { kNone, kChatNumbers, kTournamentRecords, kSchema };

// One connection.
class Db {
 public:
  virtual ~Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  virtual std::vector<SqlRow> Query(const char* sql, const std::vector<SqlValue>& params = {}) = 0;
  // Runs a statement and returns the number of rows it changed.
  virtual int Run(const char* sql, const std::vector<SqlValue>& params = {}) = 0;
  // Statements without values, such as a schema step.
  virtual void ExecScript(const char* sql) = 0;
  virtual Dialect dialect() const = 0;

  // Tells every server process on this database that a score table changed
  // (their cached replies of it are stale); sent when the transaction commits.
  virtual void AnnounceTableChange(int gid) = 0;

 protected:
  Db() = default;

 private:
  friend class Transaction;
  virtual void Begin(WriteLock lock) = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
};

// A write transaction; rolls back when left without Commit().
class Transaction {
 public:
  explicit Transaction(Db& db, WriteLock lock = WriteLock::kNone);
  ~Transaction();
  void Commit();

 private:
  Db& db_;
  bool done_ = false;
};

class Store {
 public:
  // Opens (creating a SQLite file when missing) the database and brings its
  // schema to the current version. target: a file path, or a postgresql://
  // (postgres://) URL.
  static Result<std::unique_ptr<Store>> Open(const std::string& target, int connections);
  static bool IsPostgresUrl(const std::string& target);
  ~Store();

  class Lease {
   public:
    Lease(Store& store, Db* db) : store_(store), db_(db) {}
    ~Lease() { store_.Release(db_); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Db& operator*() const { return *db_; }
    Db* operator->() const { return db_; }

   private:
    Store& store_;
    Db* db_;
  };

  // Waits for a free connection.
  Lease Acquire();
  int SchemaVersion();
  // The database answers a trivial query.
  bool Reachable();
  Dialect dialect() const { return dialect_; }

  // Calls on_change(gid) whenever any server process on this database
  // announces a change of score table gid, and on_change(0) when changes may
  // have been missed (all tables are stale). Only PostgreSQL has other
  // processes; on SQLite this does nothing. Call once, before serving.
  void WatchTableChanges(std::function<void(int gid)> on_change);

 private:
  Store() = default;
  void Release(Db* db);

  Dialect dialect_ = Dialect::kSqlite;
  std::string target_;
  std::vector<std::unique_ptr<Db>> all_;
  std::vector<Db*> free_;
  std::mutex mutex_;
  std::condition_variable available_;
  std::shared_ptr<void> watcher_;  // the change listener, stopped when the store closes
};

}  // namespace quarlo::server
