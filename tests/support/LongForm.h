// Tests that can go on for long run briefly, unless `./check --long` asks for their full size.
#pragma once

#include <cstdlib>

namespace landlord {

inline bool isLongForm() {
  return std::getenv("LANDLORD_LONG") != nullptr;
}

}  // namespace landlord
