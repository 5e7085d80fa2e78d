#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>

namespace landlord {

namespace fs = std::filesystem;

bool holdDataFolder(const fs::path& folder, std::string& error) {
  static std::mutex mutex;
  static std::set<fs::path> held;
  const std::lock_guard lock(mutex);

  std::error_code problem;
  fs::create_directories(folder, problem);
  const fs::path key = fs::weakly_canonical(folder, problem);
  if (held.contains(key)) return true;
  // The lock lies on the folder itself, so that holding it writes nothing, also in a folder that cannot
  // be written; the system lets go of it when the process ends.
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    error = fmt::format("cannot open the data folder {}: {}", folder.string(), std::strerror(errno));
    return false;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    ::close(descriptor);
    error = reason == EWOULDBLOCK
                ? fmt::format(
                      "the data folder {} is in use by another copy of the game; give each copy its own "
                      "with --data-dir",
                      folder.string())
                : fmt::format("cannot hold the data folder {}: {}", folder.string(), std::strerror(reason));
    return false;
  }
  held.insert(key);
  return true;
}

}  // namespace landlord
