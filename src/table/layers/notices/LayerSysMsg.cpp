/*
 * Plays queued system messages in a clipped bar at the window's top edge. `update` polls the
 * queue, `show` animates one message, and the last action of that animation calls `hide`, which
 * tells the queue that the message is over. Polling goes on while the layer is hidden, because
 * `update` is what shows it again.
 */
#include "table/layers/notices/LayerSysMsg.h"

#include "core/Canvas.h"
#include "core/CommonFunction.h"
#include "engine/Director.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "net/SysMsgQueue.h"
#include "ui/Style.h"

namespace landlord {
namespace {

constexpr float kBarWidth = 737;  ///< Design points.
constexpr int kDepthText = 1;
constexpr float kDropSeconds = 2, kStaySeconds = 10;
constexpr float kSecondsPerBarWidth = 20;

}  // namespace

Ref<LayerSysMsg> LayerSysMsg::create() {
  return make<LayerSysMsg>();
}

LayerSysMsg::LayerSysMsg() {
  barSprite = addChild(Sprite::create("systemmsg.png"));
  const float width = changeDX(kBarWidth), height = barSprite->contentSize().height;
  clipRect = {(winSize().width - width) / 2, winSize().height - height, width, height};
  barSprite->stretchTo({width, height});
  barSprite->setPosition(clipRect.centre());
  msgLabel = addChild(Label::create("System Info", kTextFont, CommonFunction::GetValueByDev(12)),
                      barSprite->position(), kDepthText);
  setClip(clipRect);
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
  msgLabel->setString(SysMsgQueue::getSysMsgQueue()->getUTF8SysMsg());
  // An animation cut short must not reach its final `hide`, which would end the new message early.
  msgLabel->stopAllActions();

  // Measured after `setString`, since the new text decides between dropping and scrolling.
  const Size text = msgLabel->contentSize();
  const float barWidth = clipRect.width;
  const Point middle = clipRect.centre();
  const Action end = act::call([this] { hide(); });
  if (text.width < barWidth) {
    msgLabel->setPosition(middle + Point{0, text.height});
    msgLabel->runAction(act::sequence({act::moveTo(kDropSeconds, middle), act::delay(kStaySeconds), end}));
  } else {
    const Point offBar{(barWidth + text.width) / 2, 0};
    // Scrolling keeps one speed for any length: a text twice as wide as the bar travels three bar
    // widths, from just off the right edge to just off the left, in 60 seconds.
    const float seconds = (barWidth + text.width) / barWidth * kSecondsPerBarWidth;
    msgLabel->setPosition(middle + offBar);
    msgLabel->runAction(act::sequence({act::moveTo(seconds, middle - offBar), end}));
  }
}

void LayerSysMsg::hide() {
  setVisible(false);
  SysMsgQueue::getSysMsgQueue()->onPlayingMsgOver();
}

}  // namespace landlord
