#include "net/DeviceIdentity.h"

#include <fmt/core.h>

#include <random>

#include "core/host/HostCalls.h"
#include "core/util/Md5.h"

namespace landlord {
namespace {

constexpr size_t kAccountDigits = 10;
constexpr size_t kPasswordDigits = 8;
constexpr size_t kIdentityLength = 30;

/// Without a stand-in, all devices that hide their MAC address would share one account. The random one need
/// only last until the first login, after which the account is remembered.
std::string standInDigest(const std::string& subscriberId) {
  if (!subscriberId.empty()) return md5Hex("device of " + subscriberId);
  static const std::string random = [] {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  }();
  return random;
}

}  // namespace

DeviceIdentity DeviceIdentity::get() {
  const std::string subscriberId = CommonFunction::getIMSI();
  std::string digest = CommonFunction::getMAC();
  if (digest.empty()) digest = standInDigest(subscriberId);
  const std::string secret = subscriberId.empty() ? digest : md5Hex(subscriberId);
  return {.account = "手机用户-" + digest.substr(0, kAccountDigits),
          .password = secret.substr(secret.size() - kPasswordDigits),
          .identity = (subscriberId + digest).substr(0, kIdentityLength),
          .mac = digest.substr(0, kIdentityLength)};
}

}  // namespace landlord
