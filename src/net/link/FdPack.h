// The record of one socket: a non-blocking TCP socket whose waits another thread can end. Its time limits are
// real time.
#pragma once

#include <atomic>
#include <chrono>

#include "net/link/Endpoint.h"
#include "wire/Bytes.h"

namespace landlord {

// Options of a socket. Each gives the system call's result.

int setnonblock(int fd);
/// Keep-alive with the system's own interval, whatever `seconds` says.
int setkeepalive(int fd, long seconds);
int setreuseaddr(int fd);

/// One thread at a time uses it; `wake` and `abort` are safe on any.
class FdPack {
 public:
  FdPack();
  ~FdPack();
  FdPack(const FdPack&) = delete;
  FdPack& operator=(const FdPack&) = delete;

  /// Issues the connect. False when that fails at once.
  bool startConnect(Endpoint peer, std::chrono::milliseconds limit);
  uint16_t localPort() const;
  void close();

  /// Takes `fd` as its socket, to `addr`.
  bool Attach(int fd, Endpoint addr);
  /// Gives up the socket without closing it, and answers it.
  int Detach();

  // These wait, and fail once the connect's time limit has run out.
  bool finishConnect();
  bool sendAll(wire::ByteSpan bytes);
  /// Empty on failure.
  wire::Bytes receiveExactly(size_t count);

  // These do not wait. They give the number of bytes moved, or none when the connection has ended.
  std::optional<size_t> sendSome(wire::ByteSpan bytes);
  std::optional<size_t> receiveSome(std::span<std::byte> into);

  /// Sleeps until there is something to receive (then true), room to send if that is wanted, or a `wake`.
  bool waitForTraffic(bool wantsToSend);

  void wake();
  /// Fails the current wait and all later ones.
  void abort();
  bool aborted() const { return m_state == kClosed; }

 private:
  /// The events that occurred on the socket; 0 after a wake or the time-out.
  int poll(short events, int timeoutMs);
  bool waitWithinLimit(short events);

  enum State : int { kConnecting = -1, kClosed = 0, kConnected = 1 };

  int m_fd = -1;
  const int _wakeFd;
  Endpoint m_addr;  ///< where the connect goes
  std::atomic<int> m_state = kConnecting;
  std::chrono::steady_clock::time_point m_conntime;  ///< when the connect was issued
  std::chrono::milliseconds _limit{};
};

}  // namespace landlord
