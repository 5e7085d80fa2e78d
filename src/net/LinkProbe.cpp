#include "net/LinkProbe.h"

#include <mutex>

namespace landlord {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<const LinkProbe*> probes;
};

/// Never destroyed: open links withdraw while the process ends.
Registry& registry() {
  static auto* instance = new Registry;
  return *instance;
}

}  // namespace

LinkProbe::LinkProbe() {
  const std::lock_guard lock(registry().mutex);
  registry().probes.push_back(this);
}

LinkProbe::~LinkProbe() {
  const std::lock_guard lock(registry().mutex);
  std::erase(registry().probes, this);
}

LinkProbe::Snapshot LinkProbe::snapshot() {
  Snapshot result{.resolving = lookUps > 0};
  const std::lock_guard lock(registry().mutex);
  for (const LinkProbe* probe : registry().probes)
    result.links.push_back({probe->phase, probe->localPort, probe->bytesQueued, probe->bytesDelivered});
  return result;
}

}  // namespace landlord
