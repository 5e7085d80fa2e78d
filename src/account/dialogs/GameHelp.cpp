/*
 * Lays a fixed list of help lines over a `ReadingPage`, one label to a line from top to bottom,
 * while the base page gets the heading, close button position and touch priority.
 */
#include "account/dialogs/GameHelp.h"

#include "core/Canvas.h"
#include "engine/scene/Label.h"
#include "ui/Style.h"

namespace landlord {
namespace {

using CommonFunction::GetValueByDev;

// Each entry takes a row of its own, so long answers are split by hand.
constexpr std::string_view kLines[] = {
    "Q：游戏中的金豆有什么作用？",
    "A：玩家凭金豆可以参加各种活动兑换成各种奖品，如电话费等奖品。",
    "我们会不断推出各种活动与奖品让玩家去参加兑换，丰富游戏乐趣。",
    "Q：如何获得金豆？",
    "A：在游戏中赢得牌局会获得相关的金豆，也可以通过",
    "商城充值、系统赠送获得金豆。",
    "Q：1倍场与5倍场有什么区别？",
    "A：1倍场需要玩家账号上至少有4金豆才能进入该房间，5倍场是20金豆。",
    "1倍场一局的基本单位是1豆，游戏过程中产生翻倍，则乘以相应的倍数，",
    "5倍场则是5豆，以此类推。",
};

// Fractions of the window.
constexpr Point kHeading{0.5f, 0.94f}, kClose{0.92f, 0.94f}, kFirstLine{0.5f, 0.75f};
constexpr float kLinePitch = 0.05f;

// Lines share one box size and align left in it, so short and long ones start at the same x.
constexpr Size kLineBox{GetValueByDev(400), GetValueByDev(50)};
constexpr int kFontSize = GetValueByDev(11);

}  // namespace

Ref<GameHelp> GameHelp::create() {
  return make<GameHelp>();
}

GameHelp::GameHelp() : ReadingPage({1, "helplabel.png", kHeading, kClose, kModalTouchPriority}) {
  float y = kFirstLine.y;
  for (const std::string_view line : kLines) {
    addChild(Label::create(line, kTextFont, kFontSize, kLineBox, Align::Left, VAlign::Centre),
             changePoint(kFirstLine.x, y), kDepthText);
    // Ten lines run from 0.75 down to 0.3 of the height; each further one needs another 0.05.
    y -= kLinePitch;
  }
}

}  // namespace landlord
