/*
 * Holds the one installed listener, with a do-nothing stand-by so that callers need no null check.
 */
#include "core/CoreListener.h"

namespace landlord {
namespace {
CoreListener* installed = nullptr;
}

CoreListener& CoreListener::get() {
  static CoreListener none;
  return installed ? *installed : none;
}

void CoreListener::install(CoreListener* listener) {
  installed = listener;
}

}  // namespace landlord
