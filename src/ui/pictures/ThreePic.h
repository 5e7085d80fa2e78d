// An upright picture of any height from three pieces. The node stays at its parent's origin.
#pragma once

#include "engine/scene/Sprite.h"

namespace landlord {

class ThreePic : public Node {
 public:
  static constexpr float kOwnWidth = -1;

  /// It is never lower than its two ends. With a height of 0 the middle is not stretched.
  static Ref<ThreePic> create(std::string_view top, std::string_view middle, std::string_view bottom,
                              float height, Point centre, float width = kOwnWidth);
  ThreePic(std::string_view top, std::string_view middle, std::string_view bottom, float height, Point centre,
           float width);

  void setPos(Point centre);

 private:
  Sprite* _top;
  Sprite* _middle;
  Sprite* _bottom;
};

}  // namespace landlord
