/*
 * Talks to a proxy over a socket whose connect has finished, until the proxy reports a way through
 * to the target. Each request goes out through ask, which checks the first two bytes of the
 * answer; SOCKS5 adds an optional login and an answer of variable length, while SOCKS4 is one
 * fixed exchange. A wrong answer or a failed wait ends the handshake with false.
 */
#include "net/link/Socks.h"

#include <arpa/inet.h>

namespace landlord {
namespace {

constexpr uint8_t kSocks4 = 4, kSocks5 = 5;
constexpr uint8_t kConnect = 1;
constexpr uint8_t kNoLogin = 0, kPasswordLogin = 2;
constexpr uint8_t kLoginVersion = 1;
constexpr uint8_t kIPv4 = 1, kHostName = 3, kIPv6 = 4;
constexpr uint8_t kSuccess = 0, kSocks4Granted = 90;

wire::Writer message(std::initializer_list<uint8_t> head) {
  return std::move(wire::Writer().append(std::as_bytes(std::span(head))));
}

/// Sends `request` and expects an answer of `size` bytes that starts with `first` and `second`.
bool ask(FdPack& socket, wire::Writer& request, uint8_t first, uint8_t second, size_t size = 2) {
  if (!socket.sendAll(request.finish())) return false;
  const wire::Bytes answer = socket.receiveExactly(size);
  // receiveExactly gives all `size` bytes or none, so a non-empty answer has both of these,
  // provided `size` is at least 2.
  return !answer.empty() && answer[0] == std::byte{first} && answer[1] == std::byte{second};
}

bool logIn(FdPack& socket, const Proxy& proxy) {
  wire::Writer request = message({kLoginVersion});
  for (const std::string& text : {proxy.user, proxy.password}) {
    // The length travels in one byte: "bob" goes out as 3 and its three letters, while a length of
    // 256 would not fit.
    if (text.size() > UINT8_MAX) return false;
    request.put(static_cast<uint8_t>(text.size())).append(wire::bytesOfText(text));
  }
  return ask(socket, request, kLoginVersion, kSuccess);
}

bool skipBoundAddress(FdPack& socket) {
  const auto nextByte = [&] { return wire::read<uint8_t>(socket.receiveExactly(1)); };
  std::optional<size_t> size;
  switch (nextByte().value_or(0)) {
    case kIPv4: size = sizeof(in_addr); break;
    case kIPv6: size = sizeof(in6_addr); break;
    case kHostName: size = nextByte(); break;
    default: break;
  }
  // Two bytes of port follow the address, so IPv4 reads 4 + 2 = 6. An unread or unknown type
  // leaves `size` empty and fails.
  return size && !socket.receiveExactly(*size + sizeof(in_port_t)).empty();
}

bool socks5(FdPack& socket, const Proxy& proxy, Endpoint target) {
  const uint8_t method = proxy.user.empty() ? kNoLogin : kPasswordLogin;
  wire::Writer greeting = message({kSocks5, 1, method});
  if (!ask(socket, greeting, kSocks5, method)) return false;
  if (method == kPasswordLogin && !logIn(socket, proxy)) return false;

  wire::Writer request = message({kSocks5, kConnect, 0, kIPv4});
  request.put(target.address).put<uint16_t>(htons(target.port));
  // Reads 3 bytes and leaves the fourth, the address type, to skipBoundAddress.
  return ask(socket, request, kSocks5, kSuccess, 3) && skipBoundAddress(socket);
}

bool socks4(FdPack& socket, Endpoint target) {
  wire::Writer request = message({kSocks4, kConnect});
  request.put<uint16_t>(htons(target.port)).put(target.address).put('\0');
  return ask(socket, request, 0, kSocks4Granted, 8);
}

}  // namespace

bool socksHandshake(FdPack& socket, const Proxy& proxy, Endpoint target) {
  return proxy.socks5 ? socks5(socket, proxy, target) : socks4(socket, target);
}

}  // namespace landlord
