// The link cipher: a byte substitution with a running counter, then a 32-bit XOR whose key rolls after every
// word. The key travels inside the first frame, so this hides the traffic from a glance and from no more.
#pragma once

#include <array>

#include "wire/Bytes.h"

namespace landlord::wire {

/// The cipher of one link, both directions. Frames must be deciphered in the order in which they were
/// enciphered. Not locked: an owner with two threads guards it.
struct tagEncrypt {
  std::array<uint8_t, 256> SendMap{};
  std::array<uint8_t, 256> RecvMap{};
  uint32_t SendXorKey = 0;
  uint32_t RecvXorKey = 0;
  uint8_t SendCount = 0;
  uint8_t RecvCount = 0;
};

/// Loads the tables and the initial key, and sets both counters to 0. At every connect.
void CEncrypt_init(tagEncrypt& state);

uint8_t CEncrypt_MapSendByte(tagEncrypt& state, uint8_t plain);
uint8_t CEncrypt_MapRecvByte(tagEncrypt& state, uint8_t enciphered);
/// The roll step of a 16-bit half of a key.
uint16_t CEncrypt_SeedRandMap(uint16_t half);

/// Makes a fresh key from `random` and puts it into both keys.
void CEncrypt_createSendXorKey(tagEncrypt& state, uint32_t random);

/// Sets the checksum of a built frame and enciphers it in place. A `first` frame makes a fresh key from
/// `random` and grows by its four bytes. False, with nothing changed, for a malformed frame or a first frame
/// too short or too long to carry the key.
[[nodiscard]] bool CEncrypt_EncryptData(tagEncrypt& state, Bytes& frame, bool first, uint32_t random = 0);

/// Deciphers a cut frame in place; a `first` frame gives up its key first. False for a malformed frame, a
/// first frame too short to carry a key, or a wrong checksum: close the link.
[[nodiscard]] bool CEncrypt_DecryptData(tagEncrypt& state, Bytes& frame, bool first);

/// Takes the key out of a first frame and makes it both keys. False when the frame is too short to hold one.
[[nodiscard]] bool CEncrypt_ExtractXorKey(tagEncrypt& state, Bytes& frame);

/// Undoes the word XOR and the substitution. False for a malformed frame or a wrong checksum.
[[nodiscard]] bool CEncrypt_Decrypt(tagEncrypt& state, Bytes& frame);

/// One end of a link that keeps its own first-frame mark; the stand-in servers and the tests use it.
class CEncrypt {
 public:
  /// `random` makes the key if this end sends first. A server, which never does, needs none.
  explicit CEncrypt(uint32_t random = 0) : _random(random) { CEncrypt_init(_state); }

  [[nodiscard]] bool EncryptData(Bytes& frame) {
    return pass(CEncrypt_EncryptData(_state, frame, _first, _random));
  }
  [[nodiscard]] bool DecryptData(Bytes& frame) { return pass(CEncrypt_DecryptData(_state, frame, _first)); }

 private:
  bool pass(bool done) {
    if (done) _first = false;
    return done;
  }

  tagEncrypt _state;
  uint32_t _random;
  bool _first = true;
};

}  // namespace landlord::wire
