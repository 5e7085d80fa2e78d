// A plainer page over the hall's two rankings: white rows for a dark background, with no tabs or touches.
#pragma once

#include "account/panel/RankingRows.h"
#include "engine/scene/Layer.h"

namespace landlord {

class LayerSend : public Layer {
 public:
  /// With the overall ranking.
  static Ref<LayerSend> create();
  LayerSend();

  void ShowRank(RankingKind kind) { _rows->fill(kind); }
  void Show() { setVisible(true); }
  void Close() { setVisible(false); }

 private:
  RankingRows* _rows;
};

}  // namespace landlord
