/*
 * Mirrors an SQLite table in a map. `open` fills the map, the getters read from it alone, and the
 * setters change it first and then the table. Booleans and integers pass through the text
 * functions. While no database is open, values are still kept in memory, until `open` or `close`
 * clears them. One mutex covers both map and connection, and a `Batch` holds it to join several
 * writes into one transaction.
 */
#include "engine/Settings.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/Log.h"

namespace landlord::Settings {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;

/// Every value is kept in memory as text; the file is only read when it is opened.
struct Store {
  // Recursive, because `open` calls `close` and a setter may run within a `Batch`, each time with
  // the lock already held by the same thread.
  std::recursive_mutex mutex;
  std::map<std::string, std::string, std::less<>> values;
  std::string folder;
  sqlite3* database = nullptr;
  int batches = 0;
};

Store& store() {
  static auto* instance = new Store;
  return *instance;
}

// Runs one statement with `texts` bound to its question marks in order. The caller holds the
// mutex. A failure is logged and the map keeps its new value.
void write(const char* sql, std::initializer_list<std::string_view> texts = {}) {
  sqlite3* database = store().database;
  if (!database) return;
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  int index = 0;
  // Bound without a copy, so the texts must stay in place until the statement is finalised.
  for (const std::string_view text : texts)
    sqlite3_bind_text(statement, ++index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC);
  // A statement that could not be prepared is null; stepping it fails too, so that case is logged
  // here as well.
  if (sqlite3_step(statement) != SQLITE_DONE)
    Log::error("Settings: not stored: {}", sqlite3_errmsg(database));
  sqlite3_finalize(statement);
}

std::string column(sqlite3_stmt* row, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
  return text ? std::string(text, sqlite3_column_bytes(row, index)) : std::string();
}

/// Answers SQLite's result code.
int load(const fs::path& file) {
  // A reference, so that the handle SQLite may set even on failure lands in the store, where
  // `close` frees it.
  sqlite3*& database = store().database;
  if (const int result =
          sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr))
    return result;
  sqlite3_busy_timeout(database, kBusyTimeoutMs);
  constexpr const char* kSetUp =
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";
  // SQLite first reads the file's content here, not on opening, so a file that is no database
  // shows up in this result.
  if (const int result = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr)) return result;
  // SQLite may fall back to reading only. That counts as a failure now, rather than at every later
  // write.
  if (sqlite3_db_readonly(database, "main") == 1) return SQLITE_READONLY;

  sqlite3_stmt* rows = nullptr;
  if (const int result = sqlite3_prepare_v2(database, "SELECT key, value FROM settings", -1, &rows, nullptr))
    return result;
  while (sqlite3_step(rows) == SQLITE_ROW) store().values[column(rows, 0)] = column(rows, 1);
  // Also answers the error that ended the loop early, if one did.
  return sqlite3_finalize(rows);
}

// SQLITE_ERROR is included because a `settings` table with other columns makes the SELECT fail
// with it. A busy file or a full disk is not damage and leaves the file where it is.
bool isDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

bool setAside(const fs::path& file) {
  std::error_code error;
  std::string aside;
  int number = 0;
  // Takes the first free number: with damaged-1 present, the file becomes damaged-2.
  do {
    aside = fmt::format("{}.damaged-{}", file.string(), ++number);
  } while (fs::exists(aside, error));
  // The journals move along, so that the new database does not start beside the old one's log.
  // Their errors do not count, as they may be absent; the last rename decides the answer.
  for (const char* companion : {"-wal", "-shm"})
    fs::rename(file.string() + companion, aside + companion, error);
  fs::rename(file, aside, error);
  if (!error) Log::warning("Settings: the file was damaged and is now {}", aside);
  return !error;
}

/// The first of the file and its journals that is there but cannot be written, with the reason. SQLite
/// would open such a file for reading only, and would make its shared-memory journal with the same mode:
/// one left behind keeps every later start from storing, even once the file itself is mended.
std::string unwritable(const fs::path& file) {
  for (const char* companion : {"", "-wal", "-shm"}) {
    const std::string name = file.string() + companion;
    // A file that does not exist yet is no obstacle.
    if (access(name.c_str(), W_OK) != 0 && errno != ENOENT)
      return fmt::format("cannot write {}: {}", name, std::strerror(errno));
  }
  return {};
}

}  // namespace

// Ends either with the file open and its rows in memory, or with the store closed and empty and
// the reason in `problem`, which may be null. Values from before the call are dropped in both
// cases.
bool open(const std::string& dataFolder, std::string* problem) {
  const std::lock_guard lock(store().mutex);
  close();
  const auto refuse = [&](std::string why) {
    close();
    if (problem) *problem = std::move(why);
    return false;
  };
  std::error_code error;
  fs::create_directories(dataFolder, error);
  if (error) return refuse(fmt::format("cannot make the data folder {}: {}", dataFolder, error.message()));
  if (access(dataFolder.c_str(), W_OK) != 0)
    return refuse(fmt::format("cannot write to the data folder {}: {}", dataFolder, std::strerror(errno)));

  const fs::path file = fs::path(dataFolder) / "settings.db";
  if (std::string why = unwritable(file); !why.empty()) return refuse(std::move(why));
  // Asked before `load`, which creates the file.
  const bool isNew = !fs::exists(file, error);
  int result = load(file);
  if (isDamage(result)) {
    // Releases the file before it is renamed and drops the rows read so far.
    close();
    if (setAside(file)) result = load(file);
  }
  if (result != SQLITE_OK) {
    sqlite3* database = store().database;
    // The connection's own message is more exact but only fits if its last error is this one. The
    // SQLITE_READONLY that `load` answers itself comes from no failed call, so it gets the general
    // text.
    const char* why =
        database && sqlite3_errcode(database) == result ? sqlite3_errmsg(database) : sqlite3_errstr(result);
    // Copied before `close` frees the connection that owns the message.
    std::string said = fmt::format("cannot write {}: {}", file.string(), why);
    // A file begun by this start (on a full disk, say) goes with it.
    close();
    if (isNew)
      for (const char* companion : {"", "-wal", "-shm"}) fs::remove(file.string() + companion, error);
    return refuse(std::move(said));
  }
  store().folder = dataFolder;
  return true;
}

void close() {
  const std::lock_guard lock(store().mutex);
  sqlite3_close(store().database);
  store().database = nullptr;
  store().values.clear();
  store().folder.clear();
}

std::string folder() {
  const std::lock_guard lock(store().mutex);
  return store().folder;
}

bool getBool(std::string_view key, bool fallback) {
  return getInt(key, fallback) != 0;
}

int getInt(std::string_view key, int fallback) {
  const std::string text = getText(key);
  int value = fallback;
  // Leaves the fallback when the text does not start with a number or the number does not fit an
  // int; 12abc gives 12.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string getText(std::string_view key, std::string_view fallback) {
  const std::lock_guard lock(store().mutex);
  const auto found = store().values.find(key);
  return found == store().values.end() ? std::string(fallback) : found->second;
}

void setBool(std::string_view key, bool value) {
  setInt(key, value);
}

void setInt(std::string_view key, int value) {
  setText(key, std::to_string(value));
}

void setText(std::string_view key, std::string_view value) {
  const std::lock_guard lock(store().mutex);
  const auto [entry, added] = store().values.try_emplace(std::string(key));
  // An unchanged value costs no write. `added` matters for a new key with an empty value, which
  // equals the fresh entry but must still be stored.
  if (!added && entry->second == value) return;
  entry->second = value;
  write("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
}

void remove(std::string_view key) {
  const std::lock_guard lock(store().mutex);
  if (store().values.erase(std::string(key))) write("DELETE FROM settings WHERE key = ?", {key});
}

Batch::Batch() {
  // Held until the destructor, so writes of other threads wait instead of joining the transaction.
  // The batch must end on the thread that began it.
  store().mutex.lock();
  // SQLite does not nest BEGIN, so only the outermost batch sends it. With two nested, the count
  // goes 1, 2, 1, 0 and COMMIT follows at 0.
  if (store().batches++ == 0) write("BEGIN");
}

Batch::~Batch() {
  if (--store().batches == 0) write("COMMIT");
  store().mutex.unlock();
}

}  // namespace landlord::Settings
