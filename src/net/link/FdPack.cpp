#include "net/link/Socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "engine/Log.h"

namespace landlord {
namespace {

constexpr int kForever = -1;

void switchOn(int fd, int level, int option) {
  const int on = 1;
  setsockopt(fd, level, option, &on, sizeof on);
}

bool shouldTryAgain(int error) {
  return error == EAGAIN || error == EINTR;
}

}  // namespace

Socket::Socket() : _wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

Socket::~Socket() {
  close();
  if (_wakeFd >= 0) ::close(_wakeFd);
}

void Socket::close() {
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
}

bool Socket::startConnect(Endpoint peer, std::chrono::milliseconds limit) {
  _deadline = std::chrono::steady_clock::now() + limit;
  _fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (_fd < 0 || _wakeFd < 0) return false;
  switchOn(_fd, SOL_SOCKET, SO_KEEPALIVE);
  switchOn(_fd, IPPROTO_TCP, TCP_NODELAY);  // frames are small, and somebody waits for each

  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(peer.port), .sin_addr = {peer.address}};
  return connect(_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
         errno == EINPROGRESS || shouldTryAgain(errno);
}

uint16_t Socket::localPort() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

bool Socket::finishConnect() {
  int error = 0;
  socklen_t size = sizeof error;
  return waitWithinLimit(POLLOUT) && getsockopt(_fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool Socket::sendAll(wire::ByteSpan bytes) {
  while (!bytes.empty()) {
    const auto sent = waitWithinLimit(POLLOUT) ? sendSome(bytes) : std::nullopt;
    if (!sent) return false;
    bytes = bytes.subspan(*sent);
  }
  return true;
}

wire::Bytes Socket::receiveExactly(size_t count) {
  wire::Bytes bytes(count);
  for (std::span rest(bytes); !rest.empty();) {
    const auto received = waitWithinLimit(POLLIN) ? receiveSome(rest) : std::nullopt;
    if (!received) return {};
    rest = rest.subspan(*received);
  }
  return bytes;
}

std::optional<size_t> Socket::sendSome(wire::ByteSpan bytes) {
  const ssize_t sent = send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (sent >= 0) return sent;
  const int error = errno;
  if (shouldTryAgain(error)) return 0;
  Log::warning("Socket::sendSome 发送数据包出错，错误码是： {}", error);
  return std::nullopt;
}

std::optional<size_t> Socket::receiveSome(std::span<std::byte> into) {
  const ssize_t received = recv(_fd, into.data(), into.size(), 0);
  if (received > 0) return received;
  if (received < 0 && shouldTryAgain(errno)) return 0;
  Log::info("Socket::receiveSome server close the connect!");
  return std::nullopt;
}

bool Socket::waitForTraffic(bool wantsToSend) {
  return (poll(wantsToSend ? POLLIN | POLLOUT : POLLIN, kForever) & ~POLLOUT) != 0;
}

void Socket::wake() {
  eventfd_write(_wakeFd, 1);
}

void Socket::abort() {
  _aborted = true;
  wake();
}

int Socket::poll(short events, int timeoutMs) {
  pollfd watched[] = {{.fd = _fd, .events = events}, {.fd = _wakeFd, .events = POLLIN}};
  if (::poll(watched, std::size(watched), timeoutMs) <= 0) return 0;
  eventfd_t wakes = 0;
  if (watched[1].revents != 0) eventfd_read(_wakeFd, &wakes);
  return watched[0].revents;
}

bool Socket::waitWithinLimit(short events) {
  while (!_aborted) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(_deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    if (poll(events, static_cast<int>(left.count())) != 0) return true;
  }
  return false;
}

}  // namespace landlord
