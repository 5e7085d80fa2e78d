// A node whose container hands it touches; the engine never does.
#pragma once

#include "engine/Input.h"
#include "engine/scene/Node.h"

namespace landlord {

class TouchNode : public Node {
 public:
  virtual bool ccTouchBegan(const Touch& /*touch*/) { return true; }
  virtual void ccTouchMoved(const Touch& /*touch*/) {}
  virtual void ccTouchEnded(const Touch& /*touch*/) {}
  virtual void ccTouchCancelled(const Touch& /*touch*/) {}
};

}  // namespace landlord
