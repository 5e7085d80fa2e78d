// The table's action buttons, and the way off the table. The remote's handlers and the result panel call
// the click operations as if the button had been pressed.
#pragma once

#include "engine/scene/Menu.h"

namespace landlord {

class SceneNetGame;

class GameMenu : public Layer {
 public:
  static Ref<GameMenu> create();
  GameMenu();

  /// Enables play and re-choose.
  void switchEnable(bool enabled);
  /// Shows the show-cards button: alone, or in a row with re-choose and play.
  void showMingPaiButtons(bool alone);
  /// Hides play, pass, re-choose, hint and show-cards.
  void hideMyturnButtons();
  void switchJiaBei(bool shown);
  void switchJiaodizhu(bool shown);
  void switchQiangdizhu(bool shown);

  void readyClick();
  void outcardClick();
  void buchuClick();
  void tipClick();
  /// The next hint, raised in the hand.
  void onTipClick();
  void rechooseClick();
  void jiaodizhuClick();
  void bujiaoClick();
  void qiangdizhuClick();
  void buqiangClick();
  void jiabeiClick();
  void superJiabeiClick();
  void bujiabeiClick();
  void mingpaiClick();

  /// Leaves for the room list; during a hand it asks first.
  void tuichuClick();
  /// Leaves without asking.
  void onTuiChu();

  // These have no button.
  void tuoguanClick();   ///< Toggles auto-play.
  void gongnengClick();  ///< Toggles the tool tray.
  void liaotianClick();  ///< Opens the chat panel.
  void openBoxClick();   ///< Toggles the mission box.
  void rechargeClick();
  void notifyFriendClick();

  // Only `readyItem` is visible at first.
  MenuItem* readyItem;
  MenuItem* chuPaiItem;
  MenuItem* tisItem;
  MenuItem* chongXuanItem;
  MenuItem* buChuItem;
  MenuItem* jiaoItem;
  MenuItem* buJiaoItem;
  MenuItem* qiangItem;
  MenuItem* buQiangItem;
  MenuItem* mingPaiItem;
  MenuItem* jiaBeiItem;
  MenuItem* buJiaBeiItem;
  MenuItem* superJiaBeiItem;

 private:
  SceneNetGame& table() const;
};

}  // namespace landlord
