/*
 * Runs one connection on a thread of its own, with a queue in each direction between it and the
 * callers. Connect opens the socket and starts the thread, which finishes the connect, passes the
 * proxy if there is one, signals Connected and then alternates between sending and receiving.
 * Write fills the outgoing queue and wakes the thread, and received bytes are cut into frames for
 * Read. However the thread's work ends, it closes the socket and queues Closed last.
 */
#include "net/link/AsynTcp.h"

#include <array>

#include "engine/Log.h"
#include "net/link/Socks.h"

namespace landlord {
namespace {

constexpr size_t kReceiveSize = 8192;

}  // namespace

CAsynTcp::~CAsynTcp() {
  Fini();
}

void CAsynTcp::Fini() {
  Log::debug("CAsynTcp::Fini 1");
  Close();
  Log::debug("CAsynTcp::Fini before THREAD_WAIT m_thrdsendid");
  // Close only aborts, so the thread may still be using the socket and the queues; they are closed
  // and emptied once it has ended. After a connect that failed at once there is no thread to join.
  if (m_thrdsendid.joinable()) m_thrdsendid.join();
  Log::debug("CAsynTcp::Fini after THREAD_WAIT m_thrdsendid");
  Log::debug("CAsynTcp::Fini 2");
  m_pack.close();
  Log::debug("CAsynTcp::Fini 3");
  // What never went out, and what nobody took.
  _toSend.ClearBuffer();
  _received.ClearBuffer();
  Log::debug("CAsynTcp::Fini 4");
}

bool CAsynTcp::Connect(Endpoint peer, std::optional<Proxy> proxy, std::chrono::milliseconds limit) {
  if (proxy) SetProxyPram(std::move(*proxy));
  Log::debug("CAsynTcp::Connect {}:{}{}", dottedAddress(peer.address), peer.port,
             m_proxy ? " through " + dottedAddress(m_proxy->endpoint.address) : "");
  if (!m_pack.startConnect(m_proxy ? m_proxy->endpoint : peer, limit)) return false;
  _localPort = m_pack.localPort();
  // Comes last, since the thread uses m_proxy and m_pack as soon as it runs.
  m_thrdsendid = std::thread(&CAsynTcp::asyntcp_send_proc, this, peer);
  return true;
}

bool CAsynTcp::Write(wire::Bytes frame) {
  if (!m_thrdsendid.joinable()) return false;
  _toSend.WriteSendTail(Buffer::holding(frame));
  m_pack.wake();
  return true;
}

bool CAsynTcp::ConnectProxy(Endpoint peer) {
  return socksHandshake(m_pack, *m_proxy, peer);
}

void CAsynTcp::asyntcp_send_proc(Endpoint peer) {
  Log::debug(" asyntcp_send_proc thread create 1");
  if (m_pack.finishConnect() && (!m_proxy || ConnectProxy(peer))) {
    InsertConnectBuffer();
    while (!GetAsyQuit() && send()) {
      if (m_pack.waitForTraffic(_toSend.GetFirstSend() != nullptr) && !receive()) break;
    }
  } else if (!GetAsyQuit()) {
    Log::warning("CAsynTcp cannot connect to {}:{}{}", dottedAddress(peer.address), peer.port,
                 m_proxy ? " through the proxy" : "");
  }
  m_pack.close();
  InsertCloseBuffer();
  Log::debug(" asyntcp_send_proc thread exit 1");
}

bool CAsynTcp::receive() {
  std::array<std::byte, kReceiveSize> bytes;
  const auto count = m_pack.receiveSome(bytes);
  if (!count) return false;
  m_recvbuf.append(std::span(bytes).first(*count));
  while (auto frame = m_recvbuf.next()) _received.WriteRecvTail(Buffer::holding(*frame));
  // Frames completed before the break are already queued, so Read still delivers them ahead of
  // Closed.
  if (m_recvbuf.broken()) Log::warning("CAsynTcp::receive lost the framing");
  return !m_recvbuf.broken();
}

/// Until the queue is empty or the socket is full. A part-sent frame stays first, and its rest goes out
/// first.
bool CAsynTcp::send() {
  while (Buffer* first = _toSend.GetFirstSend()) {
    const auto sent = m_pack.sendSome(first->getbuf());
    if (!sent) return false;
    first->del(*sent);
    // The socket is full: of a 100-byte frame with 60 bytes sent, 40 stay at the head, and the
    // thread waits for traffic before it goes on.
    if (first->getlen() > 0) return true;
    _toSend.DropFirstSend();
  }
  return true;
}

}  // namespace landlord
