// A loading strip with four dots that light up in turn, and a bouncing chick.
#pragma once

#include <array>

#include "engine/scene/Sprite.h"

namespace landlord {

class LoadItem : public Node {
 public:
  static Ref<LoadItem> create();
  LoadItem();

  void setIsDisplayLoadTxt(bool shown) { _text->setVisible(shown); }
  void update(float seconds) override;

 private:
  Sprite* _text;
  std::array<Sprite*, 4> _dots{};
  size_t _litDot = 0;
  float _sinceStep = 0;
};

}  // namespace landlord
