// The far end of a link, on loopback and under the caller's full control. Every wait is bounded.
#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

#include "net/link/Endpoint.h"
#include "wire/Encrypt.h"
#include "wire/Frame.h"

namespace landlord::test {

inline constexpr int kPatienceMs = 10'000;

class Peer {
 public:
  explicit Peer(int fd = -1) : _fd(fd) {
    const int on = 1;
    setsockopt(_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  Peer(Peer&& other) noexcept { *this = std::move(other); }
  Peer& operator=(Peer&& other) noexcept {
    std::swap(_fd, other._fd);
    std::swap(cipher, other.cipher);
    return *this;
  }
  ~Peer() {
    if (_fd >= 0) close(_fd);
  }

  int fd() const { return _fd; }

  bool readable(int waitMs = 0) const {
    pollfd watched{.fd = _fd, .events = POLLIN};
    return poll(&watched, 1, waitMs) > 0;
  }

  void sendRaw(wire::ByteSpan bytes) const { ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  /// Fewer than `count` when the link closes or stays silent.
  wire::Bytes receiveRaw(size_t count) const {
    wire::Bytes bytes(count);
    size_t held = 0;
    while (held < count && readable(kPatienceMs)) {
      const ssize_t received = recv(_fd, &bytes[held], count - held, 0);
      if (received <= 0) break;
      held += static_cast<size_t>(received);
    }
    bytes.resize(held);
    return bytes;
  }

  /// The client closes the link with nothing more to say.
  bool seesClose() const { return readable(kPatienceMs) && receiveRaw(1).empty(); }

  void send(std::optional<wire::Bytes> frame) {
    if (frame && cipher.EncryptData(*frame)) sendRaw(*frame);
  }

  /// The next frame, deciphered; empty on any failure.
  wire::Bytes receive() {
    wire::Writer writer;
    const wire::Bytes head = receiveRaw(wire::kFrameHeadSize);
    if (head.size() < wire::kFrameHeadSize) return {};
    wire::Bytes frame = writer.append(head).append(receiveRaw(wire::frameLength(head))).finish();
    return cipher.DecryptData(frame) ? frame : wire::Bytes();
  }

  wire::CEncrypt cipher;

 private:
  int _fd = -1;
};

/// Listens on a free port, unless one is given.
class Listener {
 public:
  explicit Listener(Endpoint at = {htonl(INADDR_LOOPBACK), 0})
      : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(at.port), .sin_addr = {at.address}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket.fd(), generic, size) == 0 && listen(_socket.fd(), 8) == 0 &&
        getsockname(_socket.fd(), generic, &size) == 0)
      endpoint = {address.sin_addr.s_addr, ntohs(address.sin_port)};
  }

  bool hasCaller() const { return _socket.readable(); }
  Peer accept() const {
    return Peer(_socket.readable(kPatienceMs) ? ::accept(_socket.fd(), nullptr, nullptr) : -1);
  }

  Endpoint endpoint;

 private:
  Peer _socket;
};

}  // namespace landlord::test
