// The tabbed panel about the own player: head, account and beans on the left, four pages on the right. It
// lies over its screen, starts hidden and is worked by touch; the screen passes it the Back key.
#pragma once

#include <string>
#include <vector>

#include "ui/LazyChild.h"
#include "ui/MenuLayer.h"
#include "ui/controls/TabRow.h"

namespace landlord {

class HeadAnimation;
class Label;
class LayerMyInfo;
class LayerPersnalSet;
class LayerRank;
class LayerSafeInfo;
class LayerShopProperty;
class Sprite;
class TipItem;

/// The pages that the panel can open with. The props are reached only through their tab.
enum class enumUserInfoPage { MyInfo = 0, SafeInfo = 1, GameInfo = 2 };

class UserInfo : public MenuLayer<> {
 public:
  static constexpr int kOwnHead = -1;

  static Ref<UserInfo> create();
  UserInfo();

  /// Told after the player has closed the panel.
  Callback onClosed;
  /// Opens the screen's recharge shop. Where there is none, leave it empty.
  Callback openShop;
  /// Whether `menuShowframeCallback` hides the panel.
  bool showFrame = false;

  /// Any other value than the three pages leaves the tabs as they were.
  void show(enumUserInfoPage page);
  /// Leaves the pages as they are.
  void hide();
  /// For the Back key: hides the avatar chooser if it is open, else closes the panel.
  void back();
  /// Reads the left column and the props' counts again.
  void reset();
  void RefreshUserInfo();
  /// Hides the panel for the shop; without a shop it closes the panel.
  void menuRechargeCallback();
  void menuShowframeCallback();
  /// Lines the tabs up edge to edge, in place of their slight overlap.
  void setTabPos();

  /// A head index that differs from the present one is saved at once; `kOwnHead` reads the player's own.
  void setHead(int index);
  int headIndex() const { return _headIndex; }
  /// The hall has answered a change: shows its text, and the name and head that hold now.
  void onChangeInfo(const std::string& text);

  // Each page is made, closed, on first use.
  LayerMyInfo* getLayerMyInfo();
  LayerSafeInfo* getLayerSafeInfo();
  LayerRank* getLayerRank();
  TipItem* tip() const { return _tip; }

  void ccTouchEnded(const Touch& touch) override;

 private:
  enum Tab { kTabMyInfo, kTabSafeInfo, kTabGameInfo, kTabProps, kTabCount };
  enum BoardDepth { kDepthCaptions = 1, kDepthFront, kDepthMenu, kDepthPages, kDepthProps };
  enum Depth { kDepthBoard = 1, kDepthChooser, kDepthToast };

  void addColumn();
  void addTabs();
  void closePages();
  void markTab(Tab chosen);
  void menuTabSelect(Tab tab);
  void menuCloseCallback();
  void clickHead();

  Node* _board;
  LazyChild<LayerMyInfo> _myInfo{*_board, kDepthPages};
  LazyChild<LayerSafeInfo> _safeInfo{*_board, kDepthPages};
  LazyChild<LayerRank> _rank{*_board, kDepthPages};
  LayerShopProperty* _props;
  LayerPersnalSet* _chooser = nullptr;
  HeadAnimation* _head;
  std::vector<Label*> _figures;
  TabRow _tabs;
  Sprite* _tabMarker;
  TipItem* _tip;
  int _headIndex = kOwnHead;
};

}  // namespace landlord
