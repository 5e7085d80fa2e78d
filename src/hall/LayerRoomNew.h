// The station list: the player's header, the stations' tiles in pages of three, and five buttons. Its screen
// passes it the keys.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Layer.h"
#include "ui/LazyChild.h"

namespace landlord {

class LayerOfRoomItem;
class LayerMsgBoxTip;
class Layout;
class SceneNetRoom;
class ScrollView;
class TipItem;

class LayerRoomNew : public Layer {
 public:
  /// The focus targets. Those below `kHead` are the tiles of the first twelve stations, by their index; the
  /// tiles of any further stations follow `kReturn`, from `kLaterTiles` on.
  enum Target { kHead = 12, kShop, kExchange, kVote, kQuickEnter, kReturn, kLaterTiles };

  /// The target of a station's tile, and the station of a tile's target (-1 for a button).
  static int focusOfStation(int station);
  static int stationOfFocus(int target);

  static Ref<LayerRoomNew> create(SceneNetRoom& screen);
  explicit LayerRoomNew(SceneNetRoom& screen);

  /// Whether the vote button wears its badge.
  static bool isVoteWanted();

  /// Draws the header anew from the own player.
  void reset();
  /// Also puts the focus back on quick enter.
  void show();
  void hide() { setVisible(false); }
  /// The hall's notice, once, if the hall wants it shown unasked. Nothing in this edition calls it.
  void ShowNotice();

  int focus() const { return focusIndex; }
  /// The page of tiles that the arrows have turned to, from 1.
  int page() const { return pageIndex; }
  TipItem* getTipItem() const { return tipItem; }

  void keyEnterClicked() override;
  void keyArrowClicked(Key arrow) override;

  void touchHeadButtonEvent();
  void clickHead();
  void chongZhiClick();
  void huodongClick();
  void VoteClick();
  void quickEnterClick();
  void returnClick();
  /// For the station buttons, tagged from 1001, of layouts that have them: on the page in view, or in one
  /// row.
  void touchstationItemButtonEvent(int tag);
  void touchstationItemButtonEventByScrollview(int tag);

 private:
  std::function<bool()> coverTest() const;
  void setScollview();
  /// One page on (1) or back (-1), lighting the dots first.
  void turnPage(int step);
  void setFocus(int target);
  /// A swipe turned the strip: the focus keeps its column on the new page.
  void followSwipe(int page);
  void setPageIndex();
  void showNotOpenYet();

  SceneNetRoom& _screen;
  Layout* uiLayer;
  TipItem* tipItem;
  TipItem* tipItemTop;
  Node* cursor;
  int focusIndex = kQuickEnter;
  ScrollView* scrollView = nullptr;
  /// In design points, by target; the tiles of later stations stand where those of the first page do.
  std::array<Point, kLaterTiles> focusPoints{};
  int pageIndex = 1;
  std::vector<LayerOfRoomItem*> _tiles;
  LazyChild<LayerMsgBoxTip> msgBoxTip;
};

}  // namespace landlord
