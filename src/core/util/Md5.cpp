/*
 * Hashes a text in one call and spells out the digest.
 */
#include "core/util/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

#include "engine/Log.h"

namespace landlord {

std::string md5Hex(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    Log::error("md5Hex the system's crypto library offers no MD5");
    return {};
  }
  // Two digits a byte, zero-padded: a byte of 10 gives "0a", not "a".
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace landlord
