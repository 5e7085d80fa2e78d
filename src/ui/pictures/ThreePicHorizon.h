// A bar of any width from three pieces. The node stays at its parent's origin.
#pragma once

#include "engine/scene/Sprite.h"

namespace landlord {

class ThreePicHorizon : public Node {
 public:
  static Ref<ThreePicHorizon> create(std::string_view left, std::string_view middle, std::string_view right,
                                     float width, Point centre);
  ThreePicHorizon(std::string_view left, std::string_view middle, std::string_view right, float width,
                  Point centre);

  /// A bar narrower than its two ends squeezes them.
  void reset(Point centre, float width);
  void setPos(Point centre);

 private:
  Sprite* _left;
  Sprite* _middle;
  Sprite* _right;
};

}  // namespace landlord
