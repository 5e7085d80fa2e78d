// The stand-in server inside the game's own process, on loopback, on ports that the system picks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "server/Server.h"

namespace landlord {

class LocalServer {
 public:
  enum class Mode {
    Threaded,  ///< On its own thread, in real time.
    Stepped,   ///< Only inside `settle`, on the game's `Clock`.
  };

  /// Keeps its accounts in `dataDir` (in memory when that is empty). Null, and a log line, on failure.
  static std::unique_ptr<LocalServer> start(Mode mode, const std::filesystem::path& dataDir,
                                            std::optional<std::uint64_t> seed = std::nullopt);

  /// Where the client finds the hall.
  static constexpr const char* kAddress = "127.0.0.1";
  std::uint16_t port() const { return _server->port(); }

  /// Runs the timers that are due, then serves until every link is quiet: nothing connecting, in flight or
  /// half closed. All answers then wait in the client's queues, so a run repeats exactly. Call it once a
  /// frame; it costs microseconds when nothing happens, and nothing in threaded mode. False, and a log
  /// line, when the links were not quiet within a few real seconds.
  bool settle();

  /// For `server::TestControls`.
  server::Server& server() { return *_server; }

 private:
  LocalServer(Mode mode, std::unique_ptr<server::Server> server) : _mode(mode), _server(std::move(server)) {}

  Mode _mode;
  std::unique_ptr<server::Server> _server;
};

}  // namespace landlord
