// What the hall and the room list share: the wait overlay, the two boxes and the toast, the way into a room
// that needs no seat, and the answer to a shake.
#pragma once

#include "engine/scene/Layer.h"
#include "net/MessageDelegate.h"
#include "ui/LazyChild.h"

namespace landlord {

class LayerMsgBoxTip;
class LayerMsgBoxYesOrNo;
class TipItem;
class UserInfo;
class WaitLayer;

/// A scene that holds a new `Screen`. Both are tagged with the kind, and the screen gets the events from now
/// on.
template <class Screen>
Ref<Scene> makeScreenScene(UIStatus kind) {
  Ref<Scene> scene = Scene::create();
  scene->setTag(kind);
  MessageDelegate::getMessageDelegate()->setScene(scene->addChild(make<Screen>(), 0, kind), kind);
  return scene;
}

class HallScreen : public Layer, public ScreenEvents {
 public:
  // Made hidden on first use.
  WaitLayer* getWaitLayer();
  LayerMsgBoxYesOrNo* getLayerMsgBoxYesOrNo();
  LayerMsgBoxTip* getLayerMsgBoxTip();
  UserInfo* getUserInfo();
  TipItem* getTipItem() const { return tipItem; }

  /// Another screen takes over at the end of this frame, so this one must start nothing more.
  static bool isReplaced();

  // No control of this edition leads to these two.
  void menuYaoyiyaoButtonCallback();
  void yaoYiYaoCancelCallback();

  /// The user panel, while it lies on top, takes Back and keeps the other keys from the screen.
  void onKey(Key key) override;
  /// Acts on the host's answer to a shake.
  void update(float seconds) override;

  void setWaitLayerShown(bool shown) override;
  void onCloseLoadingPage(bool goToTable) override;
  void onNetGameDisConnection() override;

 protected:
  struct Depths {
    int wait, question, tipBox, userInfo, toast;
  };
  static constexpr int kShortToast = 2, kLongToast = 5;  ///< Seconds.
  static constexpr char kConnectionFailed[] = "连接失败，请检查网络设置";

  HallScreen(Depths depths, Point toastAt);

  /// Tells a new user panel what its buttons do on this screen.
  virtual void connect(UserInfo& panel) = 0;

  static void playHallMusic();
  /// A toast whose background follows its text.
  void showFittedToast(const std::string& text, int seconds);

  /// Logs when it makes the overlay.
  class WaitLayerChild : public LazyChild<WaitLayer> {
   public:
    using LazyChild::LazyChild;
    WaitLayer* get();
    WaitLayer* operator->() { return get(); }
  };

  WaitLayerChild waitLayer;
  LazyChild<LayerMsgBoxYesOrNo> msgBoxYesOrNo;
  LazyChild<LayerMsgBoxTip> msgBoxTip;
  LazyChild<UserInfo> userInfo;

 private:
  TipItem* tipItem;
};

}  // namespace landlord
