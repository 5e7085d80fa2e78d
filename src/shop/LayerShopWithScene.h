// The recharge shop: five bean packs on two pages. It covers the room list or is a scene of its own, and
// takes its own keys, Back too. It never sees a payment's result: the room list or the table books that.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"
#include "net/ScreenEvents.h"

namespace landlord {

class HandSprite;
class LayerOfShopItem;
class Layout;
class ScrollView;
class TipItem;

class LayerShopWithScene : public Layer, public ScreenEvents {
 public:
  /// What an opener shows instead, on a channel without a shop.
  static constexpr std::string_view kComingSoon = "您好，此功能近期将开放，敬请关注。";

  /// Where Back leads: to a new room list or, once, to the personal-information screen.
  static inline bool isFromLayerRoom = true;

  /// Visible at once.
  static Ref<LayerShopWithScene> create();
  /// Registers nothing with the dispatcher.
  static Ref<Scene> scene();
  LayerShopWithScene();

  void show() { setVisible(true); }
  /// The toast, on which the room list tells a payment's result.
  TipItem* tipItem() const { return _toast; }

  /// Heard only if an opener registers the shop with the dispatcher.
  void onChangeInfo(bool succeeded, const std::string& text) override;

  /// For a layout with pack buttons of its own: buys the pack whose price the button's label shows.
  static void touchShopItemButtonEvent(const Node& button);
  static constexpr int kTagPriceLabel = 27;
  /// Lights the dot of the page that has been turned to.
  void pageViewEvent(int page);

  void keyBackClicked() override;
  /// The return button: what Back does.
  void touchReturnButtonEvent() { keyBackClicked(); }
  void keyEnterClicked() override;
  void keyArrowClicked(Key arrow) override;
  /// Keeps touches from the screen underneath.
  bool ccTouchBegan(const Touch& /*touch*/) override { return isShown(); }

 private:
  void setScrollView();
  void setPageIndex();
  /// Turns to the page of a card.
  void setFocus(int focus);

  Layout* _layout;
  ScrollView* _scrollView = nullptr;
  std::vector<LayerOfShopItem*> _cards;
  TipItem* _toast;
  HandSprite* _hand;
  int _focus = 0;
};

}  // namespace landlord
