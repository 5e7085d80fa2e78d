/*
 * Puts a text over a bubble picture chosen by seat, and shows both for a while on request. `show`
 * makes the node visible before it starts the timed hide, which covers bubble and text alike.
 */
#include "ui/text/UserInfoItem.h"

#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/Style.h"

namespace landlord {
namespace {

constexpr float kFontSize = 20;
constexpr float kTextWidth = 0.9f;  ///< Of the bubble's.
constexpr float kShownSeconds = 4;

}  // namespace

Ref<UserInfoItem> UserInfoItem::create(int seat) {
  return make<UserInfoItem>(seat);
}

UserInfoItem::UserInfoItem(int seat) {
  const bool mirrored = seat == kMirroredSeat;
  const Size bubble = addChild(Sprite::create(mirrored ? "chat_y.png" : "chat_z.png"))->contentSize();
  // The label gets a fixed box, so the text stays left-aligned inside the bubble: one 200 wide
  // leaves 180.
  _label = addChild(Label::create("", kTextFont, kFontSize, {kTextWidth * bubble.width, bubble.height},
                                  Align::Left, VAlign::Centre),
                    1);
  setVisible(false);
}

void UserInfoItem::show(std::string_view text) {
  setVisible(true);
  _label->setString(text);
  runAction(act::sequence({act::delay(kShownSeconds), act::hide()}));
}

}  // namespace landlord
