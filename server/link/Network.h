// The server's sockets. Everything but `post` belongs to the one thread that serves.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/link/Link.h"

namespace landlord::server {

class Network {
 public:
  struct Events {
    std::function<void(Link&)> onOpen;
    std::function<void(Link&, const wire::Bytes& frame)> onFrame;
    /// The link dies when this returns. Never called from inside another event.
    std::function<void(Link&)> onClose;
  };

  explicit Network(Events events);
  ~Network();

  /// Accepts links for a station, or for `Link::kHall`. Gives the port, or 0 with the reason in `error`.
  std::uint16_t listen(const std::string& address, std::uint16_t port, int station, std::string& error);

  /// Handles what has arrived, after waiting up to `patience` for the first of it.
  void poll(std::chrono::microseconds patience);
  /// Writes what the links have to send, and ends those that are closing.
  void flush();
  /// Has `poll` run a task. Safe on any thread.
  void post(std::function<void()> task);

  /// Oldest first.
  std::vector<Link*> links();

 private:
  struct Sockets;
  std::unique_ptr<Sockets> _sockets;
};

}  // namespace landlord::server
