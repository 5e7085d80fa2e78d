// The plain transport under a link: one socket and the thread that owns it. The thread connects, sends the
// queued frames and cuts what it receives into frames; with nothing to do it sleeps.
#pragma once

#include <thread>

#include "net/link/MessageQueue.h"
#include "net/link/Socket.h"
#include "wire/Frame.h"

namespace landlord {

/// Connects once. `Connect` and `Write` belong to one thread, `Read` may belong to another, and `Close` is
/// safe on any.
class CAsynTcp {
 public:
  /// For the connect and a proxy's handshake together.
  static constexpr std::chrono::seconds kConnectLimit{11};

  /// Closes and waits for the thread, which is woken and ends at once.
  ~CAsynTcp();

  /// False when the connect fails at once; nothing is signalled then. Otherwise `Read` brings the outcome.
  bool Connect(Endpoint peer, std::optional<Proxy> proxy = {},
               std::chrono::milliseconds limit = kConnectLimit);
  uint16_t localPort() const { return _localPort; }

  /// Queues a frame. False before `Connect`.
  bool Write(wire::Bytes frame);

  /// Sleeps until the next frame or signal. Closed always comes, and last: after a refusal, the time limit,
  /// the peer's close, an error, lost framing or `Close`.
  Buffer Read() { return _received.waitPop(); }

  /// Frames that have not gone out yet are dropped.
  void Close() { _socket.abort(); }

 private:
  void asyntcp_send_proc(Endpoint peer, const std::optional<Proxy>& proxy);
  bool receive();
  bool send();

  Socket _socket;
  uint16_t _localPort = 0;
  MessageQueue _toSend;
  MessageQueue _received;
  std::thread _thread;

  // The thread's own.
  wire::FrameCutter _cutter;
  wire::Bytes _unsent;  ///< what the socket has not yet taken of the current frame
};

}  // namespace landlord
