// The launched library with what the desktop gives it: the host adapter and, unless the options name a
// hall, the stand-in server. One for each process.
#pragma once

#include <memory>
#include <string>

#include "desktop/DesktopHost.h"
#include "desktop/LocalServer.h"
#include "desktop/Options.h"

namespace landlord {

class DesktopGame {
 public:
  /// Null, with the reason in `error`, when the data folder, the profile or the server cannot be had.
  static std::unique_ptr<DesktopGame> launch(const Options& options, LocalServer::Mode mode,
                                             std::string& error);
  ~DesktopGame();

  /// One frame of the host, the server and the game; draws nothing.
  void step();

  DesktopHost& host() { return *_host; }
  /// Null when the hall is elsewhere.
  LocalServer* localServer() { return _server.get(); }

 private:
  DesktopGame(std::unique_ptr<DesktopHost> host, std::unique_ptr<LocalServer> server)
      : _host(std::move(host)), _server(std::move(server)) {}

  std::unique_ptr<DesktopHost> _host;
  std::unique_ptr<LocalServer> _server;
};

}  // namespace landlord
