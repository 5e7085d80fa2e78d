/*
 * A node the size of the window that signs up with Input for keys and touches, and a variant that
 * fills itself with one colour. Whether keys are wanted is remembered across a disconnect, so
 * `connectInput` can restore them; touches are not, and have to be registered again.
 */
#include "engine/scene/Layer.h"

#include "engine/Director.h"
#include "engine/render/Renderer.h"

namespace landlord {

Ref<Layer> Layer::create() {
  return make<Layer>();
}

Layer::Layer() {
  _placedByOrigin = true;
  setAnchor(kAnchorCentre);
  setContentSize(winSize());
}

Layer::~Layer() {
  // Input was given a reference to this layer, so it must let go before the layer is gone. The
  // call is qualified because overrides no longer apply in a destructor.
  Layer::disconnectInput();
}

void Layer::setKeysEnabled(bool enabled) {
  _keysEnabled = enabled;
  if (enabled) {
    Input::addKeyLayer(*this);
  } else {
    Input::removeKeyLayer(*this);
  }
}

void Layer::onKey(Key key) {
  switch (key) {
    case Key::Back: return keyBackClicked();
    case Key::Menu: return keyMenuClicked();
    case Key::Enter: return keyEnterClicked();
    // Whatever is not one of the three keys above is passed on as an arrow.
    default: return keyArrowClicked(key);
  }
}

void Layer::registerTouches(int priority, bool swallows) {
  Input::addTouchLayer(*this, priority, swallows);
}

void Layer::unregisterTouches() {
  Input::removeTouchLayer(*this);
}

void Layer::connectInput() {
  if (_keysEnabled) Input::addKeyLayer(*this);
}

void Layer::disconnectInput() {
  Input::removeKeyLayer(*this);
  Input::removeTouchLayer(*this);
}

Ref<LayerColor> LayerColor::create(Color color, uint8_t opacity) {
  return make<LayerColor>(color, opacity);
}

Ref<LayerColor> LayerColor::create(Color color, uint8_t opacity, Size size) {
  auto layer = create(color, opacity);
  layer->setContentSize(size);
  return layer;
}

LayerColor::LayerColor(Color color, uint8_t opacity) {
  _fadesChildren = false;
  setColor(color);
  setOpacity(opacity);
}

void LayerColor::draw(Renderer& renderer, const Transform& toWorld, float alpha) const {
  renderer.fill(toWorld, {0, 0, contentSize().width, contentSize().height}, {color(), alpha});
}

}  // namespace landlord
