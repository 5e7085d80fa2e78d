// A tree of widgets read from a packaged JSON file, which gives its buttons and fields their touches at
// priority 0. The widgets are ordinary nodes:
//
//   {"sheets": ["Image/shop/shop.plist"],
//    "children": [
//      {"type": "image", "file": "Image/background/bg_03.png", "fill": true},
//      {"type": "button", "name": "returnButton", "at": [80, 50], "normal": "a.png", "pressed": "b.png",
//       "children": [{"type": "label", "at": [40, 0], "text": "返回", "size": 28, "color": "#ffe9a3"}]}]}
//
//   type     node       keys
//   panel    Node       none; has no size, so it only groups or marks a place
//   image    Sprite     "frame" or "file"; "box": [w, h] stretches it, "fill": true covers the window
//   label    Label      "text", "size", "font", "color"; "box": [w, h] with "align": left, centre or right
//   digits   BitmapLabel  "text", "font" (a .fnt file)
//   button   MenuItem   "normal", "pressed", "disabled" (frames); "box": [w, h] sizes one without a picture
//   field    TextField  "placeholder", "size", "font", "color", "box": [w, h]; a tap in the box attaches it
//
// Every widget may have "name", "at", "anchor": [x, y], "scale", "depth", "tag", "visible", "children".
// "at" is in design points with y down: at the top level from the canvas's top-left corner, x stretched
// to the window's width; below that it is the offset from the parent's own "at".
#pragma once

#include <map>
#include <string>

#include "engine/scene/Menu.h"

namespace landlord {

class Layout : public Menu {
 public:
  /// A file that is absent or malformed is noted as missing and gives a layout without widgets.
  static Ref<Layout> create(const std::string& file);
  explicit Layout(const std::string& file);

  /// The widget of that name and kind. One that is not there is noted as missing and a blank stands in,
  /// so the result is always usable.
  template <class T = Node>
  T& widget(const std::string& name) {
    if (auto* found = dynamic_cast<T*>(find(name))) return *found;
    if constexpr (std::is_default_constructible_v<T>) {
      return static_cast<T&>(standIn(name, make<T>()));
    } else {
      return static_cast<T&>(standIn(name, make<T>("", "", 1.0f)));
    }
  }
  /// The widget of that name, if there is one.
  Node* find(const std::string& name) const;

  bool ccTouchBegan(const Touch& touch) override;

 protected:
  MenuItem* itemForTouch(const Touch& touch) override;

 private:
  friend class LayoutReader;
  Node& standIn(const std::string& name, Ref<Node> blank);

  std::string _file;
  std::map<std::string, Ref<Node>> _named;
};

}  // namespace landlord
