/*
 * Runs the server's TCP links on one asio context that moves only while `poll` is called.
 * Accepting and reading are chains of asynchronous calls, each handler starting the next, and they
 * report through `Events`. Sending is different: the links gather bytes in their outboxes, and
 * `flush` writes them directly. Handlers only mark a connection as lost; `flush` alone removes
 * connections and reports `onClose`, so it has to follow `poll`.
 */
#include "server/link/Network.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include <algorithm>
#include <bit>
#include <list>

namespace landlord::server {
namespace {

using asio::ip::tcp;

/// Stays below the usual limit on open files.
constexpr std::size_t kMostLinks = 900;
/// A client that leaves this much unread is not listening.
constexpr std::size_t kLargestOutbox = 1 << 20;

struct Listener {
  tcp::acceptor acceptor;
  int station;
};

struct Connection {
  tcp::socket socket;
  Link link;
  bool isLost = false;
  bool waitsToWrite = false;
  std::array<std::byte, wire::kMaxFrameLength> buffer = {};
};

std::uint32_t addressOf(const tcp::endpoint& endpoint) {
  return std::bit_cast<std::uint32_t>(endpoint.address().to_v4().to_bytes());
}

}  // namespace

struct Network::Sockets {
  void accept(Listener& listener) {
    listener.acceptor.async_accept([this, &listener](asio::error_code error, tcp::socket socket) {
      // Closing the acceptor aborts the wait, and that alone ends the chain. After any other error
      // the next accept follows.
      if (error == asio::error::operation_aborted) return;
      if (!error && connections.size() < kMostLinks) adopt(std::move(socket), listener.station);
      accept(listener);
    });
  }

  void adopt(tcp::socket socket, int station) {
    asio::error_code error;
    socket.set_option(tcp::no_delay(true), error);
    socket.set_option(tcp::socket::keep_alive(true), error);
    // `write` calls `write_some` directly, which on a blocking socket would stall the whole server
    // behind one slow client.
    socket.non_blocking(true, error);
    const tcp::endpoint local = socket.local_endpoint(error);
    const tcp::endpoint peer = socket.remote_endpoint(error);
    // A peer that has gone already has no remote endpoint. It is dropped before `onOpen`, so
    // `onClose` does not come for it either.
    if (error) return;

    const Link link({station, addressOf(local), addressOf(peer), local.port(), peer.port()});
    connections.push_back(std::make_shared<Connection>(Connection{std::move(socket), link}));
    events.onOpen(connections.back()->link);
    read(connections.back());
  }

  void read(const std::shared_ptr<Connection>& connection) {
    // The captured pointer keeps the buffer alive until the handler has run, even if `endOne` has
    // dropped the connection meanwhile.
    const auto onRead = [this, connection](asio::error_code error, std::size_t size) {
      if (error) connection->isLost = true;
      // `endOne` sets the flag too, so a read that completed before the close brings no frames to
      // a link already reported as closed.
      if (connection->isLost) return;
      Link& link = connection->link;
      link.receive({connection->buffer.data(), size},
                   [&](const wire::Bytes& frame) { events.onFrame(link, frame); });
      read(connection);
    };
    connection->socket.async_read_some(asio::buffer(connection->buffer), onRead);
  }

  static void write(const std::shared_ptr<Connection>& connection) {
    wire::Bytes& outbox = connection->link.outbox();
    if (outbox.empty()) return;
    asio::error_code error;
    const std::size_t written = connection->socket.write_some(asio::buffer(outbox), error);
    outbox.erase(outbox.begin(), outbox.begin() + static_cast<std::ptrdiff_t>(written));
    if ((error && error != asio::error::would_block) || outbox.size() > kLargestOutbox)
      connection->isLost = true;
    // One wait at a time: the flag stays up until the wait ends, however many flushes find bytes
    // left over.
    if (outbox.empty() || std::exchange(connection->waitsToWrite, true)) return;
    // Only wakes the server; the flush after every poll does the writing.
    connection->socket.async_wait(tcp::socket::wait_write,
                                  [connection](asio::error_code) { connection->waitsToWrite = false; });
  }

  /// False when no connection was over.
  bool endOne() {
    const auto over = std::ranges::find_if(connections, [](const std::shared_ptr<Connection>& connection) {
      return connection->isLost || (connection->link.isClosing() && connection->link.outbox().empty());
    });
    if (over == connections.end()) return false;
    // This copy keeps the link alive for `onClose`, as the erase may drop the last other
    // reference.
    const std::shared_ptr<Connection> connection = *over;
    connections.erase(over);
    connection->isLost = true;
    asio::error_code ignored;
    connection->socket.close(ignored);
    events.onClose(connection->link);
    return true;
  }

  Events events;
  asio::io_context io{1};
  // Without this, a context with nothing pending would count as stopped, and later runs would
  // return at once until a restart.
  asio::executor_work_guard<asio::io_context::executor_type> neverOutOfWork{io.get_executor()};
  // A list, because the accept handlers hold references to its elements.
  std::list<Listener> listeners;
  std::vector<std::shared_ptr<Connection>> connections;
};

Network::Network(Events events) : _sockets(std::make_unique<Sockets>()) {
  _sockets->events = std::move(events);
}

Network::~Network() = default;

std::uint16_t Network::listen(const std::string& address, std::uint16_t port, int station,
                              std::string& error) {
  asio::error_code code;
  tcp::acceptor acceptor(_sockets->io);
  tcp::endpoint endpoint(asio::ip::make_address_v4(address, code), port);
  if (!code) acceptor.open(tcp::v4(), code);
  if (!code) acceptor.set_option(tcp::acceptor::reuse_address(true), code);
  if (!code) acceptor.bind(endpoint, code);
  if (!code) acceptor.listen(tcp::acceptor::max_listen_connections, code);
  // Port 0 lets the system choose, so the real port has to be read back.
  if (!code) endpoint = acceptor.local_endpoint(code);
  if (code) {
    error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + code.message();
    return 0;
  }
  _sockets->listeners.push_back({std::move(acceptor), station});
  _sockets->accept(_sockets->listeners.back());
  return endpoint.port();
}

void Network::poll(std::chrono::microseconds patience) {
  // A bounded share, so that a client that never stops sending cannot hold up the timers.
  constexpr int kMostEventsAtOnce = 256;
  if (patience.count() > 0) _sockets->io.run_one_for(patience);
  // With some patience, one call handles at most 257 events: the one waited for and 256 that are
  // ready.
  for (int handled = 0; handled < kMostEventsAtOnce && _sockets->io.poll_one() > 0;) ++handled;
}

void Network::flush() {
  // The end of one link can give the others something to send.
  do std::ranges::for_each(_sockets->connections, Sockets::write);
  while (_sockets->endOne());
}

void Network::post(std::function<void()> task) {
  asio::post(_sockets->io, std::move(task));
}

std::vector<Link*> Network::links() {
  std::vector<Link*> links;
  for (const auto& connection : _sockets->connections) links.push_back(&connection->link);
  return links;
}

}  // namespace landlord::server
