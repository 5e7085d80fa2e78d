#include "table/layers/seats/HeadItem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Canvas.h"
#include "core/CommonFunction.h"
#include "core/GameSound.h"
#include "core/UserManager.h"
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

// Offsets from the head's centre, y up.
struct SeatLayout {
  Point ready, lord, jiaBei, alarm, leftCard, bubble;
};
constexpr std::array<SeatLayout, kChairCount> kLayouts{{
    {{0, 130}, {94, 56}, {96, 50}, {94, 4}, {96, -46}, {272, 40}},
    {{112, 0}, {90, 58}, {96, 58}, {92, -20}, {100, -96}, {272, -104}},
    {{-112, 0}, {-90, 58}, {-96, 58}, {-92, -20}, {-100, -96}, {-272, -104}},
}};
constexpr Point kReadyWhilePlaying{112, 0};
constexpr Point kMing{96, 3};
constexpr Point kName{0, -115};
constexpr Size kNameBox{132, 26};
constexpr Point kOffline{0, -44};  ///< On the chest: below the name stand the distance and the own head.
constexpr Point kDistanceIcon{-60, -144}, kDistanceText{-46, -144};

constexpr int kDepthMarks = 2, kDepthBubbles = 3, kDepthSmoke = 10;
constexpr float kFontSize = CommonFunction::GetValueByDev(10);
constexpr float kDigitStep = 17;
constexpr float kJiaBeiScale = 0.8f;
constexpr float kFrameSeconds = 0.2f;
constexpr float kPopScale = 2, kSwellSeconds = 0.3f, kSettleSeconds = 0.2f;
constexpr int kPulseFrames = 4, kPulses = 2;
constexpr float kPulsePauseSeconds = 5;
constexpr int kAlarmFrames = 5;
constexpr float kAlarmFrameSeconds = 0.08f, kAlarmSeconds = 2;
constexpr double kMetresPerKilometre = 1000;

bool isDoubling(int kind) {
  return kind == wire::kDouble || kind == wire::kSuperDouble;
}

void popMark(Node& mark) {
  mark.runAction(act::sequence({act::scaleTo(kSwellSeconds, kPopScale), act::scaleTo(kSettleSeconds, 1)}));
}

std::string describe(const NetUser& user, bool withRanks) {
  std::string text =
      fmt::format("昵称: {} 会员状态: {}\n金豆: {} 所在地: {}", user.getName(), user.getMemberStr(),
                  user.getBeanStr(), user.getArea().empty() ? "读取中..." : user.getArea());
  if (withRanks)
    text += fmt::format("\n所在地排名: {} 全国排名: {}", user.getAreaRankStr(), user.getAllRankStr());
  return text;
}

}  // namespace

Ref<HeadItem> HeadItem::create(int seat, bool shakeRoom) {
  return make<HeadItem>(seat, shakeRoom);
}

HeadItem::HeadItem(int seat, bool shakeRoom) : _seat(seat) {
  const SeatLayout& layout = kLayouts[static_cast<size_t>(seat)];
  setVisible(false);
  setScale(fitScale());

  _headAnimation = addChild(HeadAnimation::create());
  addChild(Sprite::create("nameplate.png"), kName, kDepthMarks);
  _offlineSprite = addMark("duanxian.png", kOffline);
  _readySprite = addMark("ready_text.png", layout.ready);
  _leftCardBack = addMark("leftcardback.png", layout.leftCard);
  _lordSprite = addMark("dizhu.png", layout.lord);
  _jiaBeiSprite = addMark("jiabei2.png", layout.jiaBei);
  _jiaBeiSprite->setScale(kJiaBeiScale);
  _mingSprite = addMark("ming.png", kMing);
  _leftCardNumber = addChild(NumberItem::create(0), layout.leftCard, kDepthMarks);
  _leftCardNumber->setVisible(false);
  _nameLabel = addChild(Label::create("", kTextFont, kFontSize, kNameBox, Align::Centre, VAlign::Centre),
                        kName, kDepthMarks);
  if (shakeRoom && seat != kOwnSeat) addDistance();

  _alarmAnimation = addChild(SpanTimeAnimation::create(), layout.alarm, kDepthBubbles);
  _userInfoItem = addChild(UserInfoItem::create(seat), layout.bubble, kDepthBubbles);
  _chatItem = addChild(ChatItem::create(seat), layout.bubble, kDepthBubbles);
}

Sprite* HeadItem::addMark(const char* frame, Point offset) {
  Sprite* mark = addChild(Sprite::create(frame), offset, kDepthMarks);
  mark->setVisible(false);
  return mark;
}

void HeadItem::addDistance() {
  const Action pulse = act::sequence({act::animate("yaoyiyao_distance", kPulseFrames, kFrameSeconds),
                                      act::animate("yaoyiyao_distance", 1, kFrameSeconds)});
  addChild(Sprite::create("yaoyiyao_distance0.png"), kDistanceIcon)
      ->runAction(act::forever(act::sequence({act::repeat(pulse, kPulses), act::delay(kPulsePauseSeconds)})));
  _distanceLabel = addChild(Label::create("", kTextFont, kFontSize), kDistanceText, kDepthMarks);
  _distanceLabel->setAnchor(kAnchorLeft);
}

void HeadItem::setByUser(NetUser& user) {
  setHead(user);
  const bool ready = user.status == wire::kUserReady;
  if (ready) Log::debug(" 用户 dbid = {} , chair = {} ,准备好了 ", user.dbid, user.chair);
  _readySprite->setVisible(ready);
  _offlineSprite->setVisible(user.status == wire::kUserOffline);
  _nameLabel->setString(user.getName());
  if (_distanceLabel)
    _distanceLabel->setString(fmt::format("{:.2f}公里", std::trunc(user.distance) / kMetresPerKilometre));
}

void HeadItem::setHead(NetUser& user) {
  _headAnimation->create(CommonFunction::getPhoneHeadIndex(user.getFaceID()), _seat, [this] { headClick(); });
}

void HeadItem::setPlaying(bool playing) {
  if (_seat == kOwnSeat) _readySprite->setPosition(playing ? kReadyWhilePlaying : kLayouts[kOwnSeat].ready);
}

void HeadItem::setLord(bool isLord) {
  _lordSprite->setVisible(isLord);
}

void HeadItem::setLeftCard(int count) {
  _leftCardBack->setVisible(count >= 0);
  _leftCardNumber->setVisible(count >= 0);
  if (count >= 0) _leftCardNumber->setNumber(count, kDigitStep);
}

void HeadItem::setJiaBei(int kind, bool pop) {
  if (isDoubling(kind)) {
    _jiaBeiSprite->setFrame(fmt::format("jiabei{}.png", kind));
    _jiaBeiSprite->setVisible(true);
  }
  if (pop) popMark(*_jiaBeiSprite);
}

void HeadItem::hideJiaBei() {
  _jiaBeiSprite->setVisible(false);
}

void HeadItem::setMingPai(int kind, bool pop) {
  if (isDoubling(kind)) _mingSprite->setFrame(fmt::format("mingpai{}.png", kind));
  _mingSprite->setVisible(true);
  if (pop) popMark(*_mingSprite);
}

void HeadItem::hideMingPai() {
  _mingSprite->setVisible(false);
}

void HeadItem::playAlarm() {
  _alarmAnimation->play("alarm", kAlarmFrames, kAlarmFrameSeconds, kAlarmSeconds);
}

void HeadItem::showChat(const std::string& text) {
  _chatItem->setString(text);
}

NetUser* HeadItem::user() const {
  return _seat == kOwnSeat ? NetUser::getMyNetUser()
                           : UserManager::getUserManager()->getUserByDisplayChair(_seat);
}

void HeadItem::headClick() {
  const NetUser* player = user();
  if (!player) return;
  const std::string text = describe(*player, _seat == kOwnSeat);
  Log::debug("用户信息:{}", text);
  _userInfoItem->show(text);
}

void HeadItem::hideUserInfo() {
  _userInfoItem->hide();
}

void HeadItem::changeToLord() {
  Log::info("HeadItem::changeToLord 变身地主");
  if (_headAnimation->isLord()) return Log::info("HeadItem::changeToLord 已经是地主了，不需要变身");
  transform(false);
}

void HeadItem::changeToNormal() {
  if (!_headAnimation->isLord()) return Log::info("HeadItem::changeToNormal 已经不不地主了，不需要变身");
  transform(true);
}

void HeadItem::transform(bool backwards) {
  std::vector<std::string> frames{"changelord0.png", "changelord1.png", "changelord2.png", "changelord3.png"};
  if (backwards) std::ranges::reverse(frames);
  const auto finish = [this] {
    if (NetUser* player = user())
      setHead(*player);
    else
      Log::info("严重的错误，HeadItem::onChangeToLordFinish 取不到用户");
  };
  Sprite* smoke = addChild(Sprite::create(frames.front()), kDepthSmoke);
  smoke->setFlipX(_seat == kRightSeat);
  smoke->runAction(
      act::sequence({act::animate(frames, kFrameSeconds), act::call(finish), act::removeSelf()}));
  GameSound::getGameSound()->playAddGold();
}

}  // namespace landlord
