/*
 * Builds the common part of a room page: a layout loaded from JSON and a toast item at the
 * window's centre. The constructor wires the head button and then calls reset, which fills the
 * header through fillPlayerHeader. The header is a snapshot, so reset has to run again after the
 * player's data changes.
 */
#include "ui/LayerRoomBase.h"

#include "core/CommonFunction.h"
#include "core/GameSound.h"
#include "core/GlobalData.h"
#include "core/Navigation.h"
#include "core/NetUser.h"
#include "engine/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layout.h"
#include "ui/pictures/HeadSprite.h"
#include "ui/text/TipItem.h"

namespace landlord {
namespace {

constexpr int kDepthToast = 8;

}  // namespace

void fillPlayerHeader(Layout& layout) {
  NetUser& me = *NetUser::getMyNetUser();
  const int head = CommonFunction::getPhoneHeadIndex(me.getFaceID());
  // The first and third pictures are the same; only the second takes the head's other variant.
  layout.widget<MenuItem>("touXiangButton")
      .setFrames(headFrame(head), headFrame(head, true), headFrame(head));
  layout.widget<Label>("zhangHuNumLabel").setString(me.getDBIDbyString());
  layout.widget<Label>("jinDouNumLabel").setString(me.getBeanStr());
  layout.widget<Label>("huaFeiQuanNumLabel")
      .setString(std::to_string(GlobalData::getGlobalData()->couponCount));
}

LayerRoomBase::LayerRoomBase()
    : _layout(addChild(Layout::create("Image/RoomBase.json"))),
      _tipItem(addChild(TipItem::create(), winSize().centre(), kDepthToast)) {
  _layout->widget("header").setScale(fitScale());
  // The lambda calls the virtual clickHead at the time of the press, so a derived page's override
  // is what runs.
  _layout->widget<MenuItem>("touXiangButton").setCallback([this] { clickHead(); });
  reset();
}

void LayerRoomBase::reset() {
  fillPlayerHeader(*_layout);
}

void LayerRoomBase::clickHead() {
  GameSound::getGameSound()->playClick();
  Navigation::goTo(UI_PersonalInfo);
}

}  // namespace landlord
