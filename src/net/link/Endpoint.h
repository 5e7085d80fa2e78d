// Where a link goes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace landlord {

struct Endpoint {
  uint32_t address = 0;  ///< IPv4; its bytes in memory order are the dotted address
  uint16_t port = 0;
};

struct Proxy {
  Endpoint endpoint;
  bool socks5 = true;  ///< else SOCKS4, which has no login
  std::string user;    ///< empty: no authentication
  std::string password;
};

/// None unless `text` is a dotted IPv4 address.
std::optional<uint32_t> parseAddress(const std::string& text);
std::string dottedAddress(uint32_t address);

}  // namespace landlord
