#include "net/link/EncTcp.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace landlord {

CEncTcp::CEncTcp(Kind kind)
    : kind_(kind), cipher_(Random::next() ^ static_cast<uint32_t>(Clock::wallTime())) {}

CEncTcp::~CEncTcp() {
  quit_ = true;
  transport_.Close();
  if (thread_.joinable()) thread_.join();
}

void CEncTcp::Connect(Endpoint peer, std::optional<Proxy> proxy) {
  if (!transport_.Connect(peer, std::move(proxy))) {
    Log::warning("CEncTcp::Connect cannot dial {}:{}", dottedAddress(peer.address), peer.port);
    probe_.phase = LinkProbe::Phase::Closed;
    return;
  }
  probe_.localPort = transport_.localPort();
  probe_.phase = LinkProbe::Phase::Connecting;
  thread_ = std::thread(&CEncTcp::game_net_proc, this);
}

bool CEncTcp::Write(std::optional<wire::Bytes> frame) {
  if (!thread_.joinable()) return false;
  if (const std::lock_guard lock(cipherMutex_); !frame || !cipher_.EncryptData(*frame)) {
    Log::error("CEncTcp::Write refused a frame of the wrong size");
    return false;
  }
  probe_.bytesQueued += frame->size();
  return transport_.Write(std::move(*frame));
}

void CEncTcp::game_net_proc() {
  while (!quit_ && deliver(transport_.Read())) {
  }
  transport_.Close();
  alive_ = false;
  messages_.push({Buffer::Kind::Closed});
  probe_.phase = LinkProbe::Phase::Closed;
}

/// False when the link is over.
bool CEncTcp::deliver(Buffer buffer) {
  if (buffer.kind == Buffer::Kind::Closed) return false;
  if (buffer.kind == Buffer::Kind::Connected) {
    messages_.push(std::move(buffer));
    probe_.phase = LinkProbe::Phase::Open;
    return true;
  }

  const size_t sizeOnWire = buffer.frame.size();
  if (const std::lock_guard lock(cipherMutex_); !cipher_.DecryptData(buffer.frame)) {
    Log::warning("CEncTcp 解密数据包失败");
    return false;
  }
  messages_.push(std::move(buffer));
  probe_.bytesDelivered += sizeOnWire;
  return true;
}

}  // namespace landlord
