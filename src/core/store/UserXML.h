// The accounts remembered on this device, in the stored settings. Passwords are stored encrypted.
#pragma once

#include <string>
#include <vector>

#include "core/NetUser.h"

namespace landlord {

struct UserXMLInfo {
  std::string nickname;
  std::string dbid;  ///< In decimal.
  std::string password;
  std::string city;
};

class UserXML {
 public:
  static constexpr int kMaxAccounts = 6;
  /// The stored bool that the connection manager sets once any login has finished on this device.
  static constexpr char kLogonedKey[] = "user_logoned";

  static UserXML* getUserXML();

  /// Fills `account` with the account used last or, on a first start, with a random head and the device's
  /// model as nickname.
  void load();

  /// Remembers the own player's account as the one used last. A seventh replaces a random one.
  void save();

  /// The city remembered for that account; empty for one that is not remembered.
  std::string cityOf(int32_t dbid) const;

  int getCount() const;
  /// In the order of their slots.
  std::vector<UserXMLInfo> getUserList() const;
  /// Forgets an account and moves the later ones down. A slot that is not in use is ignored.
  void deleteAtIndex(int slot);

  NetUser account;

 private:
  void setCount(int count);
};

}  // namespace landlord
