// The room list: holds the station list, waits while a room is entered, and hands over to the table. It
// also goes back by itself to a hand that was cut off a moment ago.
#pragma once

#include "hall/HallScreen.h"

namespace landlord {

class LayerActive;
class LayerExchange;
class LayerRoomNew;
class LayerShopWithScene;

class SceneNetRoom : public HallScreen {
 public:
  struct TimeOfDay {
    int hour = 0;
    int minute = 0;
  };

  static Ref<Scene> scene();
  SceneNetRoom();

  /// Whether a hand that was joined at `stored` may still run. There is no date to compare.
  static bool IsNeedEnterRoomRightNow(TimeOfDay stored, TimeOfDay now);

  LayerRoomNew* getLayerRoomNew() const { return layerRoomNew; }
  /// The gift-code page, which shows as soon as it is made. Only the older room list leads to it.
  LayerActive* getLayerActive();
  /// Made hidden on first use.
  LayerExchange* getLayerExchange();
  /// Made on first use, and visible from then on.
  LayerShopWithScene* getLayerShopWithScene();
  /// Something lies over the station list, or the screen is on its way out: the list takes no key or tap.
  bool isListCovered() const;

  void showLayerPersonalInformation();
  void showLayerShopWithScene();
  void showLayerExchange();

  // The two answers to the knock-out match's prompt.
  void menuMatchTaoTaiCallback();
  void menuMatchTaoTaiCancelCallback();

  // No control of this edition leads to these.
  void onTipRubyNotEnough(const std::string& text);
  void onTipBaoMing(const std::string& text);
  void onEnterRoomBigThenMaxGoldCallBack();
  void menuBuyGoldCallback();

  void update(float seconds) override;
  void keyEnterClicked() override;
  void keyArrowClicked(Key arrow) override;
  void keyBackClicked() override;

  void onEnterRoomBigThenMaxGold() override;
  void onNetSitDown(const tagANS_SITDOWN& answer) override;
  void onNetGameDisConnection() override;
  void onNetUserStatus(const CMD_GR_BroadCast_UserStatus& status) override;
  void onRoomConnectTimeOut() override;
  void onNetUserBuyGoldTip() override;
  void onMsgBox_Req(const CMD_CM_MsgBox_Req& request, const std::string& text) override;
  void onCMD_CM_SPC_SysMsg(const CMD_CM_SPC_SysMsg& message, const std::string& text) override;
  void onNetRevCMsg(const std::string& text) override;
  void onMatchBaoMingRet(const CMD_GP_MatchUserApply& result) override;
  void onMatchContactDuiHuanRet(const std::string& text) override;
  void onPayRet(const PayReq& request) override;
  void onUserRegisterRet(bool succeeded, const std::string& text) override;
  void onMemberRet(enMemberReqStatus status) override;
  void onChangeInfo(bool succeeded, const std::string& text) override;

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void connect(UserInfo& panel) override;
  void returnToCutOffHand();
  void actOnSignUp();
  void answerMatchPrompt(int button);
  void DelayRefreshBean();

  int refreshCount = 0;  ///< Bean refreshes since the last payment result.
  LayerRoomNew* layerRoomNew = nullptr;
  LazyChild<LayerActive> layerActive;
  LazyChild<LayerExchange> layerExchange;
  LazyChild<LayerShopWithScene> layerShop;
};

}  // namespace landlord
