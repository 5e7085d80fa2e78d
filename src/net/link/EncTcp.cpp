/*
 * Carries enciphered frames between the game loop and one server. Connect resets the cipher, dials
 * and starts the receive thread, which reads buffers from the transport; deliver turns them into
 * callback calls, and the callbacks queue what the game loop is to handle. Outgoing frames pass
 * from the Send functions through Write, which enciphers them and hands them to the transport.
 * Both directions share the cipher state and m_firstframe under m_cipherLock, while m_quit tells
 * the receive thread that Fini wants it gone.
 */
#include "net/link/EncTcp.h"

#include "core/BuildSettings.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace landlord {
namespace {

constexpr uint16_t kProxyPort = 51080;

/// Fills `size` / 4 words with the generator's numbers.
void GETRAND(void* out, int size) {
  for (int at = 0; at + 4 <= size; at += 4) {
    const uint32_t word = Random::next();
    std::memcpy(static_cast<std::byte*>(out) + at, &word, sizeof word);
  }
}

void queueRecord(CEncTcp& link, Buffer::Kind kind) {
  link.queue().WriteRecvTail(Buffer(kind));
}

}  // namespace

CEncTcp::CEncTcp(Kind kind) : _kind(kind) {
  GETRAND(&m_random, sizeof m_random);
  // Mixing in the clock makes the key material depend on when the link was built as well as on the
  // generator.
  m_random ^= static_cast<uint32_t>(Clock::wallTime());
  if (kind == Kind::Plaza)
    Init(ReadSocketCallBack, ConnectGameCallBack, DisconnectGameCallBack);
  else
    Init(ReadSocketCallBack, RoomConnectGameCallBack, RoomDisconnectGameCallBack);
}

CEncTcp::~CEncTcp() {
  Fini();
}

// Call it before Connect: the receive thread reads these pointers without a lock.
void CEncTcp::Init(ReadCallBack read, ConnectCallBack connect, DisconnectCallBack disconnect) {
  m_readcb = read;
  m_connectcb = connect;
  m_disconnectcb = disconnect;
}

void CEncTcp::Connect(Endpoint peer, std::optional<Proxy> proxy) {
  wire::CEncrypt_init(m_encrypt);
  m_quit = false;
  m_firstframe = true;
  if (!_transport.Connect(peer, std::move(proxy))) {
    Log::warning("CEncTcp::Connect cannot dial {}:{}", dottedAddress(peer.address), peer.port);
    _probe.phase = LinkProbe::Phase::Closed;
    return;
  }
  _probe.localPort = _transport.localPort();
  _probe.phase = LinkProbe::Phase::Connecting;
  // Started last, so the thread sees the fresh cipher and flags without a lock. After a failed
  // dial there is no thread, and Write takes that as not connected.
  m_thrdrecvid = std::thread(&CEncTcp::game_net_proc, this);
}

void CEncTcp::Connect(Endpoint peer, uint8_t proxy) {
  if (proxy != 1 && proxy != 2) {
    Log::info("=== CEncTcp::Connect() -- didn't use proxy!!! ===");
    return Connect(peer);
  }
  if (proxy == 1)
    Log::info("=== CEncTcp::Connect() -- Select proxy IP 1 ===");
  else
    Log::info("=== CEncTcp::Connect() -- Select proxy IP 2 ===");
  // The choice counts from 1 and the list from 0, so proxy 2 takes entry 1.
  const auto address = parseAddress(BuildSettings::get().proxyAddresses.at(proxy - 1));
  if (!address) {
    Log::error("CEncTcp::Connect has no address for proxy {}", proxy);
    _probe.phase = LinkProbe::Phase::Closed;
    return;
  }
  Connect(peer, Proxy{{*address, kProxyPort}});
}

void CEncTcp::Fini() {
  // Set before the transport is closed, so that a read which ends because of the close finds
  // GetQuit true in deliver and runs no callback on a link that is being torn down.
  m_quit = true;
  Log::debug("CEncTcp::Fini before THREAD_WAIT");
  _transport.Close();
  // The thread uses this object's members, so it must have ended before they are destroyed. A link
  // that never connected has nothing to join.
  if (m_thrdrecvid.joinable()) m_thrdrecvid.join();
  Log::debug("CEncTcp::Fini after THREAD_WAIT");
}

bool CEncTcp::Write(std::optional<wire::Bytes> frame) {
  if (!m_thrdrecvid.joinable()) return false;
  {
    // The lock covers the cipher work alone. A refused frame leaves m_firstframe as it was, so the
    // next one can still set the keys.
    const std::lock_guard lock(m_cipherLock);
    if (!frame || !wire::CEncrypt_EncryptData(m_encrypt, *frame, m_firstframe, m_random)) {
      Log::error("CEncTcp::Write refused a frame of the wrong size");
      return false;
    }
    m_firstframe = false;
  }
  _probe.bytesQueued += frame->size();
  return _transport.Write(std::move(*frame));
}

void CEncTcp::game_net_proc() {
  while (deliver(_transport.Read())) {
  }
  _transport.Close();
  _probe.phase = LinkProbe::Phase::Closed;
}

/// False when the link is over.
bool CEncTcp::deliver(Buffer buffer) {
  if (GetQuit()) {
    Log::debug("接收线程 退出标志为TRUE，退出 game_net_proc ");
    return false;
  }
  if (buffer.kind() == Buffer::Kind::Closed) {
    Log::info("\ngame_net_proc 断开连接，貌似是服务器主动关的");
    m_alive = false;
    if (m_disconnectcb) m_disconnectcb(this);
    return false;
  }
  if (buffer.kind() == Buffer::Kind::Connected) {
    if (m_connectcb) {
      m_alive = true;
      m_connectcb(*this, 0);
    }
    _probe.phase = LinkProbe::Phase::Open;
    return true;
  }

  // Taken now, because the buffer's bytes are moved out before the count is added.
  const size_t sizeOnWire = buffer.getlen();
  {
    const std::lock_guard lock(m_cipherLock);
    if (!wire::CEncrypt_DecryptData(m_encrypt, buffer.getbuf(), m_firstframe)) {
      Log::warning("\n 解密数据包失败 \n !!!!");
      m_alive = false;
      // Runs with m_cipherLock held, so a disconnect callback must not call Write, which locks the
      // same mutex.
      if (m_disconnectcb) m_disconnectcb(this);
      return false;
    }
    m_firstframe = false;
  }
  if (m_readcb) m_readcb(*this, std::move(buffer.getbuf()));
  _probe.bytesDelivered += sizeOnWire;
  return true;
}

void ReadSocketCallBack(CEncTcp& link, wire::Bytes frame) {
  if (!frame.empty() && frame[0] == wire::kFrameMark) link.queue().WriteRecvTail(Buffer::holding(frame));
}

void ConnectGameCallBack(CEncTcp& link, int status) {
  if (status == 0) {
    queueRecord(link, Buffer::Kind::Connected);
    Log::info(" 连接成功后的回调，返回码是： {} \n", status);
    return;
  }
  link.SetTcpAlive(false);
  Log::warning(" ConnectGameCallBack EVT_GAME_CONNECTFAILED");
}

void RoomConnectGameCallBack(CEncTcp& link, int status) {
  if (status == 0) return queueRecord(link, Buffer::Kind::Connected);
  link.SetTcpAlive(false);
  Log::warning(" ConnectGameCallBack EVT_GAME_CONNECTFAILED");
}

void DisconnectGameCallBack(CEncTcp* link) {
  if (!link) Log::warning("DataHandler DisconnectGameCallBack Params Error");
  Log::info(" DisconnectGameCallBack \n");
}

void RoomDisconnectGameCallBack(CEncTcp* link) {
  if (!link) return Log::warning("DataHandler DisconnectGameCallBack Params Error");
  // Queued behind the frames that already arrived, so the game loop takes those out before it
  // learns of the end.
  queueRecord(*link, Buffer::Kind::Closed);
}

bool SendCommand(CEncTcp& link, wire::Cmd command, wire::ByteSpan data) {
  return link.Write(wire::longFrame(command, data));
}

bool SendOldCommand(CEncTcp& link, wire::Main command, wire::ByteSpan data) {
  return link.Write(wire::shortFrame(command, data));
}

bool SendOldCommand(CEncTcp& link, wire::Cmd command, wire::ByteSpan data) {
  return link.Write(wire::shortFrame(command, data));
}

bool SendGameCmd(CEncTcp& link, wire::GameCmd command, wire::ByteSpan data) {
  return link.Write(wire::gameCommandFrame(command, data));
}

bool SendUserCmd(CEncTcp& link, wire::ByteSpan data) {
  return link.Write(wire::shortFrame(wire::Main::UserAction, data));
}

}  // namespace landlord
