/*
 * Forks a process that runs one function and exits with its answer, while the parent keeps the id
 * to wait for or kill it. Waiting sets the id to 0, so the destructor kills only a child that
 * nobody has waited for.
 */
#include "tests/faults/Child.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <utility>

namespace landlord {
namespace {

/// Real seconds after which a child counts as hung.
constexpr unsigned kLongestLife = 200;

pid_t flushAndFork() {
  // Text still buffered here would be copied by the fork and could come out twice.
  std::fflush(nullptr);
  return fork();
}

}  // namespace

Child::Child(const std::filesystem::path& log, const std::function<int()>& life) : _id(flushAndFork()) {
  if (_id < 0) std::abort();
  if (_id > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  alarm(kLongestLife);
  if (!std::freopen(log.c_str(), "a", stderr)) std::abort();
  std::exit(life());
}

Child::~Child() {
  if (_id > 0) endBy(SIGKILL);
}

int Child::wait() {
  int status = 0;
  if (waitpid(std::exchange(_id, 0), &status, 0) < 0) std::abort();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

int Child::endBy(int signal) {
  kill(_id, signal);
  return wait();
}

}  // namespace landlord
