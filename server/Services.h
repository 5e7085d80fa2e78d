// Everything that a running server consists of, joined together.
#pragma once

#include <thread>

#include "server/Database.h"
#include "server/Hall.h"
#include "server/Server.h"
#include "server/link/Network.h"
#include "server/room/Rooms.h"

namespace landlord::server {

class Services {
 public:
  Services(const ServerOptions& options, Database opened);
  ~Services();

  /// Opens the ports of the hall and of every room.
  bool listen(const ServerOptions& options, std::string& error);
  /// One round of reading, timers and writing, after waiting up to `patience` for something to do.
  void serve(std::chrono::microseconds patience);
  void runInBackground();
  /// Hands a deciphered frame to the hall or the rooms.
  void onFrame(Link& link, const wire::Bytes& frame);

  /// Runs `task` where the members below may be touched, and waits for it.
  void run(const std::function<void()>& task);

  struct PlannedFault {
    LinkFault fault;
    int afterFrames;
  };

  Database database;
  Accounts accounts;
  Timers timers;
  House house;
  Hall hall;
  Rooms rooms;
  Network network;
  std::uint16_t hallPort = 0;
  std::map<LinkKind, PlannedFault> nextLinkFaults;
  std::optional<std::vector<wire::Bytes>> recordedFrames;

 private:
  void onOpen(Link& link);
  std::uint16_t listenOnAnyPort(const std::string& address, int station, std::string& error);

  std::thread _thread;
  bool _quits = false;
};

}  // namespace landlord::server
