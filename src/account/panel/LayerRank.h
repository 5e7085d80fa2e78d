// The user panel's third page: the overall and the area top ten, and the player's own rank.
#pragma once

#include "account/panel/PanelPage.h"
#include "account/panel/RankingRows.h"
#include "ui/controls/TabRow.h"

namespace landlord {

class LayerRank : public PanelPage {
 public:
  /// With the overall ranking. `Show` does not read it again; choosing a tab does.
  static Ref<LayerRank> create();
  LayerRank();

  void ShowRank(RankingKind kind);

 private:
  RankingRows* _rows;
  Label* _ownRank;
  TabRow _tabs;
};

}  // namespace landlord
