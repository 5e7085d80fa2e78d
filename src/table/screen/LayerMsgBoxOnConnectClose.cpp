/*
 * Offers two ways on after the room link is lost, and each hides the box before it calls the table
 * screen. The table is looked up through the parents at that moment, so the box must have been
 * added to it before either handler runs.
 */
#include "table/screen/LayerMsgBoxOnConnectClose.h"

#include "core/Canvas.h"
#include "engine/Director.h"
#include "table/screen/SceneNetGame.h"

namespace landlord {
namespace {

// Sizes and places are in design points.
constexpr Size kTextBox{512, 216};
constexpr Point kTextAt{640, 370};
constexpr Point kReconnectAt{640, 439};
constexpr float kFontSize = 26;

}  // namespace

Ref<LayerMsgBoxOnConnectClose> LayerMsgBoxOnConnectClose::create() {
  return make<LayerMsgBoxOnConnectClose>();
}

LayerMsgBoxOnConnectClose::LayerMsgBoxOnConnectClose()
    : LayerDlgBase(winSize().width / 2, winSize().height / 2) {
  addLabel(sts(kTextBox.width, kTextBox.height), ptp(kTextAt), Align::Centre, kTextFont, kFontSize, kBlack);
  reconnectButton = addButton(
      "Box_confirm0.png", "Box_confirm1.png", [this] { onReConnect(); }, ptp(kReconnectAt));
}

void LayerMsgBoxOnConnectClose::onReConnect() {
  hide();
  SceneNetGame::of(*this)->reconnect();
}

void LayerMsgBoxOnConnectClose::onCancel() {
  hide();
  SceneNetGame::of(*this)->leaveToRoomList();
}

}  // namespace landlord
