// The operator's values, fixed when the library is built (cmake/BuildSettings.cmake), and the one that a
// host may change while it runs: where the hall is.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace landlord {

struct BuildSettings {
  static constexpr uint16_t kDefaultHallPort = 8000;

  static const BuildSettings& get();

  /// Sends every later hall connection to `host`, whatever the channel: it replaces the host name, the
  /// built-in addresses, the fixed address and the test hall. Game loop only, or before it starts.
  static void overrideHall(const std::string& host, uint16_t port = kDefaultHallPort);

  std::string version;
  std::string analyticsKey;
  std::string logEndpoint;

  std::string hallHost;
  std::array<std::string, 8> hallAddresses;  ///< The fall-backs when `hallHost` does not resolve.
  std::string fixedHallAddress;              ///< Channel 7041's.
  std::string testHallAddress;               ///< A debug host's.
  uint16_t hallPort = kDefaultHallPort;
  std::array<std::string, 2> proxyAddresses;  ///< Channel 7020's SOCKS5 proxies 1 and 2.

  std::string clientTag;  ///< Eleven ASCII characters by which the servers know the client.
  std::string serviceTelephone;
  std::array<std::string, 4> paymentIds;  ///< In the order of the payment call's arguments.
};

}  // namespace landlord
