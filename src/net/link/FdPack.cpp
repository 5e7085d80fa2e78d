/*
 * Wraps one non-blocking socket whose sleeping happens in poll, which watches the socket together
 * with an eventfd that wake writes to. startConnect fixes a start time and a limit, and
 * finishConnect, sendAll and receiveExactly all draw on that one allowance through
 * waitWithinLimit. For later traffic, waitForTraffic sleeps without a limit, and sendSome and
 * receiveSome move what they can. Another thread ends the limited waits with abort, which works
 * through m_state and the eventfd.
 */
#include "net/link/FdPack.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/Log.h"

namespace landlord {
namespace {

constexpr int kForever = -1;

int switchOn(int fd, int level, int option) {
  const int on = 1;
  return setsockopt(fd, level, option, &on, sizeof on);
}

bool shouldTryAgain(int error) {
  return error == EAGAIN || error == EINTR;
}

}  // namespace

int setnonblock(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  return flags < 0 ? flags : fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

int setkeepalive(int fd, long /*seconds*/) {
  return switchOn(fd, SOL_SOCKET, SO_KEEPALIVE);
}

int setreuseaddr(int fd) {
  return switchOn(fd, SOL_SOCKET, SO_REUSEADDR);
}

FdPack::FdPack() : _wakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

FdPack::~FdPack() {
  close();
  if (_wakeFd >= 0) ::close(_wakeFd);
}

void FdPack::close() {
  // Detach sets m_fd to -1 first, so a second close does nothing, even if the system has reused
  // the number.
  if (m_fd >= 0) ::close(Detach());
}

bool FdPack::Attach(int fd, Endpoint addr) {
  m_fd = fd;
  m_addr = addr;
  return true;
}

int FdPack::Detach() {
  return std::exchange(m_fd, -1);
}

bool FdPack::startConnect(Endpoint peer, std::chrono::milliseconds limit) {
  Attach(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), peer);
  m_conntime = std::chrono::steady_clock::now();
  _limit = limit;
  // Non-blocking comes before connect, which would otherwise hold up the calling thread.
  if (m_fd < 0 || _wakeFd < 0 || setnonblock(m_fd) < 0) return false;
  setkeepalive(m_fd, 0);
  switchOn(m_fd, IPPROTO_TCP, TCP_NODELAY);  // frames are small, and somebody waits for each

  const sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(m_addr.port), .sin_addr = {m_addr.address}};
  return connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
         errno == EINPROGRESS || shouldTryAgain(errno);
}

uint16_t FdPack::localPort() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

bool FdPack::finishConnect() {
  int error = 0;
  socklen_t size = sizeof error;
  // A failed connect makes the socket writable too, so it takes SO_ERROR to tell the two apart.
  if (!waitWithinLimit(POLLOUT) || getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
    return false;
  int connecting = kConnecting;  // a close that came first stays
  m_state.compare_exchange_strong(connecting, kConnected);
  return true;
}

bool FdPack::sendAll(wire::ByteSpan bytes) {
  while (!bytes.empty()) {
    const auto sent = waitWithinLimit(POLLOUT) ? sendSome(bytes) : std::nullopt;
    if (!sent) return false;
    bytes = bytes.subspan(*sent);
  }
  return true;
}

wire::Bytes FdPack::receiveExactly(size_t count) {
  wire::Bytes bytes(count);
  for (std::span rest(bytes); !rest.empty();) {
    const auto received = waitWithinLimit(POLLIN) ? receiveSome(rest) : std::nullopt;
    if (!received) return {};
    rest = rest.subspan(*received);
  }
  return bytes;
}

std::optional<size_t> FdPack::sendSome(wire::ByteSpan bytes) {
  // MSG_NOSIGNAL turns a broken connection into an error instead of a SIGPIPE, which by default
  // would end the process.
  const ssize_t sent = send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  const int error = errno;
  if (sent > 0 || (sent == 0 && bytes.empty())) return sent;
  if (sent < 0 && shouldTryAgain(error)) return 0;
  if (sent == 0)
    Log::warning("发送数据包出错，对方关闭连接，send 返回值是 0， 错误码是： {}\n", error);
  else
    Log::warning("发送数据包出错，错误码是： {}\n", error);
  return std::nullopt;
}

std::optional<size_t> FdPack::receiveSome(std::span<std::byte> into) {
  const ssize_t received = recv(m_fd, into.data(), into.size(), 0);
  // A result of 0 is the peer's orderly end and falls through to none; an empty `into` would look
  // the same.
  if (received > 0) return received;
  if (received < 0 && shouldTryAgain(errno)) return 0;
  if (received < 0) Log::info("server close the connect!");
  return std::nullopt;
}

bool FdPack::waitForTraffic(bool wantsToSend) {
  // Hang-up and error bits count as traffic, so that the receive that follows reports the end.
  // POLLOUT alone gives false.
  return (poll(wantsToSend ? POLLIN | POLLOUT : POLLIN, kForever) & ~POLLOUT) != 0;
}

void FdPack::wake() {
  eventfd_write(_wakeFd, 1);
}

void FdPack::abort() {
  // Stored before the wake; in the other order the woken thread could still find the old state and
  // go back to sleep.
  m_state = kClosed;
  wake();
}

int FdPack::poll(short events, int timeoutMs) {
  pollfd watched[] = {{.fd = m_fd, .events = events}, {.fd = _wakeFd, .events = POLLIN}};
  if (::poll(watched, std::size(watched), timeoutMs) <= 0) return 0;
  eventfd_t wakes = 0;
  // One read clears all pending wakes; left in place, they would end each later poll at once.
  if (watched[1].revents != 0) eventfd_read(_wakeFd, &wakes);
  return watched[0].revents;
}

bool FdPack::waitWithinLimit(short events) {
  while (!aborted()) {
    // Rounded up, so 0.4 ms left becomes a wait of 1 ms and not an early failure. A wake without
    // abort goes round again with the time that remains.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(m_conntime + _limit - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    if (poll(events, static_cast<int>(left.count())) != 0) return true;
  }
  return false;
}

}  // namespace landlord
