/*
 * Draws a box with a tick as its child; the tick's visibility is itself the state, so no separate
 * flag can fall out of step.
 */
#include "ui/controls/SelectSprite.h"

namespace landlord {

Ref<SelectSprite> SelectSprite::selectWithFrameName(std::string_view box, std::string_view tick) {
  return make<SelectSprite>(box, tick);
}

SelectSprite::SelectSprite(std::string_view box, std::string_view tick)
    : Sprite(box), _tick(addChild(Sprite::create(tick), 1)) {
  _tick->setAnchor(kAnchorBottomLeft);
  setState(false);
}

void SelectSprite::setState(SelectState state) {
  if (state == SelectState::Unselected) setState(false);
  // Unselecting ends here and leaves the box's own visibility alone.
  if (state != SelectState::Selected) return;
  setState(true);
  setVisible(true);
}

}  // namespace landlord
