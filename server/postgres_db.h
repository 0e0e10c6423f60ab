// A connection to a PostgreSQL database shared by several server processes.
#pragma once

#include <libpq-fe.h>

#include <functional>
#include <thread>
#include <memory>
#include <string>
#include <unordered_map>

#include "server/store.h"

namespace quarlo::server {

class PostgresDb final : public Db {
 public:
  static Result<std::unique_ptr<Db>> Open(const std::string& url);
  ~PostgresDb() override;

  std::vector<SqlRow> Query(const char* sql, const std::vector<SqlValue>& params = {}) override;
  int Run(const char* sql, const std::vector<SqlValue>& params = {}) override;
  void ExecScript(const char* sql) override;
  Dialect dialect() const override { return Dialect::kPostgres; }
  void AnnounceTableChange(int gid) override;

 private:
  explicit PostgresDb(PGconn* conn) : conn_(conn) {}
  void Begin(WriteLock lock) override;
  void Commit() override { Finish("COMMIT"); }
  void Rollback() override { Finish("ROLLBACK"); }
  void Finish(const char* sql);
  // The statement's result; throws on an error.
  PGresult* Execute(const char* sql, const std::vector<SqlValue>& params);
  // A lost connection (the database restarted) is opened again before the
  // next statement, outside a transaction only.
  void Reconnect();

  PGconn* conn_;
  bool in_transaction_ = false;
  std::unordered_map<std::string, std::string> statements_;  // sql -> prepared name
};

// Numbers the "?" of a statement as $1, $2, ... (outside quoted text).
std::string NumberPlaceholders(const char* sql);

// Listens for the score-table changes other processes announce, on a
// connection and a thread of its own.
class TableChangeListener {
 public:
  static Result<std::shared_ptr<TableChangeListener>> Start(const std::string& url,
                                                             std::function<void(int gid)> on_change);
  ~TableChangeListener();

 private:
  TableChangeListener(std::string url, std::function<void(int)> on_change);
  void Run();
  bool Listen();

  std::string url_;
  std::function<void(int)> on_change_;
  PGconn* conn_ = nullptr;
  int wake_[2] = {-1, -1};
  std::thread thread_;
};

}  // namespace quarlo::server
