// The base of the pages that stand in for the station list: the room's wall, the player's header and a toast.
#pragma once

#include "engine/scene/Layer.h"

namespace landlord {

class Layout;
class TipItem;

/// Shows the own player's head, account id, beans and coupons in a layout's header widgets.
void fillPlayerHeader(Layout& layout);

class LayerRoomBase : public Layer {
 public:
  /// Draws the header anew from the own player.
  void reset();
  virtual void clickHead();

 protected:
  LayerRoomBase();

  TipItem* tipItem() const { return _tipItem; }

 private:
  Layout* _layout;
  TipItem* _tipItem;
};

}  // namespace landlord
