// Stored settings: bool, int and text values by key, written through to SQLite. Until `open` succeeds
// they live in memory only. Safe on any thread.
#pragma once

#include <string>
#include <string_view>

namespace landlord::Settings {

/// Opens or creates `settings.db` in the data folder, which is made if need be. A damaged file is set
/// aside under a new name and a fresh one begun. False, with what cannot be written and why in `problem`,
/// when the folder, the file or one of its journals cannot be written; such a refusal leaves nothing behind.
bool open(const std::string& dataFolder, std::string* problem = nullptr);

/// Forgets every value in memory and closes the file.
void close();

/// The folder given to `open`; empty while the settings live in memory only.
std::string folder();

bool getBool(std::string_view key, bool fallback = false);
int getInt(std::string_view key, int fallback = 0);
std::string getText(std::string_view key, std::string_view fallback = {});

void setBool(std::string_view key, bool value);
void setInt(std::string_view key, int value);
void setText(std::string_view key, std::string_view value);
void remove(std::string_view key);

/// While one lives, writes reach the file together or, if the process dies, not at all. May be nested.
class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
};

}  // namespace landlord::Settings
