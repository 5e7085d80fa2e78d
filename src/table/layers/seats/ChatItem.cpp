/*
 * Shows one chat line at a seat for a short time. setString makes the item visible, starts the
 * timer that hides it and fills richText; whether the text holds an emoticon then decides between
 * a bubble stretched to fit and a bounce without one.
 */
#include "table/layers/seats/ChatItem.h"

#include <algorithm>

#include "core/Canvas.h"
#include "engine/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"
#include "table/layers/SeatPlaces.h"
#include "table/layers/chat/ChatPage.h"
#include "ui/text/SpriteWordAndImage.h"

namespace landlord {
namespace {

constexpr float kFontSize = CommonFunction::GetValueByDev(10);
constexpr float kTextShare = 0.9f;  ///< Of the bubble's width.
constexpr float kTextMargin = 18;
constexpr float kShowSeconds = 2;
constexpr float kEmoticonScale = 1.5f;
constexpr float kBounceHeight = 20;

/// How far the block's words and pictures reach from its left edge.
float usedWidth(const Node& block) {
  float width = 0;
  for (const auto& part : block.children()) width = std::max(width, part->boundingBox().right());
  return width;
}

}  // namespace

Ref<ChatItem> ChatItem::create(int seat) {
  return make<ChatItem>(seat);
}

ChatItem::ChatItem(int seat) : _facesLeft(seat == kRightSeat) {
  bubble = addChild(Sprite::create(_facesLeft ? "chat_y.png" : "chat_z.png"));
  const float textWidth = kTextShare * bubble->contentSize().width;
  richText = addChild(SpriteWordAndImage::Create("", "Verdana", kFontSize, textWidth, ColorType::White), 1);
  setVisible(false);
}

void ChatItem::setString(const std::string& text) {
  Log::debug("ChatItem::setString str = {}", text);
  SpriteFrameCache::loadSheet(kChatSheet);
  setVisible(true);
  runAction(act::sequence({act::delay(kShowSeconds), act::call([this] { ShowChatTimeOver(); })}));

  // An earlier emoticon may have left the block enlarged and still moving.
  richText->stopAllActions();
  richText->setScale(1);
  const bool hasEmoticon = richText->setString(text);
  bubble->setVisible(!hasEmoticon);
  // The bubble grows in height for long texts but never shrinks below its picture; the width is
  // fixed, as the text wraps at kTextShare of it.
  bubble->setScaleY(std::max(1.0f, (richText->height() + kTextMargin) / bubble->contentSize().height));
  if (hasEmoticon) bounce();
}

void ChatItem::bounce() {
  // The block hugs the side of the bubble's place that is next to the head.
  const float edge = bubble->contentSize().width / 2;
  // With a bubble 200 wide and 40 used, the right seat's block starts at 100 - 60 = 40 and ends at
  // the edge, 100; elsewhere it starts at -100.
  const float left = _facesLeft ? edge - usedWidth(*richText) * kEmoticonScale : -edge;
  richText->setScale(kEmoticonScale);
  richText->setPosition(left, richText->height() * kEmoticonScale / 2);
  // Up and down take half the showing each, so the block is back at its start when the time is up.
  richText->runAction(act::sequence({act::moveBy(kShowSeconds / 2, {0, kBounceHeight}),
                                     act::moveBy(kShowSeconds / 2, {0, -kBounceHeight})}));
}

}  // namespace landlord
