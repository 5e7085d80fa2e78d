/*
 * Builds the table's figures once in the constructor and afterwards only changes their text,
 * number or visibility. Values are read at each refresh from shared state: the controller's
 * environment, the own NetUser, Match and GlobalData. Callers therefore update that state first
 * and then call the matching method here. The toast is handed to a TipItem, while the tip line and
 * its picture are managed here and taken away together by hideTipLable().
 */
#include "table/layers/seats/LayerMark.h"

#include "core/Canvas.h"
#include "core/CommonFunction.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "engine/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "net/NetManager.h"
#include "table/controller/CGameView.h"
#include "table/layers/cards/MyCard.h"
#include "table/layers/notices/LayerMission.h"
#include "table/screen/SceneNetGame.h"
#include "ui/Style.h"
#include "ui/pictures/NumberItem.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

using CommonFunction::GetValueByDev;

// Fractions of the window.
constexpr float kTopY = 0.935f, kMultipleX = 0.38f, kDifenX = 0.68f;
// Captions and texts of the bottom bar share this height; the x values below pair each caption
// with its text.
constexpr float kBarY = 0.032f;
// Progress and wins lie almost on the same spot, 0.286 and 0.295, as do name and rank, 0.53 and
// 0.545. Only one of each pair can be shown legibly, so addRankButton() hides the first before it
// shows the second.
constexpr float kProgressCaptionX = 0.26f, kProgressX = 0.286f, kWinsX = 0.295f;
constexpr float kNameCaptionX = 0.5f, kNameX = 0.53f, kRankX = 0.545f;
constexpr float kBeansCaptionX = 0.72f, kBeansX = 0.75f;
constexpr Point kClock{0.97f, 0.1f};
// Design points.
constexpr Point kLaizi{635, 84}, kTipLine{640, 280}, kTipPicture{640, 320};
// The box of a bottom bar text. addBarLabel() scales its width by fitScale() and keeps the height:
// at a scale of 0.75 it is 120 by 32.
constexpr Size kFigureBox{160, 32};

constexpr int kDepthText = 1, kDepthPop = 2, kDepthTipPicture = 10;
// Tags by which the previous pop or tip picture is found and removed before a new one is added.
constexpr int kTagPop = 100, kTagTipPicture = 1000;
constexpr float kLaiziScale = 0.7f;
constexpr float kPopSeconds = 1, kPopScale = 3;
constexpr Color kClockColor{242, 242, 242};

// Both coordinates must be non-zero: {0, 300} counts as not given, just like {0, 0}.
bool isGiven(Point at) {
  return at.x != 0 && at.y != 0;
}

}  // namespace

Ref<LayerMark> LayerMark::create() {
  return make<LayerMark>();
}

// The refresh calls at the end write to the numbers and labels made above, so they must stay after
// them. The standing is set up here only when a match type is present, and addRankButton() then
// decides whether the match shows it.
LayerMark::LayerMark() {
  multipleNumber = addChild(NumberItem::create(1), changePoint(kMultipleX, kTopY));
  difenNumber = addChild(NumberItem::create(1), changePoint(kDifenX, kTopY));
  laiziCard = addChild(MyCard::MyCardWithFrameName("smallheitao1.png", false, true), ptp(kLaizi));
  laiziCard->setScale(kLaiziScale);
  laiziCard->setVisible(false);

  duijuSprite = addCaption("B_duiju.png", kProgressCaptionX, false);
  nichengSprite = addCaption("B_nicheng.png", kNameCaptionX, true);
  jindouSprite = addCaption("B_jindou.png", kBeansCaptionX, true);
  // Both bean captions occupy the same place. This one starts hidden, and onEnter() picks the one
  // that fits the room.
  jindouLxSprite = addCaption("B_jindou_lx.png", kBeansCaptionX, true);
  jindouLxSprite->setVisible(false);
  progressLabel = addBarLabel("0/0", kProgressX);
  nameLabel = addBarLabel(NetUser::getMyNetUser()->getName(), kNameX);
  beanLabel = addBarLabel(NetUser::getMyNetUser()->getBeanStr(), kBeansX);
  clockLabel = addChild(Label::create("", kTextFont, GetValueByDev(10), kClockColor),
                        changePoint(kClock.x, kClock.y), kDepthText);

  tipItem = addChild(TipItem::create(), changePoint(0.5f, 0.5f));
  tipLabel = addChild(Label::create("", kTextFont, GetValueByDev(15)), ptp(kTipLine));
  tipLabel->setVisible(false);
  winCountLabel = addBarLabel("0", kWinsX);
  winCountLabel->setVisible(false);
  rankLabel = addBarLabel("0", kRankX);
  rankLabel->setVisible(false);

  updateDifen();
  updateBean();
  if (GlobalData::getGlobalData()->matchInfo.dwMatchType != 0) addRankButton();
}

Sprite* LayerMark::addCaption(const char* frame, float x, bool squeezed) {
  Sprite* caption = addChild(Sprite::create(frame), changePoint(x, kBarY));
  if (squeezed) caption->setScaleX(fitScale());
  return caption;
}

Label* LayerMark::addBarLabel(const std::string& text, float x) {
  const Size box{kFigureBox.width * fitScale(), kFigureBox.height};
  return addChild(Label::create(text, kTextFont, GetValueByDev(12), box, Align::Centre, VAlign::Centre),
                  changePoint(x, kBarY), kDepthText);
}

// The station is read on entering, and the two captions get opposite values, so exactly one of
// them is visible.
void LayerMark::onEnter() {
  const bool practice =
      RoomManager::getRoomManager()->chosenStation.getMatchType() == enStationMatchType::Practice;
  jindouSprite->setVisible(!practice);
  jindouLxSprite->setVisible(practice);
}

void LayerMark::setDifen(bool show) {
  multipleNumber->setVisible(show);
  difenNumber->setVisible(show);
  if (!show) {
    // The reset to 1 gives the next hand a fresh base for comparison: a first multiple of 2 then
    // counts as a change and pops.
    multipleNumber->setNumber(1);
    return;
  }
  updateDifen();
  const int multiple = CGameView::getGameView()->m_sEnvironment.nMultiple;
  // The result of setNumber() tells whether the number changed, so repeating the same multiple
  // does not replay the pop.
  if (multipleNumber->setNumber(multiple)) popMultiple(multiple);
}

void LayerMark::updateDifen() {
  difenNumber->setNumber(CGameView::getGameView()->getDifen());
}

// The frame name is built from the number, so 4 looks for "jiabei_4.png". A multiple without such
// a picture changes the figure but does not pop.
void LayerMark::popMultiple(int multiple) {
  const std::string frame = fmt::format("jiabei_{}.png", multiple);
  if (!SpriteFrameCache::contains(frame)) return;
  // Quick changes replace the running pop instead of piling up on top of the number.
  removeChildByTag(kTagPop);
  // Starts on the figure, grows to three times its size in one second and then removes itself.
  addChild(Sprite::create(frame), multipleNumber->position(), kDepthPop, kTagPop)
      ->runAction(act::sequence({act::scaleTo(kPopSeconds, kPopScale), act::removeSelf()}));
}

void LayerMark::setLaizi(bool show) {
  const SSlandlordCard laizi = CGameView::getGameView()->getLaizi();
  if (!show)
    laiziCard->setVisible(false);
  else if (laizi.IsValid())
    laiziCard->changeCardFrame(laizi);
}

void LayerMark::updateBean() {
  beanLabel->setString(NetUser::getMyNetUser()->getBeanStr());
  const CMD_GR_User_Ruby_Info& info = Match::getMatch()->rubyInfo;
  // With 3 games played of 5 needed the text reads "3/5".
  progressLabel->setString(fmt::format("{}/{}", info.cbBoxGames, info.cbBoxGamesNeeded));
}

void LayerMark::update() {
  clockLabel->setString(CommonFunction::getCurTime());
}

void LayerMark::showTip(const std::string& text, int seconds, Point at) {
  tipItem->show(text, seconds);
  if (isGiven(at)) tipItem->setPosition(at);
}

void LayerMark::hideTip() {
  tipItem->hide();
}

// Text goes into the permanent label, while a picture becomes a new sprite and leaves the label's
// text and visibility alone. The variable tip stands for whichever of the two is being shown, so
// that the position and the delay apply to it.
void LayerMark::showTipLabel(const std::string& text, Point at, const std::string& picture, float seconds) {
  Node* tip = tipLabel;
  if (picture.empty()) {
    tipLabel->setString(text);
    tipLabel->setVisible(true);
  } else {
    // At most one tip picture exists at a time.
    removeChildByTag(kTagTipPicture);
    tip = addChild(Sprite::create(picture), ptp(kTipPicture), kDepthTipPicture, kTagTipPicture);
  }
  Log::debug("LayerMark::showTipLabel 1");
  // Without a given point the label returns to its usual line, so the place of an earlier tip does
  // not carry over. A new picture already stands at its own usual place and moves only for a given
  // point.
  tipLabel->setPosition(isGiven(at) ? at : ptp(kTipLine));
  if (isGiven(at)) tip->setPosition(at);
  if (seconds > 0)
    tip->runAction(act::sequence({act::delay(seconds), act::call([this] { hideTipLable(); })}));
  Log::debug("LayerMark::showTipLabel 2");
}

// Ends a tip of either kind, so callers need not remember whether text or a picture was shown.
void LayerMark::hideTipLable() {
  tipLabel->setVisible(false);
  removeChildByTag(kTagTipPicture);
}

void LayerMark::addRankButton() {
  const GlobalData& data = *GlobalData::getGlobalData();
  // Any value but 1 leaves the name and the progress in place.
  if (data.matchInfo.cbShowFigures != 1) return;
  for (Node* figure : std::initializer_list<Node*>{nameLabel, progressLabel, duijuSprite, nichengSprite})
    figure->setVisible(false);
  // The pictures are added once; a later call refreshes the two figures.
  if (!rankButtonAdded) {
    // These captions go where the progress and name captions stood, which were hidden above. Later
    // calls skip this block, so no second pair is stacked on the first.
    addCaption("B_CurWinCount.png", kProgressCaptionX, false);
    addCaption("B_CurPaiming.png", kNameCaptionX, false);
    rankButtonAdded = true;
  }
  // The wins come from GlobalData and the rank from Match, so both must be up to date before a
  // refresh.
  winCountLabel->setString(std::to_string(data.accumulatedWins));
  winCountLabel->setVisible(true);
  rankLabel->setString(std::to_string(Match::getMatch()->myRank.lRank));
  rankLabel->setVisible(true);
}

void LayerMark::openRankClick() {
  NetManager::getNetManager()->sendGetTop10Rank();
}

// SceneNetGame::of() searches the parents, so this works only while the layer lies in a table.
void LayerMark::openMissionClick() {
  SceneNetGame::of(*this)->getLayerMission()->toggle();
}

}  // namespace landlord
