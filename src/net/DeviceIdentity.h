// What the hall knows a device by. All of it is secret, because the device account's password follows from
// it: never log any of it.
#pragma once

#include <string>

namespace landlord {

struct DeviceIdentity {
  /// From the host's MAC address and subscriber id. No field is ever empty.
  static DeviceIdentity get();

  std::string account;
  std::string password;
  std::string identity;  ///< the subscriber id and the MAC digest, 30 characters
  std::string mac;       ///< the MAC digest, 30 characters
};

}  // namespace landlord
