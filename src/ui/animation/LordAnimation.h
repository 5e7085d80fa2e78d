// A loading picture: the landlord, with animated dots beside him.
#pragma once

#include "engine/scene/Node.h"

namespace landlord {

class LordAnimation : public Node {
 public:
  static Ref<LordAnimation> create();
  LordAnimation();
};

}  // namespace landlord
