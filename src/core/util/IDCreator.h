// Running ids: 1, 2, 3 and so on.
#pragma once

#include <cstdint>

namespace landlord {

class IDCreator {
 public:
  int32_t getID() { return ++_last; }

 private:
  int32_t _last = 0;
};

}  // namespace landlord
