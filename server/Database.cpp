/*
 * Opens the server's SQLite database, makes its tables and runs statements with bound values. The
 * method run prepares, binds, steps and finalizes within one call and returns the rows as copies,
 * so nothing in them depends on the statement; row narrows that to the first one. Values are
 * integers or texts, and reading one as the other gives 0 or an empty text.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <cstdio>

namespace landlord::server {
namespace {

constexpr const char* kFileName = "server.sqlite3";
// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyMilliseconds = 2000;

// Runs at every opening. Tables that exist are left as they are, so a column added here does not
// reach an older file. The day defaults of -2 stand for "not yet": even on day 0 the difference is
// 2, which is neither the same day nor the next.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    name TEXT UNIQUE,
    salt TEXT NOT NULL, rounds INTEGER NOT NULL, hash TEXT NOT NULL,
    nickname TEXT NOT NULL, face INTEGER NOT NULL,
    beans INTEGER NOT NULL, wins INTEGER NOT NULL DEFAULT 0, losses INTEGER NOT NULL DEFAULT 0,
    login_day INTEGER NOT NULL DEFAULT -2, streak INTEGER NOT NULL DEFAULT 0,
    gift_day INTEGER NOT NULL DEFAULT -2);
  CREATE TABLE IF NOT EXISTS ports (station INTEGER PRIMARY KEY, port INTEGER NOT NULL);
)";

void bindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
  // SQLITE_STATIC means that SQLite does not copy the text, so it must live until the statement is
  // done. The list passed to run does.
  if (const auto* text = std::get_if<std::string>(&value))
    sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
  else
    sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

Database::Row currentRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // Whatever is not text is read as an integer, so a NULL arrives as 0.
    if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
      row.values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
    else
      row.values.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
  }
  return row;
}

}  // namespace

std::int32_t Database::Row::number(int column) const {
  // Keeps 32 bits of the stored 64. The column must be one that the statement returned, as the
  // index is not checked.
  const auto* number = std::get_if<std::int64_t>(&values[column]);
  return number ? static_cast<std::int32_t>(*number) : 0;
}

std::string Database::Row::text(int column) const {
  const auto* text = std::get_if<std::string>(&values[column]);
  return text ? *text : "";
}

void Database::Closer::operator()(sqlite3* handle) const {
  // SQLite refuses to close while a statement is open, which is why run finalizes its own before
  // returning.
  sqlite3_close(handle);
}

std::optional<Database> Database::open(const std::filesystem::path& dataDir, std::string& error) {
  std::error_code reportedByOpening;
  // A failure here is not reported by itself; it shows when the file cannot be opened.
  if (!dataDir.empty()) std::filesystem::create_directories(dataDir, reportedByOpening);
  const std::string file = dataDir.empty() ? ":memory:" : (dataDir / kFileName).string();

  sqlite3* handle = nullptr;
  const bool opened = sqlite3_open(file.c_str(), &handle) == SQLITE_OK;
  Database database;
  // SQLite usually gives a handle even when opening fails. It is owned before the result is
  // checked, so that it gets closed, and the error text below is read from it.
  database._handle.reset(handle);
  if (opened && sqlite3_busy_timeout(handle, kBusyMilliseconds) == SQLITE_OK &&
      sqlite3_exec(handle, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK)
    return database;
  error = "cannot open " + file + ": " + sqlite3_errmsg(handle);
  return std::nullopt;
}

std::optional<std::vector<Database::Row>> Database::run(const std::string& sql,
                                                        std::initializer_list<Value> values) {
  sqlite3_stmt* statement = nullptr;
  std::vector<Row> rows;
  // Compiles only the first statement of the text; the schema has several and therefore goes
  // through sqlite3_exec.
  int status = sqlite3_prepare_v2(_handle.get(), sql.c_str(), -1, &statement, nullptr);
  if (status == SQLITE_OK) {
    // SQLite numbers its parameters from 1. One written as ?1 takes a single value however often
    // it appears.
    int index = 0;
    for (const Value& value : values) bindValue(statement, ++index, value);
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(currentRow(statement));
  }
  // Success ends in SQLITE_DONE, so this also catches a failed prepare. The message is read before
  // finalizing, and rows gathered before an error are dropped.
  if (status != SQLITE_DONE) std::fprintf(stderr, "Database::run %s\n", sqlite3_errmsg(_handle.get()));
  sqlite3_finalize(statement);
  if (status != SQLITE_DONE) return std::nullopt;
  return rows;
}

std::optional<Database::Row> Database::row(const std::string& sql, std::initializer_list<Value> values) {
  const auto rows = run(sql, values);
  // A failed statement and an empty answer look the same to the caller.
  if (!rows || rows->empty()) return std::nullopt;
  return rows->front();
}

}  // namespace landlord::server
