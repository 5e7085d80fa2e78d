#include "core/store/SecretBox.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace landlord::SecretBox {
namespace {

// A stored value is the prefix, then in hexadecimal the nonce, the tag and the enciphered secret.
constexpr std::string_view kPrefix = "aes256gcm:";
constexpr int kNonceSize = 12, kTagSize = 16, kHeadSize = kNonceSize + kTagSize;

using Key = std::array<unsigned char, 32>;
using Box = std::vector<unsigned char>;

std::optional<Key> randomKey() {
  Key key{};
  if (RAND_bytes(key.data(), key.size()) != 1) return {};
  return key;
}

/// The file appears whole or not at all, and is never readable by others.
bool writeKey(const std::string& file, const Key& key) {
  std::string draft = file + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return false;
  const bool written = write(descriptor, key.data(), key.size()) == std::ssize(key) && fsync(descriptor) == 0;
  close(descriptor);
  if (written && rename(draft.c_str(), file.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

/// Keeps a damaged key file under a name of its own, as the settings keep a damaged settings file.
bool setAside(const std::string& file) {
  std::error_code error;
  std::string aside;
  int number = 0;
  do {
    aside = fmt::format("{}.damaged-{}", file, ++number);
  } while (std::filesystem::exists(aside, error));
  std::filesystem::rename(file, aside, error);
  if (!error) Log::warning("SecretBox {} was damaged and is now {}", file, aside);
  return !error;
}

/// Says once in a run why no password can be remembered.
std::optional<Key> noKey(const std::string& why) {
  static bool isSaid = false;
  if (!std::exchange(isSaid, true)) Log::error("SecretBox {}: passwords are not remembered in this run", why);
  return {};
}

/// A key file that is there but cannot be read is never replaced: the passwords sealed with it would be
/// lost for good, when the trouble may pass (a read error, a folder restored with another owner).
std::optional<Key> installationKey() {
  if (Settings::folder().empty()) {
    // Settings that live in memory only need no key that outlasts them.
    static const std::optional<Key> key = randomKey();
    return key;
  }
  const std::string file = Settings::folder() + "/account.key";
  std::error_code error;
  // A link whose key is not there (a disk that is not mounted) is a key that cannot be read, not a missing
  // one: a new key in its place would lose every password that the linked one sealed.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)) &&
      !std::filesystem::exists(file, error))
    return noKey(fmt::format("cannot read {}: it links to {}, which is not there", file,
                             std::filesystem::read_symlink(file, error).string()));
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (status.type() == std::filesystem::file_type::regular) {
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return noKey(fmt::format("cannot read {}", file));
    if (size == sizeof(Key)) {
      Key key{};
      if (std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(key.data()), key.size()))
        return key;
      return noKey(fmt::format("cannot read {}", file));
    }
    if (!setAside(file)) return noKey(fmt::format("cannot set the damaged {} aside", file));
  } else if (status.type() != std::filesystem::file_type::not_found) {
    return noKey(fmt::format("cannot read {}", file));
  }
  if (const std::optional<Key> key = randomKey(); key && writeKey(file, *key)) return key;
  return noKey(fmt::format("cannot write {}", file));
}

enum Direction { kDecrypt, kEncrypt };

/// Turns what follows the box's head in place, and writes or checks its tag.
bool transform(Box& box, Direction direction) {
  const std::optional<Key> key = installationKey();
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  unsigned char* tag = box.data() + kNonceSize;
  unsigned char* text = box.data() + kHeadSize;
  int length = static_cast<int>(box.size()) - kHeadSize;
  return key && cipher &&
         EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key->data(), box.data(), direction) == 1 &&
         EVP_CipherUpdate(cipher, text, &length, text, length) == 1 &&
         (direction == kEncrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1) &&
         EVP_CipherFinal_ex(cipher, text + length, &length) == 1 &&
         (direction == kDecrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

}  // namespace

std::string seal(std::string_view secret) {
  Box box(kHeadSize + secret.size());
  std::ranges::copy(secret, box.begin() + kHeadSize);
  if (RAND_bytes(box.data(), kNonceSize) != 1 || !transform(box, kEncrypt)) return {};
  return fmt::format("{}{:02x}", kPrefix, fmt::join(box, ""));
}

bool isSealed(std::string_view stored) {
  return stored.starts_with(kPrefix);
}

std::string open(std::string_view stored) {
  if (!stored.starts_with(kPrefix)) return std::string(stored);
  const std::string hex(stored.substr(kPrefix.size()));
  Box box(hex.size() / 2);
  size_t size = 0;
  const bool isWhole =
      box.size() >= kHeadSize && OPENSSL_hexstr2buf_ex(box.data(), box.size(), &size, hex.c_str(), '\0') == 1;
  if (isWhole && transform(box, kDecrypt)) return {box.begin() + kHeadSize, box.end()};
  Log::warning("SecretBox a remembered password cannot be read");
  return {};
}

}  // namespace landlord::SecretBox
