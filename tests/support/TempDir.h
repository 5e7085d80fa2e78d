// A fresh folder that is removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace landlord {

// Owns one folder from construction to destruction. It can't be copied, since the copy's
// destructor would remove the folder while the first object still uses it.
class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the six X's in place, so the pattern must be a writable string, and it
    // holds the real name afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "landlord-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    _path = pattern;
  }
  ~TempDir() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return _path; }

  /// Gives the file's path.
  std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const {
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the path is returned.
    std::ofstream(_path / name, std::ios::binary) << content;
    return _path / name;
  }

  std::string read(const std::filesystem::path& name) const {
    std::ostringstream content;
    // A missing or empty file gives an empty string.
    content << std::ifstream(_path / name, std::ios::binary).rdbuf();
    return content.str();
  }

 private:
  std::filesystem::path _path;
};

}  // namespace landlord
