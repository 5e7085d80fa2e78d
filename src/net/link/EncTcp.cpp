#include "net/link/EncTcp.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace landlord {

CEncTcp::CEncTcp(Kind kind)
    : _kind(kind), _cipher(Random::next() ^ static_cast<uint32_t>(Clock::wallTime())) {}

CEncTcp::~CEncTcp() {
  _quit = true;
  _transport.Close();
  if (_thread.joinable()) _thread.join();
}

void CEncTcp::Connect(Endpoint peer, std::optional<Proxy> proxy) {
  if (!_transport.Connect(peer, std::move(proxy))) {
    Log::warning("CEncTcp::Connect cannot dial {}:{}", dottedAddress(peer.address), peer.port);
    _probe.phase = LinkProbe::Phase::Closed;
    return;
  }
  _probe.localPort = _transport.localPort();
  _probe.phase = LinkProbe::Phase::Connecting;
  _thread = std::thread(&CEncTcp::game_net_proc, this);
}

bool CEncTcp::Write(std::optional<wire::Bytes> frame) {
  if (!_thread.joinable()) return false;
  if (const std::lock_guard lock(_cipherMutex); !frame || !_cipher.EncryptData(*frame)) {
    Log::error("CEncTcp::Write refused a frame of the wrong size");
    return false;
  }
  _probe.bytesQueued += frame->size();
  return _transport.Write(std::move(*frame));
}

void CEncTcp::game_net_proc() {
  while (!_quit && deliver(_transport.Read())) {
  }
  _transport.Close();
  _alive = false;
  _messages.push({Buffer::Kind::Closed});
  _probe.phase = LinkProbe::Phase::Closed;
}

/// False when the link is over.
bool CEncTcp::deliver(Buffer buffer) {
  if (buffer.kind == Buffer::Kind::Closed) return false;
  if (buffer.kind == Buffer::Kind::Connected) {
    _messages.push(std::move(buffer));
    _probe.phase = LinkProbe::Phase::Open;
    return true;
  }

  const size_t sizeOnWire = buffer.frame.size();
  if (const std::lock_guard lock(_cipherMutex); !_cipher.DecryptData(buffer.frame)) {
    Log::warning("CEncTcp 解密数据包失败");
    return false;
  }
  _messages.push(std::move(buffer));
  _probe.bytesDelivered += sizeOnWire;
  return true;
}

}  // namespace landlord
