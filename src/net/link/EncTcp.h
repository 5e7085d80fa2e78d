// One enciphered link to a server: the transport, the cipher, and a receive thread that deciphers frames into
// a message queue for the game loop.
#pragma once

#include "net/LinkProbe.h"
#include "net/link/AsynTcp.h"
#include "wire/Encrypt.h"

namespace landlord {

/// Connects once. Game loop only, but for the callbacks, which run on the receive thread and only fill the
/// message queue.
class CEncTcp {
 public:
  enum class Kind { Plaza, Room };

  /// Each gets the link. The read callback gets a deciphered frame, the connect callback a status (0 up).
  using ReadCallBack = void (*)(CEncTcp& link, wire::Bytes frame);
  using ConnectCallBack = void (*)(CEncTcp& link, int status);
  using DisconnectCallBack = void (*)(CEncTcp* link);

  /// With the callbacks of its kind installed.
  explicit CEncTcp(Kind kind);
  /// `Fini`.
  ~CEncTcp();

  Kind kind() const { return _kind; }
  void Init(ReadCallBack read, ConnectCallBack connect, DisconnectCallBack disconnect);

  /// A connect that fails at once queues no record; the login's time-out reports it.
  void Connect(Endpoint peer, std::optional<Proxy> proxy = {});
  /// Through built-in proxy 1 or 2; any other value connects directly.
  void Connect(Endpoint peer, uint8_t proxy);

  /// Enciphers and queues what a frame builder gave. False when it gave nothing, and before `Connect`.
  bool Write(std::optional<wire::Bytes> frame);

  /// The next deciphered frame or control record, if there is one.
  std::optional<Buffer> GetFirstRecv() { return m_queue.GetFirstRecv(); }
  /// Where the callbacks put what the game loop is to handle.
  MessageQueue& queue() { return m_queue; }

  /// False once the link has been closed by the peer, an error or a frame that did not decipher.
  bool GetTcpAlive() const { return m_alive; }
  void SetTcpAlive(bool alive) { m_alive = alive; }
  bool GetQuit() const { return m_quit; }

 private:
  /// Ends the receive thread, then the transport and its thread, which are woken and end at once.
  void Fini();
  void game_net_proc();
  bool deliver(Buffer buffer);

  const Kind _kind;
  LinkProbe _probe;
  CAsynTcp _transport;
  std::atomic<bool> m_quit = false;
  std::atomic<bool> m_alive = true;
  std::thread m_thrdrecvid;
  SingleLock m_cipherLock;  ///< the first frame, whichever way it goes, sets the keys of both directions
  wire::tagEncrypt m_encrypt;
  bool m_firstframe = true;
  uint32_t m_random;  ///< what the first frame's key is made from
  ReadCallBack m_readcb = nullptr;
  ConnectCallBack m_connectcb = nullptr;
  DisconnectCallBack m_disconnectcb = nullptr;
  MessageQueue m_queue;
};

// The callbacks that the connection manager installs: on the plaza link the read, connect and disconnect
// callbacks, on the room link the read and the two room ones. They put records into the link's queue.

void ReadSocketCallBack(CEncTcp& link, wire::Bytes frame);
void ConnectGameCallBack(CEncTcp& link, int status);
/// Queues nothing: no screen needs the plaza link to stay, since every later request opens a new one.
void DisconnectGameCallBack(CEncTcp* link);
void RoomConnectGameCallBack(CEncTcp& link, int status);
void RoomDisconnectGameCallBack(CEncTcp* link);

// The frame builders that every request goes through. Each answers whether the frame was queued: not when
// it would pass the length limit, nor before the link's `Connect`.

/// The long form.
bool SendCommand(CEncTcp& link, wire::Cmd command, wire::ByteSpan data = {});
/// The short form; `data` starts with the sub command.
bool SendOldCommand(CEncTcp& link, wire::Main command, wire::ByteSpan data);
/// The short form, with the sub command in front of `data`.
bool SendOldCommand(CEncTcp& link, wire::Cmd command, wire::ByteSpan data = {});
/// A game command inside short command 3.
bool SendGameCmd(CEncTcp& link, wire::GameCmd command, wire::ByteSpan data = {});
/// Short command 4; `data` starts with the sub command.
bool SendUserCmd(CEncTcp& link, wire::ByteSpan data);

}  // namespace landlord
