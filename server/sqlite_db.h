// A connection to the SQLite file of a one-process server.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "server/store.h"

namespace quarlo::server {

class SqliteDb final : public Db {
 public:
  static Result<std::unique_ptr<Db>> Open(const std::string& path);
  ~SqliteDb() override;

  std::vector<SqlRow> Query(const char* sql, const std::vector<SqlValue>& params = {}) override;
  int Run(const char* sql, const std::vector<SqlValue>& params = {}) override;
  void ExecScript(const char* sql) override;
  Dialect dialect() const override { return Dialect::kSqlite; }
  // One process owns the file: its own cache is told directly.
  void AnnounceTableChange(int) override {}

 private:
  explicit SqliteDb(sqlite3* handle) : handle_(handle) {}
  // BEGIN IMMEDIATE takes the file's write lock at once: every writer is
  // serialised, whatever it names.
  void Begin(WriteLock) override { ExecScript("BEGIN IMMEDIATE"); }
  void Commit() override { ExecScript("COMMIT"); }
  void Rollback() override { ExecScript("ROLLBACK"); }
  sqlite3_stmt* Prepared(const char* sql);
  void Bind(sqlite3_stmt* stmt, const std::vector<SqlValue>& params);
  [[noreturn]] void Fail(const char* what);

  sqlite3* handle_;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace quarlo::server
