#include "server/schema.h"

namespace quarlo::server {

namespace {

const std::vector<const char*>& SqliteSteps() {
  static const std::vector<const char*> steps = {
      // 1: accounts with their profile card and game record, photos, the
      // world score tables (chat included), statistics, tournament records.
      R"sql(
        CREATE TABLE accounts (
          nick TEXT PRIMARY KEY COLLATE NOCASE,
          pw_hash TEXT NOT NULL,
          city TEXT NOT NULL, country1 TEXT NOT NULL, country2 TEXT NOT NULL,
          sex TEXT NOT NULL, email TEXT NOT NULL, dater TEXT NOT NULL,
          r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT NULL,
          r04 INTEGER NOT NULL, r05 INTEGER NOT NULL, r06 INTEGER NOT NULL,
          created INTEGER NOT NULL,
          name1 TEXT NOT NULL DEFAULT '', name2 TEXT NOT NULL DEFAULT '',
          about TEXT NOT NULL DEFAULT '', telephone TEXT NOT NULL DEFAULT '',
          emailo TEXT NOT NULL DEFAULT '', website TEXT NOT NULL DEFAULT '',
          skype TEXT NOT NULL DEFAULT '', ok TEXT NOT NULL DEFAULT '',
          vk TEXT NOT NULL DEFAULT '', telegram TEXT NOT NULL DEFAULT '',
          facebook TEXT NOT NULL DEFAULT '', twitter TEXT NOT NULL DEFAULT '',
          instagramm TEXT NOT NULL DEFAULT '', youtube TEXT NOT NULL DEFAULT '',
          kon INTEGER NOT NULL DEFAULT 0, best INTEGER NOT NULL DEFAULT 0,
          rating REAL NOT NULL DEFAULT 0, ses INTEGER NOT NULL DEFAULT 0,
          konl INTEGER NOT NULL DEFAULT 0, score INTEGER NOT NULL DEFAULT 0,
          gr1 INTEGER NOT NULL DEFAULT 0, gr2 TEXT NOT NULL DEFAULT '#'
        );
        CREATE INDEX accounts_by_rating ON accounts(rating DESC) WHERE kon > 0;
        CREATE TABLE photos (
          nick TEXT PRIMARY KEY COLLATE NOCASE,
          jpeg BLOB NOT NULL
        );
        CREATE TABLE scores (
          id INTEGER PRIMARY KEY,
          gid INTEGER NOT NULL, score INTEGER NOT NULL,
          nick TEXT NOT NULL, country TEXT NOT NULL, city TEXT NOT NULL,
          r07 TEXT NOT NULL, r08 TEXT NOT NULL, r09 TEXT NOT NULL, r10 TEXT NOT NULL,
          created INTEGER NOT NULL
        );
        CREATE INDEX scores_by_place ON scores(gid, score DESC, id);
        CREATE TABLE statistics (
          gid INTEGER PRIMARY KEY,
          stat1 INTEGER NOT NULL DEFAULT 0, stat2 INTEGER NOT NULL DEFAULT 0,
          stat3 INTEGER NOT NULL DEFAULT 0, stat4 TEXT NOT NULL DEFAULT '#',
          r1 INTEGER NOT NULL DEFAULT 0, r2 INTEGER NOT NULL DEFAULT 0,
          r3 INTEGER NOT NULL DEFAULT 0, r4 INTEGER NOT NULL DEFAULT 0,
          r5 INTEGER NOT NULL DEFAULT 0, r6 INTEGER NOT NULL DEFAULT 0,
          r7 INTEGER NOT NULL DEFAULT 0, r8 INTEGER NOT NULL DEFAULT 0,
          r9 INTEGER NOT NULL DEFAULT 0, r10 INTEGER NOT NULL DEFAULT 0,
          r11 INTEGER NOT NULL DEFAULT 0, r12 INTEGER NOT NULL DEFAULT 0,
          staty INTEGER NOT NULL DEFAULT 0, statz TEXT NOT NULL DEFAULT '#'
        );
        CREATE TABLE tournament (
          nick TEXT PRIMARY KEY COLLATE NOCASE,
          score INTEGER NOT NULL DEFAULT 0,
          kon INTEGER NOT NULL DEFAULT 0,
          rating INTEGER NOT NULL DEFAULT 0
        );
      )sql",
      // 2: NOCASE folds the Cyrillic letters too (the store registers it):
      // the nick indexes are built again in that order. A database holding
      // two nicks that differ only in the case of Cyrillic letters stops
      // here (a unique index fails) until one of them is renamed.
      R"sql(
        REINDEX NOCASE;
      )sql",
      // 3: the game a rated game's pre-charge set aside, until its
      // settlement.
      R"sql(
        ALTER TABLE accounts ADD COLUMN pending INTEGER NOT NULL DEFAULT 0;
        ALTER TABLE accounts ADD COLUMN pending_konl INTEGER NOT NULL DEFAULT 0;
        ALTER TABLE accounts ADD COLUMN pending_score INTEGER NOT NULL DEFAULT 0;
      )sql",
      // 4: the seed that deals the pending game's packs, so that its
      // settlement can be replayed; 0 for a game charged before.
      R"sql(
        ALTER TABLE accounts ADD COLUMN pending_seed INTEGER NOT NULL DEFAULT 0;
      )sql",
      // 5: the last cycle of rated games that the account closed: its score,
      // the sum of its settled games, which is the one score the account
      // table takes for it, and the row that score was given once sent.
      R"sql(
        ALTER TABLE accounts ADD COLUMN cycle_open INTEGER NOT NULL DEFAULT 0;
        ALTER TABLE accounts ADD COLUMN cycle_score INTEGER NOT NULL DEFAULT 0;
        ALTER TABLE accounts ADD COLUMN cycle_row INTEGER NOT NULL DEFAULT 0;
      )sql",
  };
  return steps;
}

// Nicks compare without regard to case through a collation of their own;
// whole numbers are 64 bits wide, as on SQLite.
const std::vector<const char*>& PostgresSteps() {
  static const std::vector<const char*> steps = {
      // 1: as above.
      R"sql(
        CREATE COLLATION IF NOT EXISTS quarlo_nocase (provider = icu, locale = 'und-u-ks-level2', deterministic = false);
        CREATE TABLE accounts (
          nick TEXT COLLATE quarlo_nocase PRIMARY KEY,
          pw_hash TEXT NOT NULL,
          city TEXT NOT NULL, country1 TEXT NOT NULL, country2 TEXT NOT NULL,
          sex TEXT NOT NULL, email TEXT NOT NULL, dater TEXT NOT NULL,
          r01 TEXT NOT NULL, r02 TEXT NOT NULL, r03 TEXT NOT NULL,
          r04 BIGINT NOT NULL, r05 BIGINT NOT NULL, r06 BIGINT NOT NULL,
          created BIGINT NOT NULL,
          name1 TEXT NOT NULL DEFAULT '', name2 TEXT NOT NULL DEFAULT '',
          about TEXT NOT NULL DEFAULT '', telephone TEXT NOT NULL DEFAULT '',
          emailo TEXT NOT NULL DEFAULT '', website TEXT NOT NULL DEFAULT '',
          skype TEXT NOT NULL DEFAULT '', ok TEXT NOT NULL DEFAULT '',
          vk TEXT NOT NULL DEFAULT '', telegram TEXT NOT NULL DEFAULT '',
          facebook TEXT NOT NULL DEFAULT '', twitter TEXT NOT NULL DEFAULT '',
          instagramm TEXT NOT NULL DEFAULT '', youtube TEXT NOT NULL DEFAULT '',
          kon BIGINT NOT NULL DEFAULT 0, best BIGINT NOT NULL DEFAULT 0,
          rating DOUBLE PRECISION NOT NULL DEFAULT 0, ses BIGINT NOT NULL DEFAULT 0,
          konl BIGINT NOT NULL DEFAULT 0, score BIGINT NOT NULL DEFAULT 0,
          gr1 BIGINT NOT NULL DEFAULT 0, gr2 TEXT NOT NULL DEFAULT '#'
        );
        CREATE INDEX accounts_by_rating ON accounts(rating DESC) WHERE kon > 0;
        CREATE TABLE photos (
          nick TEXT COLLATE quarlo_nocase PRIMARY KEY,
          jpeg BYTEA NOT NULL
        );
        CREATE TABLE scores (
          id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
          gid BIGINT NOT NULL, score BIGINT NOT NULL,
          nick TEXT NOT NULL, country TEXT NOT NULL, city TEXT NOT NULL,
          r07 TEXT NOT NULL, r08 TEXT NOT NULL, r09 TEXT NOT NULL, r10 TEXT NOT NULL,
          created BIGINT NOT NULL
        );
        CREATE INDEX scores_by_place ON scores(gid, score DESC, id);
        CREATE TABLE statistics (
          gid BIGINT PRIMARY KEY,
          stat1 BIGINT NOT NULL DEFAULT 0, stat2 BIGINT NOT NULL DEFAULT 0,
          stat3 BIGINT NOT NULL DEFAULT 0, stat4 TEXT NOT NULL DEFAULT '#',
          r1 BIGINT NOT NULL DEFAULT 0, r2 BIGINT NOT NULL DEFAULT 0,
          r3 BIGINT NOT NULL DEFAULT 0, r4 BIGINT NOT NULL DEFAULT 0,
          r5 BIGINT NOT NULL DEFAULT 0, r6 BIGINT NOT NULL DEFAULT 0,
          r7 BIGINT NOT NULL DEFAULT 0, r8 BIGINT NOT NULL DEFAULT 0,
          r9 BIGINT NOT NULL DEFAULT 0, r10 BIGINT NOT NULL DEFAULT 0,
          r11 BIGINT NOT NULL DEFAULT 0, r12 BIGINT NOT NULL DEFAULT 0,
          staty BIGINT NOT NULL DEFAULT 0, statz TEXT NOT NULL DEFAULT '#'
        );
        CREATE TABLE tournament (
          nick TEXT COLLATE quarlo_nocase PRIMARY KEY,
          score BIGINT NOT NULL DEFAULT 0,
          kon BIGINT NOT NULL DEFAULT 0,
          rating BIGINT NOT NULL DEFAULT 0
        );
      )sql",
      // 2: nothing; the nicks' collation has folded every alphabet from the
      // start.
      R"sql(
        SELECT 1;
      )sql",
      // 3: as above.
      R"sql(
        ALTER TABLE accounts ADD COLUMN pending BIGINT NOT NULL DEFAULT 0;
        ALTER TABLE accounts ADD COLUMN pending_konl BIGINT NOT NULL DEFAULT 0;
        ALTER TABLE accounts ADD COLUMN pending_score BIGINT NOT NULL DEFAULT 0;
      )sql",
      // 4: as above.
      R"sql(
        ALTER TABLE accounts ADD COLUMN pending_seed BIGINT NOT NULL DEFAULT 0;
      )sql",
      // 5: as above.
      R"sql(
        ALTER TABLE accounts ADD COLUMN cycle_open BIGINT NOT NULL DEFAULT 0;
        ALTER TABLE accounts ADD COLUMN cycle_score BIGINT NOT NULL DEFAULT 0;
        ALTER TABLE accounts ADD COLUMN cycle_row BIGINT NOT NULL DEFAULT 0;
      )sql",
  };
  return steps;
}

}  // namespace

const std::vector<const char*>& SchemaSteps(Dialect dialect) {
  return dialect == Dialect::kPostgres ? PostgresSteps() : SqliteSteps();
}

}  // namespace quarlo::server
