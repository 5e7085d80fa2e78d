/*
 * Resolves names against one root folder and reads whole files from there, keeping a list of the
 * names that failed.
 */
#include "engine/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace landlord::Assets {
namespace {

namespace fs = std::filesystem;

fs::path& root() {
  static fs::path folder = [] {
    std::error_code error;
    // A program at /opt/game/bin/run gives /opt/game/assets. If the link cannot be read, the path
    // is plain "assets", relative to the working directory.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
  }();
  return folder;
}

std::vector<std::string> missingNames;

}  // namespace

void setRoot(std::string folder) {
  root() = std::move(folder);
}

std::string path(std::string_view name) {
  return root() / name;
}

bool exists(std::string_view name) {
  std::error_code error;
  return fs::is_regular_file(path(name), error);
}

std::optional<std::string> read(std::string_view name) {
  const std::ifstream file(path(name), std::ios::binary);
  // Opening a directory can succeed on Linux, so the stream's state alone does not prove a file.
  if (!file || !exists(name)) {
    noteMissing(name);
    return std::nullopt;
  }
  std::ostringstream bytes;
  // An empty file yields an empty text, not nullopt.
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void noteMissing(std::string_view name) {
  if (std::ranges::find(missingNames, name) != missingNames.end()) return;
  missingNames.emplace_back(name);
  Log::warning("Assets: missing {}", name);
}

const std::vector<std::string>& missing() {
  return missingNames;
}

}  // namespace landlord::Assets
