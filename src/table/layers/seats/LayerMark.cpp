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
constexpr float kBarY = 0.032f;
constexpr float kProgressCaptionX = 0.26f, kProgressX = 0.286f, kWinsX = 0.295f;
constexpr float kNameCaptionX = 0.5f, kNameX = 0.53f, kRankX = 0.545f;
constexpr float kBeansCaptionX = 0.72f, kBeansX = 0.75f;
constexpr Point kClock{0.97f, 0.1f};
// Design points.
constexpr Point kLaizi{670, 92}, kTipLine{640, 280}, kTipPicture{640, 320};
constexpr Size kFigureBox{160, 32};
/// From the wild card's bottom left: its caption lies behind it and ends just right of it.
constexpr Point kLaiziCaptionEnd{35, 20};

constexpr int kDepthBehind = -1, kDepthText = 1, kDepthPop = 2, kDepthTipPicture = 10;
constexpr int kTagPop = 100, kTagTipPicture = 1000;
constexpr float kNumberScale = 1.2f;
constexpr float kPopSeconds = 1, kPopScale = 3;
constexpr Color kClockColor{242, 242, 242};

bool isGiven(Point at) {
  return at.x != 0 && at.y != 0;
}

}  // namespace

Ref<LayerMark> LayerMark::create() {
  return make<LayerMark>();
}

LayerMark::LayerMark() {
  _multipleNumber = addChild(NumberItem::create(1), changePoint(kMultipleX, kTopY));
  _difenNumber = addChild(NumberItem::create(1), changePoint(kDifenX, kTopY));
  for (NumberItem* number : {_multipleNumber, _difenNumber}) number->setScale(kNumberScale * fitScale());
  updateDifen();
  _laiziCard = addChild(MyCard::MyCardWithFrameName("smallheitao1.png", false, true), ptp(kLaizi));
  _laiziCard->addChild(Sprite::create("laizi_tag.png"), kLaiziCaptionEnd, kDepthBehind)
      ->setAnchor(kAnchorRight);
  _laiziCard->setVisible(false);

  _progress = addFigure("B_duiju.png", kProgressCaptionX, kProgressX);
  _name = addFigure("B_nicheng.png", kNameCaptionX, kNameX);
  _beans = addFigure("B_jindou.png", kBeansCaptionX, kBeansX);
  _name.label->setString(NetUser::getMyNetUser()->getName());
  updateBean();
  _clockLabel = addChild(Label::create("", kTextFont, GetValueByDev(10), kClockColor),
                         changePoint(kClock.x, kClock.y), kDepthText);

  _tipItem = addChild(TipItem::create(), changePoint(0.5f, 0.5f));
  _tipLabel = addChild(Label::create("", kTextFont, GetValueByDev(15)), ptp(kTipLine));
  _tipLabel->setVisible(false);

  if (GlobalData::getGlobalData()->matchInfo.dwMatchType != 0) addRankButton();
}

LayerMark::Figure LayerMark::addFigure(const char* caption, float captionX, float labelX) {
  const Size box{kFigureBox.width * fitScale(), kFigureBox.height};
  const Figure figure{
      addChild(Sprite::create(caption), changePoint(captionX, kBarY)),
      addChild(Label::create("", kTextFont, GetValueByDev(12), box, Align::Centre, VAlign::Centre),
               changePoint(labelX, kBarY), kDepthText)};
  figure.caption->setScaleX(fitScale());
  return figure;
}

void LayerMark::onEnter() {
  const bool practice =
      RoomManager::getRoomManager()->chosenStation.getMatchType() == enStationMatchType::Practice;
  _beans.caption->setFrame(practice ? "B_jindou_lx.png" : "B_jindou.png");
}

void LayerMark::setDifen(bool show) {
  _multipleNumber->setVisible(show);
  _difenNumber->setVisible(show);
  if (!show) {
    _multipleNumber->setNumber(1);
    return;
  }
  updateDifen();
  const int multiple = CGameView::getGameView()->m_sEnvironment.nMultiple;
  if (_multipleNumber->setNumber(multiple)) popMultiple(multiple);
}

void LayerMark::updateDifen() {
  _difenNumber->setNumber(CGameView::getGameView()->getDifen());
}

void LayerMark::popMultiple(int multiple) {
  const std::string frame = fmt::format("jiabei_{}.png", multiple);
  if (!SpriteFrameCache::contains(frame)) return;
  removeChildByTag(kTagPop);
  addChild(Sprite::create(frame), _multipleNumber->position(), kDepthPop, kTagPop)
      ->runAction(act::sequence({act::scaleTo(kPopSeconds, kPopScale), act::removeSelf()}));
}

void LayerMark::setLaizi(bool show) {
  const SSlandlordCard laizi = CGameView::getGameView()->getLaizi();
  if (!show)
    _laiziCard->setVisible(false);
  else if (laizi.IsValid())
    _laiziCard->changeCardFrame(laizi);
}

void LayerMark::updateBean() {
  _beans.label->setString(NetUser::getMyNetUser()->getBeanStr());
  if (_showsStanding) return;
  const CMD_GR_User_Ruby_Info& info = Match::getMatch()->rubyInfo;
  _progress.label->setString(fmt::format("{}/{}", info.cbBoxGames, info.cbBoxGamesNeeded));
}

void LayerMark::update() {
  _clockLabel->setString(CommonFunction::getCurTime());
}

void LayerMark::showTip(const std::string& text, int seconds, Point at) {
  _tipItem->show(text, seconds);
  if (isGiven(at)) _tipItem->setPosition(at);
}

void LayerMark::hideTip() {
  _tipItem->hide();
}

void LayerMark::showTipLabel(const std::string& text, Point at, const std::string& picture, float seconds) {
  Node* tip = _tipLabel;
  if (picture.empty()) {
    _tipLabel->setString(text);
    _tipLabel->setVisible(true);
  } else {
    removeChildByTag(kTagTipPicture);
    tip = addChild(Sprite::create(picture), ptp(kTipPicture), kDepthTipPicture, kTagTipPicture);
  }
  _tipLabel->setPosition(isGiven(at) ? at : ptp(kTipLine));
  if (isGiven(at)) tip->setPosition(at);
  if (seconds > 0)
    tip->runAction(act::sequence({act::delay(seconds), act::call([this] { hideTipLable(); })}));
}

void LayerMark::hideTipLable() {
  _tipLabel->setVisible(false);
  removeChildByTag(kTagTipPicture);
}

void LayerMark::addRankButton() {
  const GlobalData& data = *GlobalData::getGlobalData();
  if (data.matchInfo.cbShowFigures != 1) return;
  _showsStanding = true;
  _progress.caption->setFrame("B_CurWinCount.png");
  _progress.label->setPosition(changePoint(kWinsX, kBarY));
  _progress.label->setString(std::to_string(data.accumulatedWins));
  _name.caption->setFrame("B_CurPaiming.png");
  _name.label->setPosition(changePoint(kRankX, kBarY));
  _name.label->setString(std::to_string(Match::getMatch()->myRank.lRank));
}

void LayerMark::openRankClick() {
  NetManager::getNetManager()->sendGetTop10Rank();
}

void LayerMark::openMissionClick() {
  SceneNetGame::of(*this)->getLayerMission()->toggle();
}

}  // namespace landlord
