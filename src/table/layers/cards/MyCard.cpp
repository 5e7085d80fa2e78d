/*
 * Turns a card's value and colour into a frame name, builds the sprite for it, and moves that
 * sprite between its lowered and raised places. The resting position set by `setOriginPos` is what
 * raising and lowering measure from. For a card that flies in, `setMoveOrgPos` records both ends
 * of the movement and `play` then runs it together with the pulse.
 */
#include "table/layers/cards/MyCard.h"

#include "core/CommonFunction.h"
#include "engine/Log.h"
#include "engine/scene/Action.h"
#include "table/controller/CGameView.h"

namespace landlord {
namespace {

// Indexed by colour less `CARDTYPE_DIAMOND`, so the order must follow the colour constants.
constexpr const char* kColorNames[] = {"fangkuai", "meihua", "hongtao", "heitao"};
constexpr float kRaiseOfHeight = 0.14f;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.2f;

}  // namespace

std::string MyCard::GetCardImageByIndex(const SSlandlordCard& card) {
  if (!card.IsValid()) return {};
  // Jokers are settled before the colour is looked at, so theirs does not matter.
  if (card.cbValue == kSmallJoker) return "xiaowang.png";
  if (card.cbValue == kBigJoker) return "dawang.png";

  int color = card.cbColor;
  if (card.IsWild()) {
    Log::debug("MyCard::GetCardImageByIndex 是癞子");
    color = CGameView::getGameView()->getLaizi().cbColor;
  }
  if (color == CARDTYPE_GUID) Log::error("致命的错误，MyCard::GetCardImageByIndex CARDTYPE_GUID");
  // Also keeps the index into the names within the array.
  if (color < CARDTYPE_DIAMOND || color > CARDTYPE_SPADE) return {};
  return fmt::format("{}{}.png", kColorNames[color - CARDTYPE_DIAMOND],
                     CommonFunction::changeCardIndex(card));
}

std::string MyCard::GetSmallCardImageByIndex(const SSlandlordCard& card) {
  const std::string large = GetCardImageByIndex(card);
  // An empty name stays empty, since the prefix alone would name no frame.
  std::string name = large.empty() ? large : "small" + large;
  Log::debug("GetSmallCardImageByIndex 图片名是: {} ", name);
  return name;
}

// Three colours can rule out at most three of the four, so the search ends on a natural colour. If
// the lowest two are taken, the result is `CARDTYPE_DIAMOND` + 2.
uint8_t MyCard::getLeftTypeBy3Type(uint8_t first, uint8_t second, uint8_t third) {
  uint8_t color = CARDTYPE_DIAMOND;
  while (color == first || color == second || color == third) ++color;
  return color;
}

Ref<MyCard> MyCard::MyCardWithFrameName(std::string_view frameName, bool wild, bool small) {
  return make<MyCard>(frameName, wild, small);
}

Ref<MyCard> MyCard::MyCardWithFrameName(const SSlandlordCard& card, bool small) {
  const CGameView* view = CGameView::getGameView();
  const bool wild = card.IsValid() && card.IsWild();
  const SSlandlordCard face = wild ? view->getLaizi() : card;
  const std::string frameName = small ? GetSmallCardImageByIndex(face) : GetCardImageByIndex(face);
  auto sprite = MyCardWithFrameName(frameName, wild && !view->isBidOrRob(), small);
  // The card's own value and colour are kept, not those of the face shown, so `card()` gives back
  // what is really in the hand.
  sprite->cardValue = card.cbValue;
  sprite->cardColor = card.cbColor;
  return sprite;
}

MyCard::MyCard(std::string_view frameName, bool wild, bool small) : Sprite(frameName) {
  if (!wild || small || frameName.empty()) return;
  laiziSprite = addChild(Sprite::create("card_laizi.png"));
  laiziSprite->setAnchor(kAnchorBottomLeft);
}

void MyCard::setDisplayFrameName(std::string_view frameName) {
  setFrame(frameName);
  setVisible(true);
}

void MyCard::changeCardFrame(const SSlandlordCard& card) {
  setDisplayFrameName(GetSmallCardImageByIndex(card));
}

void MyCard::setTint(Color tint) {
  setColor(tint);
  if (laiziSprite) laiziSprite->setColor(tint);
}

void MyCard::setOriginPos(Point position) {
  setPosition(position);
  originPos = position;
}

void MyCard::onTouched() {
  isRaised() ? onTouchIn() : onTouchOut();
}

void MyCard::onTouchOut() {
  // Raising a raised card does not lift it further. A card 200 high goes up by 28 once.
  if (position().y <= originPos.y)
    setPosition(position().x, originPos.y + kRaiseOfHeight * contentSize().height);
  else
    Log::debug("弹起牌 ,牌的Y = {} , 牌的原始Y = {} ", position().y, originPos.y);
  touchState = kRaised;
}

void MyCard::onTouchIn() {
  setPosition(position().x, originPos.y);
  touchState = kLowered;
}

void MyCard::setMoveOrgPos(Point offset) {
  // Both ends are taken before the card is shifted, so the resting place must already be set.
  moveFromPos = position() + offset;
  moveToPos = position();
  setPosition(moveFromPos);
}

void MyCard::play() {
  // Read before the pulse overwrites it: a card drawn at 0.8 jumps to 1.3 and shrinks back to 0.8.
  const float scale = scaleX();
  setScale(kPulseScale);
  runAction(act::scaleTo(kPulseSeconds, scale));
  if (moveFromPos.x == 0 || moveFromPos.y == 0) return;
  setPosition(moveFromPos);
  runAction(act::moveTo(kPulseSeconds, moveToPos));
}

Size getCardSize(bool small) {
  return Sprite(small ? "smallheitao1.png" : "heitao1.png").contentSize();
}

}  // namespace landlord
