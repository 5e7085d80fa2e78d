// The little of SQLite that the server needs. Values are always bound, never spliced into a statement.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace landlord::server {

class Database {
 public:
  using Value = std::variant<std::int64_t, std::string>;

  struct Row {
    std::int32_t number(int column) const;
    std::string text(int column) const;

    std::vector<Value> values;
  };

  /// Opens or makes the database of a data folder; an empty path gives one in memory.
  static std::optional<Database> open(const std::filesystem::path& dataDir, std::string& error);

  /// The rows of the answer. None, and a line on the standard error, when the statement failed.
  std::optional<std::vector<Row>> run(const std::string& sql, std::initializer_list<Value> values = {});
  /// The first row, if there is one.
  std::optional<Row> row(const std::string& sql, std::initializer_list<Value> values = {});

 private:
  struct Closer {
    void operator()(sqlite3* handle) const;
  };

  std::unique_ptr<sqlite3, Closer> _handle;
};

}  // namespace landlord::server
