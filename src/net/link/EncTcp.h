// One enciphered link to a server: the transport, the cipher, and a receive thread that deciphers frames into
// a message queue for the game loop.
#pragma once

#include "net/LinkProbe.h"
#include "net/link/AsynTcp.h"
#include "wire/Encrypt.h"

namespace landlord {

/// Connects once. Game loop only; the link's threads call nothing outside it.
class CEncTcp {
 public:
  enum class Kind { Plaza, Room };

  explicit CEncTcp(Kind kind);
  /// Closes the link and joins both threads, which are woken and end at once.
  ~CEncTcp();

  Kind kind() const { return _kind; }

  /// A connect that fails at once queues no record; the login's time-out reports it.
  void Connect(Endpoint peer, std::optional<Proxy> proxy = {});

  /// Enciphers and queues what a frame builder gave. False when it gave nothing, and before `Connect`.
  bool Write(std::optional<wire::Bytes> frame);

  /// The next deciphered frame or control record, if there is one.
  std::optional<Buffer> GetFirstRecv() { return _messages.tryPop(); }

  /// False once the link has been closed by the peer, an error or a frame that did not decipher.
  bool GetTcpAlive() const { return _alive; }

 private:
  void game_net_proc();
  bool deliver(Buffer buffer);

  const Kind _kind;
  LinkProbe _probe;
  CAsynTcp _transport;
  MessageQueue _messages;
  std::mutex _cipherMutex;  ///< the first frame, whichever way it goes, sets the keys of both directions
  wire::CEncrypt _cipher;
  std::atomic<bool> _alive = true;
  std::atomic<bool> _quit = false;
  std::thread _thread;
};

}  // namespace landlord
