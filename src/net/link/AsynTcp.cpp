#include "net/link/AsynTcp.h"

#include <array>

#include "engine/Log.h"
#include "net/link/Socks.h"

namespace landlord {
namespace {

constexpr size_t kReceiveSize = 8192;

}  // namespace

CAsynTcp::~CAsynTcp() {
  Close();
  if (_thread.joinable()) _thread.join();
}

bool CAsynTcp::Connect(Endpoint peer, std::optional<Proxy> proxy, std::chrono::milliseconds limit) {
  if (!_socket.startConnect(proxy ? proxy->endpoint : peer, limit)) return false;
  _localPort = _socket.localPort();
  _thread = std::thread(&CAsynTcp::asyntcp_send_proc, this, peer, std::move(proxy));
  return true;
}

bool CAsynTcp::Write(wire::Bytes frame) {
  if (!_thread.joinable()) return false;
  _toSend.push({.frame = std::move(frame)});
  _socket.wake();
  return true;
}

void CAsynTcp::asyntcp_send_proc(Endpoint peer, const std::optional<Proxy>& proxy) {
  if (_socket.finishConnect() && (!proxy || socksHandshake(_socket, *proxy, peer))) {
    _received.push({Buffer::Kind::Connected});
    while (!_socket.aborted() && send()) {
      if (_socket.waitForTraffic(!_unsent.empty()) && !receive()) break;
    }
  } else if (!_socket.aborted()) {
    Log::warning("CAsynTcp cannot connect to {}:{}{}", dottedAddress(peer.address), peer.port,
                 proxy ? " through the proxy" : "");
  }
  _socket.close();
  _received.push({Buffer::Kind::Closed});
}

bool CAsynTcp::receive() {
  std::array<std::byte, kReceiveSize> bytes;
  const auto count = _socket.receiveSome(bytes);
  if (!count) return false;
  _cutter.append(std::span(bytes).first(*count));
  while (auto frame = _cutter.next()) _received.push({.frame = std::move(*frame)});
  if (_cutter.broken()) Log::warning("CAsynTcp::receive lost the framing");
  return !_cutter.broken();
}

/// Until the queue is empty or the socket is full.
bool CAsynTcp::send() {
  do {
    if (_unsent.empty()) {
      auto next = _toSend.tryPop();
      if (!next) return true;
      _unsent = std::move(next->frame);
    }
    const auto sent = _socket.sendSome(_unsent);
    if (!sent) return false;
    _unsent.erase(_unsent.begin(), _unsent.begin() + static_cast<ptrdiff_t>(*sent));
  } while (_unsent.empty());
  return true;
}

}  // namespace landlord
