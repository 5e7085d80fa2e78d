// The server's end of one client connection, without the socket: framing, cipher and who is speaking.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "server/Server.h"
#include "server/TestControls.h"
#include "wire/Encrypt.h"
#include "wire/Frame.h"

namespace landlord::server {

class Link {
 public:
  /// In place of a station's index.
  static constexpr int kHall = -1;

  /// IPv4 addresses have their bytes in the dotted order.
  struct Ends {
    int station = kHall;
    std::uint32_t localAddress = 0;
    std::uint32_t peerAddress = 0;
    std::uint16_t localPort = 0;
    std::uint16_t peerPort = 0;
  };

  explicit Link(const Ends& ends) : _ends(ends) {}

  const Ends& ends() const { return _ends; }
  LinkKind kind() const { return _ends.station == kHall ? LinkKind::Hall : LinkKind::Room; }
  LinkTraffic traffic() const { return {_ends.peerPort, _ends.localPort, _bytesReceived, _bytesSent}; }

  /// Hands each whole frame, deciphered, to `onFrame`. Bad bytes close the link.
  void receive(wire::ByteSpan bytes, const std::function<void(const wire::Bytes&)>& onFrame);

  /// False when the frame goes nowhere, also before the client's first frame has brought the key.
  bool send(std::optional<wire::Bytes> frame);
  template <wire::Record T>
  void send(wire::Cmd command, const T& record) {
    send(wire::longFrame(command, wire::bytesOf(record)));
  }
  template <wire::Record T>
  void send(wire::Cmd command, const std::vector<T>& records) {
    send(wire::longFrame(command, wire::bytesOf(records)));
  }
  void sendRaw(wire::ByteSpan bytes);

  /// The record of a request. One that is too short closes the link.
  template <wire::Record T>
  std::optional<T> read(const wire::Message& message) {
    const std::optional<T> record = wire::read<T>(message.body);
    if (!record) close();
    return record;
  }

  /// Tells the client why, in a phrase that it knows, and closes.
  void refuse(std::string_view reason);
  /// What was sent before still goes out; nothing more is read.
  void close() { _closing = true; }
  bool isClosing() const { return _closing; }
  /// Counts in `broken` when it has happened.
  void breakAfter(LinkFault fault, int frames, int& broken);
  /// While held, what is sent waits here instead of going out; letting go sends it all in order.
  void hold(bool held);

  /// What waits for the socket, which takes from the front.
  wire::Bytes& outbox() { return _outbox; }

  /// The account that has logged on over this link; 0 before.
  std::int32_t player = 0;

 private:
  void applyFaultIfDue();

  Ends _ends;
  wire::FrameCutter _cutter;
  wire::CEncrypt _cipher;
  wire::Bytes _outbox;
  wire::Bytes _held;
  bool _holding = false;
  std::uint64_t _bytesReceived = 0;
  std::uint64_t _bytesSent = 0;
  bool _hasKey = false;
  bool _closing = false;
  bool _silenced = false;
  std::optional<LinkFault> _fault;
  int _framesBeforeFault = 0;
  int* _broken = nullptr;
};

}  // namespace landlord::server
