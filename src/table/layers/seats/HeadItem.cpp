/*
 * Draws one seat's figure and keeps its marks, name, card count and bubbles in place around the
 * head. The constructor makes every part and setPos places them by seat; after that setByUser and
 * the setters mostly show, hide or refill parts. Places are fractions of the window that offset
 * converts to the head's scaled space. The name and the double mark depend on other parts, so
 * placeName and placeJiaBei work them out again when those change. A change of role plays smoke
 * first and then reloads the head's picture from the player's record.
 */
#include "table/layers/seats/HeadItem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Canvas.h"
#include "core/CommonFunction.h"
#include "core/GameSound.h"
#include "core/UserManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "table/layers/SeatPlaces.h"
#include "table/layers/seats/ChatItem.h"
#include "ui/Style.h"
#include "ui/animation/SpanTimeAnimation.h"
#include "ui/pictures/HeadAnimation.h"
#include "ui/pictures/NumberItem.h"
#include "ui/text/UserInfoItem.h"
#include "wire/GameRecords.h"

namespace landlord {
namespace {

// Offsets from the head's centre, in fractions of the window, y up.
struct SeatLayout {
  Point ready, lord, jiaBei, bubble, alarm, leftCard;
};
// Looked up by seat number, so the rows must keep the order of the seats. The last row is for the
// right seat, whose parts stand to the left of the head.
constexpr std::array<SeatLayout, kChairCount> kLayouts{{
    {{0, 0.2f}, {0.07f, 0.04f}, {0.08f, 0}, {0.2125f, 0.056f}, {0.09f, -0.02f}, {-0.042f, -0.205f}},
    {{0.1f, 0}, {0.07f, 0.08f}, {0.08f, 0.08f}, {0.2125f, -0.144f}, {0.09f, -0.02f}, {0.08f, -0.134f}},
    {{-0.13f, 0}, {-0.07f, 0.08f}, {-0.08f, 0.08f}, {-0.2125f, -0.144f}, {-0.09f, -0.02f}, {-0.08f, -0.134f}},
}};
// The bubbles are drawn centred on their place; nearer, they would cover their own seat's head and name. The
// own count stands under the name: beside the head it would lie on the first card of the hand when that card
// is raised, and above it are the marks.
constexpr Point kReadyWhilePlaying{0.1f, 0};
constexpr Point kMing{0.08f, -0.07f};
constexpr Point kLeftCardBack{0.065f, -0.14f}, kRightLeftCardBack{-0.095f, -0.14f};
constexpr Point kName{-0.055f, -0.16f};
constexpr Point kOffline{0, -0.19f};
constexpr Point kDistanceIcon{-0.055f, -0.2f}, kDistanceText{-0.05f, -0.2f};
/// The plate behind the name, from the name's start.
constexpr float kNamePlateLead = 8;
/// A long name moves in from the window's right edge to end this far from it.
constexpr float kEdgeGap = 4;
/// Between a landlord's mark and the double mark above it.
constexpr float kMarkGap = 2;

constexpr int kDepthMarks = 2, kDepthBubbles = 3, kDepthSmoke = 10;
constexpr int kTagSmoke = 1000;
constexpr float kFontSize = CommonFunction::GetValueByDev(10);
constexpr float kDigitStep = 17;
constexpr float kJiaBeiScale = 0.8f, kLeftCardBackScale = 0.5f;
constexpr float kFrameSeconds = 0.2f;
constexpr float kPopScale = 2, kSwellSeconds = 0.3f, kSettleSeconds = 0.2f;
constexpr int kPulseFrames = 4, kPulses = 2;
constexpr float kPulsePauseSeconds = 5;
constexpr int kAlarmFrames = 5;
constexpr float kAlarmFrameSeconds = 0.08f, kAlarmSeconds = 2;
constexpr double kMetresPerKilometre = 1000;

// Guards the frame names built from a kind, so that a picture is looked up for these two kinds
// alone.
bool isDoubling(int kind) {
  return kind == wire::kDouble || kind == wire::kSuperDouble;
}

void popMark(Node& mark) {
  mark.runAction(act::sequence({act::scaleTo(kSwellSeconds, kPopScale), act::scaleTo(kSettleSeconds, 1)}));
}

std::string describe(const NetUser& user, bool withRanks) {
  // An empty area is shown as still loading. The ranks are added for the own seat only, as
  // headClick asks.
  std::string text =
      fmt::format("  \n昵称: {} 会员状态: {}\n金豆: {} 所在地: {}\n", user.getName(), user.getMemberStr(),
                  user.getBeanStr(), user.getArea().empty() ? "读取中..." : user.getArea());
  if (withRanks)
    text += fmt::format("所在地排名: {} 全国排名: {}\n", user.getAreaRankStr(), user.getAllRankStr());
  return text;
}

}  // namespace

Ref<HeadItem> HeadItem::create(int seat, bool shakeRoom) {
  return make<HeadItem>(seat, shakeRoom);
}

HeadItem::HeadItem(int seat, bool shakeRoom) : seat(seat) {
  setVisible(false);
  // Must come before the first call of offset, which divides by this scale.
  setScale(fitScale());

  headAnimation = addChild(HeadAnimation::create());
  offlineSprite = addMark("duanxian.png", offset(kOffline));
  readySprite = addMark("ready_text.png", {});
  alarmAnimation = addChild(SpanTimeAnimation::create(), kDepthBubbles);
  userInfoItem = addChild(UserInfoItem::create(seat), kDepthBubbles);
  namePlate = addChild(Sprite::create("nameplate.png"), kDepthMarks);
  nameLabel = addChild(Label::create("", kTextFont, kFontSize), offset(kName), kDepthMarks);
  nameLabel->setAnchor(kAnchorLeft);
  nameLabel->setVisible(false);
  leftCardBack = addMark("leftcardback.png", offset(kLeftCardBack));
  leftCardBack->setScale(kLeftCardBackScale);
  leftCardNumber =
      addChild(NumberItem::create(0), offset(kLayouts[static_cast<size_t>(seat)].leftCard), kDepthMarks);
  leftCardNumber->setVisible(false);
  lordSprite = addMark("dizhu.png", {});
  jiaBeiSprite = addMark("jiabei_2.png", {});
  jiaBeiSprite->setScale(kJiaBeiScale);
  mingSprite = addMark("ming.png", {});
  chatItem = addChild(ChatItem::create(seat), kDepthBubbles);
  if (shakeRoom && seat != kOwnSeat) addDistance();
  // Comes last because it moves parts made above, several of which were created without a place.
  setPos();
}

Point HeadItem::offset(Point fractions) const {
  // Dividing by the scale cancels the head's own scaling: in a window 960 wide, 0.1 is 96; at
  // scale 0.8 that gives 120 here, which is drawn as 96 again. The one factor serves both axes
  // because the scale is uniform.
  return Point{winSize().width * fractions.x, winSize().height * fractions.y} * (1 / scaleX());
}

void HeadItem::setPos() {
  const SeatLayout& layout = kLayouts[static_cast<size_t>(seat)];
  offlineSprite->setPosition(offset(kOffline));
  readySprite->setPosition(offset(layout.ready));
  lordSprite->setPosition(offset(layout.lord));
  // Needs the lord mark's place from the line above, since the double mark may have to stand over
  // it.
  placeJiaBei();
  if (seat == kOwnSeat) mingSprite->setPosition(offset(kMing));
  chatItem->setPosition(offset(layout.bubble));
  userInfoItem->setPosition(offset(layout.bubble));
  alarmAnimation->setPosition(offset(layout.alarm));
  if (seat == kRightSeat) {
    leftCardNumber->setPosition(offset(layout.leftCard));
    leftCardBack->setPosition(offset(kRightLeftCardBack));
  }
}

Sprite* HeadItem::addMark(const char* frame, Point place) {
  Sprite* mark = addChild(Sprite::create(frame), place, kDepthMarks);
  mark->setVisible(false);
  return mark;
}

void HeadItem::addDistance() {
  // The one-frame animation at the end brings back the first picture, so the icon rests on it
  // through the pause that follows two pulses.
  const Action pulse = act::sequence({act::animate("yaoyiyao_distance", kPulseFrames, kFrameSeconds),
                                      act::animate("yaoyiyao_distance", 1, kFrameSeconds)});
  addChild(Sprite::create("yaoyiyao_distance0.png"), offset(kDistanceIcon))
      ->runAction(act::forever(act::sequence({act::repeat(pulse, kPulses), act::delay(kPulsePauseSeconds)})));
  distanceLabel = addChild(Label::create("", kTextFont, kFontSize), offset(kDistanceText), kDepthMarks);
  distanceLabel->setAnchor(kAnchorLeft);
}

void HeadItem::setByUser(NetUser& user) {
  setHead(user);
  const bool ready = user.status == wire::kUserReady;
  if (ready) Log::debug(" 用户 dbid = {} , chair = {} ,准备好了 ", user.dbid, user.chair);
  readySprite->setVisible(ready);
  offlineSprite->setVisible(user.status == wire::kUserOffline);
  nameLabel->setString(user.getName());
  nameLabel->setVisible(true);
  // Has to follow setString, because it measures the new text.
  placeName();
  // The label exists only where addDistance ran. The distance is cut to whole metres before it is
  // shown in kilometres: 1234.9 reads 1.23.
  if (distanceLabel)
    distanceLabel->setString(fmt::format("{:.2f}公里", std::trunc(user.distance) / kMetresPerKilometre));
}

void HeadItem::placeName() {
  // In the head's own space. The count of a side seat stands over the plate's top edge: at the right seat a
  // name that moves in stops at the count and narrows to end inside the window; at the left seat, which
  // starts at the window's edge, a long name narrows to end before the count.
  const Point place = offset(kName);
  // A digit step on either side of the count's centre leaves room for two digits.
  const float countHalf = changeDX(kDigitStep) / scaleX();
  const float countStart = leftCardNumber->position().x - countHalf;
  const float countEnd = leftCardNumber->position().x + countHalf;
  // The window's edge is converted through the head's present position, which is why a moved head
  // needs this method again. The plate reaches beyond the name's end, so its lead is taken off
  // too.
  float end = convertToNodeSpace({winSize().width - kEdgeGap, 0}).x - kNamePlateLead;
  if (seat == kLeftSeat) end = std::min(end, countStart - kEdgeGap - kNamePlateLead);
  const float start = seat == kRightSeat ? std::min(place.x, countEnd + kEdgeGap + kNamePlateLead) : place.x;
  const float width = nameLabel->contentSize().width;
  // Narrows the name only if it is wider than the room. At the right seat with start -80, end 20
  // and place.x -50, a width of 150 is scaled to 100 and begins at -80; a width of 80 keeps its
  // scale and moves in to -60; a width of 60 stays at -50.
  nameLabel->setScale(width > end - start ? (end - start) / width : 1);
  const float shown = width * nameLabel->scaleX();
  nameLabel->setPosition({std::min(place.x, end - shown), place.y});
  // The plate lies under the whole name, from a little before it.
  namePlate->setPosition(nameLabel->position() + Point{shown / 2, 0});
  // The lead is counted at both ends: a name shown 100 wide gets a plate of 116.
  namePlate->setScaleX((shown + 2 * kNamePlateLead) / namePlate->contentSize().width);
}

void HeadItem::placeJiaBei() {
  // Where it would be the double mark covers a landlord's mark; it then stands just above it.
  Point place = offset(kLayouts[static_cast<size_t>(seat)].jiaBei);
  // Sets the double mark's lower edge kMarkGap above the lord mark's upper edge. With the lord
  // mark at y 40 and 30 high, its top is 55; a double mark 50 high adds 2 and 50 * 0.8 / 2, giving
  // 77. A seat whose layout is already higher keeps its place.
  if (lordSprite->isVisible())
    place.y = std::max(place.y, lordSprite->position().y + lordSprite->contentSize().height / 2 + kMarkGap +
                                    jiaBeiSprite->contentSize().height * kJiaBeiScale / 2);
  jiaBeiSprite->setPosition(place);
}

void HeadItem::setHead(NetUser& user) {
  const int index = CommonFunction::getPhoneHeadIndex(user.getFaceID());
  // An index of -1 leaves the present picture and its click handler alone. Otherwise the handler
  // is passed again with each new picture.
  if (index != -1) headAnimation->create(index, seat, [this] { headClick(); });
}

void HeadItem::moveReadyAside() {
  // A later setPos would put the text back above the head.
  if (seat == kOwnSeat) readySprite->setPosition(offset(kReadyWhilePlaying));
}

void HeadItem::setLord(bool isLord) {
  lordSprite->setVisible(isLord);
  placeJiaBei();
}

void HeadItem::setLeftCard(int count) {
  // Zero is still shown as a count; only a negative number hides it.
  leftCardNumber->setVisible(count >= 0);
  if (count >= 0)
    leftCardNumber->setNumber(count, changeDX(kDigitStep));
  else
    leftCardBack->setVisible(false);
}

void HeadItem::hideLeftCard() {
  leftCardBack->setVisible(false);
  leftCardNumber->setVisible(false);
}

void HeadItem::setJiaBei(int kind, bool pop) {
  if (isDoubling(kind)) {
    jiaBeiSprite->setFrame(fmt::format("jiabei{}.png", kind));
    jiaBeiSprite->setVisible(true);
    // Follows setFrame because the new picture's height enters into the place.
    placeJiaBei();
  }
  if (pop) popMark(*jiaBeiSprite);
}

void HeadItem::hideJiaBei() {
  jiaBeiSprite->setVisible(false);
}

void HeadItem::setMingPai(int kind, bool pop) {
  if (isDoubling(kind)) mingSprite->setFrame(fmt::format("mingpai{}.png", kind));
  mingSprite->setVisible(true);
  if (pop) popMark(*mingSprite);
}

void HeadItem::hideMingPai() {
  mingSprite->setVisible(false);
}

void HeadItem::playAlarm() {
  alarmAnimation->play("alarm", kAlarmFrames, kAlarmFrameSeconds, kAlarmSeconds);
}

void HeadItem::showChat(const std::string& text) {
  chatItem->setString(text);
}

// The own player comes from its own record, the others from the user list by display chair. The
// result can be null for an empty seat, so callers check it.
NetUser* HeadItem::user() const {
  return seat == kOwnSeat ? NetUser::getMyNetUser()
                          : UserManager::getUserManager()->getUserByDisplayChair(seat);
}

void HeadItem::headClick() {
  const NetUser* player = user();
  if (!player) return;
  // Put together at each click, so the bubble shows what the record holds at that moment.
  const std::string text = describe(*player, seat == kOwnSeat);
  Log::debug("用户信息:{}", text);
  userInfoItem->show(text);
}

void HeadItem::hideUserInfo() {
  userInfoItem->hide();
}

void HeadItem::changeToLord() {
  Log::info("HeadItem::changeToLord 变身地主");
  // The head's present picture decides, so a repeated call plays no second puff once the head
  // shows a landlord.
  if (headAnimation->isLord()) return Log::info("HeadItem::changeToLord 已经是地主了，不需要变身");
  transform(false);
}

void HeadItem::changeToNormal() {
  if (!headAnimation->isLord()) return Log::info("HeadItem::changeToNormal 已经不不地主了，不需要变身");
  transform(true);
}

void HeadItem::transform(bool backwards) {
  std::vector<std::string> frames{"changelord0.png", "changelord1.png", "changelord2.png", "changelord3.png"};
  // Reversed before the sprite is made, so that the puff back to normal also starts on its own
  // first frame.
  if (backwards) std::ranges::reverse(frames);
  Sprite* smoke = addChild(Sprite::create(frames.front()), kDepthSmoke, kTagSmoke);
  smoke->setFlipX(seat == kRightSeat);
  // Four frames of 0.2 seconds pass before the picture changes; the callback runs only after the
  // last one.
  smoke->runAction(
      act::sequence({act::animate(frames, kFrameSeconds), act::call([this] { onChangeToLordFinish(); })}));
  GameSound::getGameSound()->playAddGold();
}

void HeadItem::onChangeToLordFinish() {
  Log::info("HeadItem::onChangeToLordFinish ");
  removeChildByTag(kTagSmoke);
  // The player is looked up again because the seat may have emptied during the puff; the picture
  // then stays. What appears follows from the player's current face ID, not from the direction of
  // the smoke, so the record must hold the new face by now.
  if (NetUser* player = user())
    setHead(*player);
  else
    Log::info("严重的错误，HeadItem::onChangeToLordFinish 取不到用户");
}

}  // namespace landlord
