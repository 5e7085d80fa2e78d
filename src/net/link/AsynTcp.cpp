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
  if (thread_.joinable()) thread_.join();
}

bool CAsynTcp::Connect(Endpoint peer, std::optional<Proxy> proxy, std::chrono::milliseconds limit) {
  if (!socket_.startConnect(proxy ? proxy->endpoint : peer, limit)) return false;
  localPort_ = socket_.localPort();
  thread_ = std::thread(&CAsynTcp::asyntcp_send_proc, this, peer, std::move(proxy));
  return true;
}

bool CAsynTcp::Write(wire::Bytes frame) {
  if (!thread_.joinable()) return false;
  toSend_.push({.frame = std::move(frame)});
  socket_.wake();
  return true;
}

void CAsynTcp::asyntcp_send_proc(Endpoint peer, const std::optional<Proxy>& proxy) {
  if (socket_.finishConnect() && (!proxy || socksHandshake(socket_, *proxy, peer))) {
    received_.push({Buffer::Kind::Connected});
    while (!socket_.aborted() && send()) {
      if (socket_.waitForTraffic(!unsent_.empty()) && !receive()) break;
    }
  } else if (!socket_.aborted()) {
    Log::warning("CAsynTcp cannot connect to {}:{}{}", dottedAddress(peer.address), peer.port,
                 proxy ? " through the proxy" : "");
  }
  socket_.close();
  received_.push({Buffer::Kind::Closed});
}

bool CAsynTcp::receive() {
  std::array<std::byte, kReceiveSize> bytes;
  const auto count = socket_.receiveSome(bytes);
  if (!count) return false;
  cutter_.append(std::span(bytes).first(*count));
  while (auto frame = cutter_.next()) received_.push({.frame = std::move(*frame)});
  if (cutter_.broken()) Log::warning("CAsynTcp::receive lost the framing");
  return !cutter_.broken();
}

/// Until the queue is empty or the socket is full.
bool CAsynTcp::send() {
  do {
    if (unsent_.empty()) {
      auto next = toSend_.tryPop();
      if (!next) return true;
      unsent_ = std::move(next->frame);
    }
    const auto sent = socket_.sendSome(unsent_);
    if (!sent) return false;
    unsent_.erase(unsent_.begin(), unsent_.begin() + static_cast<ptrdiff_t>(*sent));
  } while (unsent_.empty());
  return true;
}

}  // namespace landlord
