// What the user panel and its pages share: the board that they are laid out on, and a page's life.
#pragma once

#include <string_view>

#include "core/Canvas.h"
#include "engine/scene/Label.h"
#include "ui/MenuLayer.h"
#include "ui/Style.h"

namespace landlord {

class BoundedTextField;
class Sprite;

/// Where the panel and its pages lie: design points, from the window's top-left corner.
namespace Board {

inline constexpr int kFontSize = CommonFunction::GetValueByDev(13);
/// The pages and the props list hear a touch before the panel swallows it.
inline constexpr int kPageTouchPriority = kModalTouchPriority - 1;

/// A picture and its place.
struct Picture {
  std::string_view frame;
  Point place;
};

/// The window point of a place.
inline Point at(Point place) {
  return ptp(place);
}

void loadSheet();

// These add to a node that has the window's origin. Places count from the top left.
Sprite* addPicture(Node& parent, const Picture& picture, int depth);
/// One centred line, at first empty. A text that is wider than `width` is drawn smaller.
Label* addLine(Node& parent, Point place, float width, Color color, int depth, float fontSize = kFontSize);
MenuItem* addButton(Menu& menu, const Picture& normal, std::string_view pressed, Callback callback);

}  // namespace Board

class PanelPage : public MenuLayer<> {
 public:
  virtual void Show();
  /// Also puts the keyboard away.
  virtual void Close();

 protected:
  static constexpr int kDepthContent = 2, kDepthMenu = 3;
  static constexpr std::string_view kBoxFrame = "ui_bgedit.png";

  /// Closed, with an empty menu.
  PanelPage();

  /// The rule across the page. The paper narrows with a window narrower than the canvas, and so does the
  /// rule: at its own width it would run onto the paper's edges.
  void addSeparator(Point place);
  /// An input box that opens the keyboard for the field in it, narrowed by `widthScale`.
  BoundedTextField* addField(Point place, int maxCharacters, bool password, float widthScale = 1);
};

}  // namespace landlord
