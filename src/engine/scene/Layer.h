// Nodes that take keys and touches. A layer has the window's size and is placed by its origin.
#pragma once

#include "engine/Input.h"
#include "engine/scene/Node.h"

namespace landlord {

class Layer : public Node {
 public:
  static Ref<Layer> create();
  Layer();
  ~Layer() override;

  /// A running key-enabled layer gets every key, hidden or not, in the order of enabling. Enabled
  /// during a key's dispatch, it does not get that key.
  void setKeysEnabled(bool enabled);
  /// Calls the handler below that fits the key.
  virtual void onKey(Key key);
  virtual void keyBackClicked() {}
  virtual void keyMenuClicked() {}
  virtual void keyEnterClicked() {}
  virtual void keyArrowClicked(Key /*arrow*/) {}

  /// Offers touches to this layer while it runs, hidden or not: lower priority first, the newest first
  /// among equals. A swallowed touch goes to nobody else. Registering twice changes nothing; exit drops it.
  void registerTouches(int priority, bool swallows);
  void unregisterTouches();
  /// True claims the touch: the other three handlers are then called for it.
  virtual bool ccTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void ccTouchMoved(const Touch& /*touch*/) {}
  virtual void ccTouchEnded(const Touch& /*touch*/) {}
  virtual void ccTouchCancelled(const Touch& /*touch*/) {}
  /// Whether this layer is still offered a touch that one of its descendants swallowed.
  virtual bool watchesDescendants() const { return false; }

 protected:
  /// Keeps the key being dispatched from the layers after this one.
  static void consumeKey() { Input::consumeKey(); }

  void connectInput() override;
  void disconnectInput() override;

 private:
  bool _keysEnabled = false;
};

/// A layer filled with one colour. Its opacity does not reach its children.
class LayerColor : public Layer {
 public:
  static Ref<LayerColor> create(Color color, uint8_t opacity);
  static Ref<LayerColor> create(Color color, uint8_t opacity, Size size);
  LayerColor(Color color, uint8_t opacity);

 protected:
  void draw(Renderer& renderer, const Transform& toWorld, float alpha) const override;
};

}  // namespace landlord
