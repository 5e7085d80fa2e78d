// The plain transport under a link: one socket and the thread that owns it. The thread connects, sends the
// queued frames and cuts what it receives into frames; with nothing to do it sleeps.
#pragma once

#include <thread>

#include "net/link/FdPack.h"
#include "net/link/MessageQueue.h"
#include "wire/Frame.h"

namespace landlord {

/// Connects once. `Connect` and `Write` belong to one thread, `Read` may belong to another, and `Close` is
/// safe on any.
class CAsynTcp {
 public:
  /// For the connect and a proxy's handshake together.
  static constexpr std::chrono::seconds kConnectLimit{11};

  /// `Fini`.
  ~CAsynTcp();

  /// Makes the next `Connect` go through `proxy`.
  void SetProxyPram(Proxy proxy) { m_proxy = std::move(proxy); }

  /// False when the connect fails at once; nothing is signalled then. Otherwise `Read` brings the outcome.
  bool Connect(Endpoint peer, std::optional<Proxy> proxy = {},
               std::chrono::milliseconds limit = kConnectLimit);
  uint16_t localPort() const { return _localPort; }

  /// Queues a frame. False before `Connect`.
  bool Write(wire::Bytes frame);

  /// Sleeps until the next frame or signal. Closed always comes, and last: after a refusal, the time limit,
  /// the peer's close, an error, lost framing or `Close`.
  Buffer Read() { return _received.WaitFirstRecv(); }

  /// Frames that have not gone out yet are dropped.
  void Close() { m_pack.abort(); }
  bool GetAsyQuit() const { return m_pack.aborted(); }

 private:
  /// Closes and waits for the thread.
  void Fini();
  void asyntcp_send_proc(Endpoint peer);
  /// Asks the proxy for a way through to `peer`.
  bool ConnectProxy(Endpoint peer);
  void InsertConnectBuffer() { _received.WriteRecvTail(Buffer(Buffer::Kind::Connected)); }
  void InsertCloseBuffer() { _received.WriteRecvTail(Buffer(Buffer::Kind::Closed)); }
  bool receive();
  bool send();

  FdPack m_pack;
  std::optional<Proxy> m_proxy;
  uint16_t _localPort = 0;
  MessageQueue _toSend;
  MessageQueue _received;
  std::thread m_thrdsendid;

  wire::FrameCutter m_recvbuf;  ///< the thread's own
};

}  // namespace landlord
