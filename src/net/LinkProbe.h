// A look at the links from outside. With a server's own counters it tells exactly when nothing is in flight,
// so that a virtual clock need never run ahead of the network. Safe on any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace landlord {

/// One for each link; it is listed as long as it lives. Byte counts are of the wire, cipher key included.
class LinkProbe {
 public:
  /// A phase is entered only after its record is in the link's message queue.
  enum class Phase : uint8_t {
    Idle,        ///< not dialled yet; only the game loop moves it on
    Connecting,  ///< in flight
    Open,
    Closed,  ///< for good, and nothing more will be delivered; also after a connect that failed. The plaza
             ///< link queues no record for it: no screen needs that link to stay.
  };

  struct Link {
    Phase phase = Phase::Idle;
    uint16_t localPort = 0;       ///< known from Connecting on; the server sees it as its peer's port
    uint64_t bytesQueued = 0;     ///< handed over for sending
    uint64_t bytesDelivered = 0;  ///< of whole frames that have reached the message queue
  };

  struct Snapshot {
    bool resolving = false;  ///< a worker is looking up the hall's name; the game loop then dials
    std::vector<Link> links;
  };

  static Snapshot snapshot();

  LinkProbe();
  ~LinkProbe();

  static inline std::atomic<int> lookUps = 0;
  std::atomic<Phase> phase = Phase::Idle;
  std::atomic<uint16_t> localPort = 0;
  std::atomic<uint64_t> bytesQueued = 0;
  std::atomic<uint64_t> bytesDelivered = 0;
};

}  // namespace landlord
