/*
 * Keeps one borrowed pointer; while it is null, callers get a host that answers nothing.
 */
#include "core/host/Host.h"

namespace landlord {
namespace {
Host* installed = nullptr;
}

Host& Host::get() {
  static Host none;
  return installed ? *installed : none;
}

void Host::install(Host* host) {
  installed = host;
}

}  // namespace landlord
