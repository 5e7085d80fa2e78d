// A panel of any size from nine pieces. The node stays at its parent's origin; the pieces lie around a
// centre.
#pragma once

#include <array>

#include "engine/scene/Sprite.h"

namespace landlord {

class NinePic : public Node {
 public:
  /// From the frames `name` + "0.png" to "8.png", row by row from the top left. It is never smaller than
  /// its corners.
  static Ref<NinePic> create(const std::string& name, float width, float height, Point centre);
  NinePic(const std::string& name, float width, float height, Point centre);

  void setPos(Point centre);

 private:
  std::array<Sprite*, 9> _pieces{};
  Size _panel;
};

}  // namespace landlord
