// A process of the test's own. The game can be launched only once in a process, so a test that needs
// several lives of it gives each one a child, and never launches it itself.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

namespace landlord {

class Child {
 public:
  /// Runs `life`, whose answer is the exit code. Its standard error goes to `log`.
  Child(const std::filesystem::path& log, const std::function<int()>& life);
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  /// Kills one that still runs.
  ~Child();

  /// The exit code, or the negated number of the signal that ended it.
  int wait();
  int endBy(int signal);

 private:
  pid_t _id;
};

}  // namespace landlord
