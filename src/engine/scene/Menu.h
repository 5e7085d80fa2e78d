// Buttons, and the layer that gives them touches.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

namespace landlord {

/// A touchable area of its content size, anchored at its centre, with up to three looks.
class MenuItem : public Node {
 public:
  /// From nodes. Without a pressed or a disabled look the normal one stays.
  static Ref<MenuItem> create(Ref<Node> normal, Ref<Node> pressed, Callback callback);
  explicit MenuItem(Callback callback = {});

  /// The looks lie at the item's origin, behind its other children; the normal one gives its size.
  void setImages(Ref<Node> normal, Ref<Node> pressed = nullptr, Ref<Node> disabled = nullptr);
  /// The same from frame names; an empty name gives no such look.
  void setFrames(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
  Node* normalImage() const { return _normal; }
  Node* selectedImage() const { return _pressed; }

  void setCallback(Callback callback) { _callback = std::move(callback); }
  void setEnabled(bool enabled);
  bool isEnabled() const { return _enabled; }
  /// False greys the looks; it does not disable the item.
  void setBright(bool bright);

  /// Pressed and released.
  virtual void selected();
  virtual void unselected();
  bool isSelected() const { return _selected; }
  /// Runs the callback, when enabled. The callback may remove the item.
  virtual void activate();

 private:
  void showLook();

  Callback _callback;
  Node* _normal = nullptr;
  Node* _pressed = nullptr;
  Node* _disabled = nullptr;
  bool _enabled = true;
  bool _selected = false;
  bool _bright = true;
};

/// Lies at the origin and swallows, at `kMenuTouchPriority`, the touches that begin on one of its items.
/// It refuses while it or an ancestor is hidden, skips hidden and disabled items and fires on release
/// inside. An owner may also feed it touches by calling the four handlers.
class Menu : public Layer {
 public:
  static Ref<Menu> create();
  explicit Menu(int priority = kMenuTouchPriority);

  void setEnabled(bool enabled) { _enabled = enabled; }
  bool isEnabled() const { return _enabled; }
  void setTouchPriority(int priority);

  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  void ccTouchEnded(const Touch& touch) override;
  void ccTouchCancelled(const Touch& touch) override;

 protected:
  /// The first visible, enabled child under the touch.
  virtual MenuItem* itemForTouch(const Touch& touch);
  void connectInput() override;

 private:
  /// Presses `item` (or none) and releases the one before.
  void select(MenuItem* item);

  int _priority;
  bool _enabled = true;
  bool _tracking = false;
  std::weak_ptr<Node> _selected;
};

}  // namespace landlord
