// The link cipher: a byte substitution with a running counter, then a 32-bit XOR whose key rolls after every
// word. The key travels inside the first frame, so this hides the traffic from a glance and from no more.
#pragma once

#include "wire/Bytes.h"

namespace landlord::wire {

/// One end of one link; client and server use the same class. Frames must be deciphered in the order in which
/// they were enciphered. The link's first frame, whichever way it goes, carries the key for both directions.
/// Not locked: an owner with two threads guards it.
class CEncrypt {
 public:
  /// `random` makes the key if this end sends first. A server, which never does, needs none.
  explicit CEncrypt(uint32_t random = 0);

  /// Sets the checksum of a built frame and enciphers it in place; a first frame grows by the four key bytes.
  /// False, with nothing changed, for a malformed frame or a first frame too short or too long to carry them.
  [[nodiscard]] bool EncryptData(Bytes& frame);

  /// Deciphers a cut frame in place. False for a malformed frame or a wrong checksum: close the link.
  [[nodiscard]] bool DecryptData(Bytes& frame);

 private:
  struct Direction {
    uint32_t key = 0;
    uint8_t count = 0;
  };

  Direction _send;
  Direction _receive;
  bool _firstFrame = true;
};

}  // namespace landlord::wire
