// The older form of the station list, under a tab and with a header from `LayerRoomBase`. No screen of this
// edition builds it. Whoever does hides the present station list and passes this one the keys.
#pragma once

#include "ui/LayerRoomBase.h"

namespace landlord {

class LayerNetRoomList;
class SceneNetRoom;
class TableLayer;

class LayerRoom : public LayerRoomBase {
 public:
  /// The focus targets. The tiles follow `kFirstTile` in the order of their stations.
  enum Target { kHead = 0, kFirstTile = 1, kShop = 13, kExchange, kVote, kQuickEnter, kReturn };

  static Ref<LayerRoom> create(SceneNetRoom& screen);
  explicit LayerRoom(SceneNetRoom& screen);

  /// Also puts the focus back on quick enter.
  void show();
  void hide();
  void ShowNotice();

  int focus() const { return _focus; }

  void keyEnterClicked() override;
  void keyArrowClicked(Key arrow) override;

  void clickHead() override;
  void ZHIFUClick();
  void huodongClick();
  void VoteClick();
  void quickEnterClick();
  void returnClick();
  // The buttons of these three are not shown.
  void rankClick();
  void activeClick();
  void yaoyiyaoClick();

 private:
  void addButtons();
  void addStations();
  /// Shown, with nothing lying over it.
  bool isInReach() const;
  int targetAfter(Key arrow) const;
  /// Turns to a tile's page.
  void setFocus(int target);
  /// A drag turned the list: the focus keeps its column on the new page.
  void followSwipe(int page);

  SceneNetRoom& _screen;
  TableLayer* _tabs = nullptr;
  LayerNetRoomList* _pages = nullptr;
  Node* _voteBadge = nullptr;
  Node* _cursor;
  int _focus = kQuickEnter;
};

}  // namespace landlord
