// The hall: logs the player in once for each process, offers the daily gift, and leads to the room list.
#pragma once

#include "hall/HallScreen.h"

namespace landlord {

class AnimationButton;
class Dialog;
class HeadAnimation;
class Label;
class LayerLogin;
class LayerLoginSend;
class LayerSet;

/// Where the hall's pointing hand can stand.
enum class enCursor { Start, Head, GetGift, ExitConfirm, ExitCancel, OffScreen };

class SceneMenu : public HallScreen {
 public:
  static Ref<Scene> scene();
  SceneMenu();

  LayerLoginSend* getLayerLoginSend();
  LayerSet* getLayerSet();

  void setSMenuCursor(enCursor target);
  enCursor focus() const { return focusIndex; }
  /// Shows or hides the start button and the head.
  void switchButton(bool on);
  /// Shows the own player's name, beans and head anew.
  void refresh();

  /// To the room list; after a failed login, by way of a new one.
  void menuStartGameButtonCallback();
  void menuCloseCallback();
  /// The kind of a network message that a box asks the player to confirm.
  enum NetMessageType : int { kFatalNetMessage = 15 };
  /// The answer to such a box: the fatal kind ends the program.
  void onConfirm(NetMessageType messageType);
  // No control of this edition leads to these.
  void menuChangeUserButtonCallback();
  void menuSetButtonCallback();
  void menuNoticeButtonCallback();
  void menuGiftButtonCallback();
  void menuMoreGameButtonCallback();

  void keyEnterClicked() override;
  void keyArrowClicked(Key arrow) override;
  void keyBackClicked() override;
  bool ccTouchBegan(const Touch& /*touch*/) override { return true; }

  void onNetGetUserAddOnInfo() override;
  void onPlazaConnectTimeOut() override;
  void onNetRevCMsg(const std::string& text) override;
  void onChangeInfo(bool succeeded, const std::string& text) override;
  void onSendGoldRet() override;
  void onGiftGold() override;
  void onCloseLoadingPage(bool goToTable) override;
  void onNetGameDisConnection() override;

 protected:
  void onEnter() override;

 private:
  /// By `enCursor`; no key leads to the last one.
  static constexpr Point focusPoints[] = {{666, 646}, {486, 432}, {678, 556},
                                          {842, 496}, {522, 496}, {-100, -100}};

  void connect(UserInfo& panel) override;
  void registerWithTouchDispatcher();
  void addFurniture();
  /// Logs in under the wait overlay, which then leads to `nextScene`, if any.
  void login(Navigation::SceneFactory nextScene = {});
  /// The wait overlay is up, with no box above it to answer.
  bool isWaiting() const;
  /// The login or the registration dialog, while it is in front. They take no key but Back.
  Dialog* openAccountDialog() const;
  void askBeforeExit();

  void showVipNotice();
  void dismissVipNotice();

  void armGiftTimer();
  void DelayShowLoginSend();
  /// The server's text about the gift, once.
  void showGiftMessage(int seconds);

  HeadAnimation* headAnimation = nullptr;
  Label* nameLabel = nullptr;
  Label* beanLabel = nullptr;
  AnimationButton* startButton = nullptr;
  Node* cursor;
  enCursor focusIndex = enCursor::Start;
  Node* vipTips = nullptr;
  Node* vipCursor = nullptr;
  bool vipPending = false;  ///< The member notice waits for Enter.
  LazyChild<LayerLoginSend> layerLoginSend;
  LazyChild<LayerLogin> layerLogin;
  LazyChild<LayerSet> layerSet;
};

}  // namespace landlord
