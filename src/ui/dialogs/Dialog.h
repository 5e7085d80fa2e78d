// What the framed and the full-screen dialog share: a dimmed window, a menu of buttons, a main label and
// a cancel callback. Dialogs start hidden. They take no keys: their screen asks `topModal` and answers.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/MenuLayer.h"
#include "ui/Style.h"

namespace landlord {

class Dialog : public MenuLayer<LayerColor> {
 public:
  static constexpr int kNoAutoHide = -1;
  static constexpr int kTagLabel = 100;
  static constexpr int kDepthContent = 1;

  /// Does nothing while visible. An empty text keeps the label's. An automatic hide is never withdrawn,
  /// so it can end a later showing.
  virtual void show(const std::string& text = {}, int seconds = kNoAutoHide,
                    int priority = kModalTouchPriority);
  /// Puts the keyboard away if it serves one of the dialog's fields. Runs no callback.
  virtual void hide();
  /// Hides, then runs the cancel callback, once for each setting. This is how Back closes a dialog.
  virtual void menuCancelCallback();
  void setCancelCallBack(Callback onCancel) { _onCancel = std::move(onCancel); }

  /// Buttons from frame names (an empty name gives no such look) or from ready nodes.
  MenuItem* addButton(std::string_view normal, std::string_view pressed, Callback callback, Point position,
                      int tag = kNoTag);
  MenuItem* addButton(std::string_view normal, std::string_view pressed, std::string_view disabled,
                      Callback callback, Point position, int tag = kNoTag);
  MenuItem* addButton(Ref<Node> normal, Ref<Node> pressed, Callback callback, Point position,
                      int tag = kNoTag);
  /// The button with the tag, if any: for `HandSprite::pointAt`, and for Enter to `activate`.
  MenuItem* button(int tag) const;

  Sprite* addImage(std::string_view frameName, Point position, int depth = 0, int tag = kNoTag);
  /// Replaces the main label, which `show` fills.
  virtual Label* addLabel(Size box, Point position, Align align, std::string_view font, float fontSize,
                          Color color);
  Label* addLabelEx(std::string_view text, Size box, Point position, Align align, std::string_view font,
                    float fontSize, Color color, int tag = kNoTag);
  /// The main label, if any.
  Label* label() const { return childByTag<Label>(kTagLabel); }

 protected:
  Dialog();

  /// Removes every child, gives up the touches and hides, without calling `hide`.
  void clearContent();
  /// The two ornaments beside a frame of this width.
  void addSideDecorations(float frameWidth);

 private:
  void withdraw();

  Callback _onCancel;
};

}  // namespace landlord
