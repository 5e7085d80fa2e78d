// The chick of the wait overlay, in the middle of the window when the node is at the origin.
#pragma once

#include "engine/scene/Node.h"

namespace landlord {

class XiaojiAnimation : public Node {
 public:
  static Ref<XiaojiAnimation> create();
  XiaojiAnimation();
};

}  // namespace landlord
