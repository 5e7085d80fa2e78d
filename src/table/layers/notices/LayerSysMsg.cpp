#include "table/layers/notices/LayerSysMsg.h"

#include "core/CommonFunction.h"
#include "engine/Director.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "net/SysMsgQueue.h"
#include "ui/Style.h"

namespace landlord {
namespace {

constexpr float kBarWidth = 737;
constexpr float kDropSeconds = 2, kStaySeconds = 10;
constexpr float kSecondsPerBarWidth = 20;

}  // namespace

Ref<LayerSysMsg> LayerSysMsg::create() {
  return make<LayerSysMsg>();
}

LayerSysMsg::LayerSysMsg() {
  Sprite* bar = addChild(Sprite::create("systemmsg.png"));
  const float height = bar->contentSize().height;
  _clipRect = {(winSize().width - kBarWidth) / 2, winSize().height - height, kBarWidth, height};
  bar->stretchTo({kBarWidth, height});
  bar->setPosition(_clipRect.centre());
  _msgLabel = addChild(Label::create("", kTextFont, CommonFunction::GetValueByDev(12)));
  setClip(_clipRect);
  setVisible(false);
  scheduleUpdate();
}

void LayerSysMsg::update(float /*seconds*/) {
  if (SysMsgQueue::getSysMsgQueue()->getNextPlayingSysMsg()) show();
}

void LayerSysMsg::onExit() {
  SysMsgQueue::getSysMsgQueue()->clear();
}

void LayerSysMsg::show() {
  setVisible(true);
  // The bar has room for one line.
  _msgLabel->setString(
      CommonFunction::str_replace(SysMsgQueue::getSysMsgQueue()->getUTF8SysMsg(), "\n", " "));
  _msgLabel->stopAllActions();

  const Size text = _msgLabel->contentSize();
  const Point middle = _clipRect.centre();
  const Action end = act::call([this] { hide(); });
  if (text.width < kBarWidth) {
    _msgLabel->setPosition(middle + Point{0, text.height});
    _msgLabel->runAction(act::sequence({act::moveTo(kDropSeconds, middle), act::delay(kStaySeconds), end}));
  } else {
    const Point offBar{(kBarWidth + text.width) / 2, 0};
    const float seconds = (kBarWidth + text.width) / kBarWidth * kSecondsPerBarWidth;
    _msgLabel->setPosition(middle + offBar);
    _msgLabel->runAction(act::sequence({act::moveTo(seconds, middle - offBar), end}));
  }
}

void LayerSysMsg::hide() {
  setVisible(false);
  SysMsgQueue::getSysMsgQueue()->onPlayingMsgOver();
}

}  // namespace landlord
