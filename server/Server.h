// The stand-in hall and room servers: one port for the hall and one for each station's room.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace landlord::server {

class Services;
class TestControls;

struct ServerOptions {
  /// An IPv4 address.
  std::string listenAddress = "127.0.0.1";
  /// The hall's port; the rooms take the six that follow. With 0 the system picks all of them, but the
  /// ports of the last run on this data folder are tried first, because clients remember their last room.
  std::uint16_t port = 0;
  /// Holds the accounts, and is made when missing. Empty keeps them in memory.
  std::filesystem::path dataDir;
  /// Deals and robots follow from it. Without one every run differs.
  std::optional<std::uint64_t> seed;
  /// The monotonic clock of every game timer, and the calendar of the daily gift. Default: real time.
  std::function<std::chrono::microseconds()> now;
  std::function<std::time_t()> wallTime;
  /// PBKDF2 rounds for new passwords. Tests lower it.
  int passwordRounds = 200'000;
};

/// How far one link has got, for an owner that waits until both of its ends are quiet.
struct LinkTraffic {
  std::uint16_t peerPort = 0;
  std::uint16_t localPort = 0;
  std::uint64_t bytesReceived = 0;
  std::uint64_t bytesSent = 0;  ///< Those still waiting for the socket included.
};

/// It does nothing until its owner either calls `step` again and again, or calls `runInBackground` once.
class Server {
 public:
  /// A listening server, or null with the reason in `error`.
  static std::unique_ptr<Server> open(ServerOptions options, std::string& error);
  /// Ends the thread, if any, and closes every link. A running hand is void.
  ~Server();

  /// The hall's port.
  std::uint16_t port() const;

  /// Serves on a thread of its own from now on.
  void runInBackground();

  /// Handles what has arrived and the timers that are due, and sends the answers. Never waits.
  void step();

  /// The open links.
  std::vector<LinkTraffic> traffic();

 private:
  friend class TestControls;

  explicit Server(std::unique_ptr<Services> services);

  std::unique_ptr<Services> _services;
};

}  // namespace landlord::server
