// Looks up a host name off the game loop.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

namespace landlord {

/// Game loop only. A look-up cannot be interrupted, so one that is still running serves the next request too,
/// and the destructor waits for it.
class Resolver {
 public:
  /// Dotted IPv4 addresses in the order of the answer; empty when the name does not resolve.
  using Addresses = std::vector<std::string>;

  void start(const std::string& host);

  /// The answer, once. A dotted address has its answer at once.
  std::optional<Addresses> take();

 private:
  std::future<Addresses> _answer;
  std::future<void> _worker;
};

}  // namespace landlord
