// What each seat last did in this trick: its cards, or the pass marker.
#pragma once

#include "engine/scene/Layer.h"
#include "rules/Card.h"

namespace landlord {

/// One play as an overlapping row, anchored at the middle of its left edge.
class OutCardItem : public Node {
 public:
  static Ref<OutCardItem> create();

  /// With `animate` the cards fly in from the side of the view seat.
  void show(const CardList& cards, bool animate, int seat);
};

/// A seat's row or marker is the child tagged with the view seat.
class LayerOutCards : public Layer {
 public:
  static Ref<LayerOutCards> create();

  /// Redraws all seats from the controller. After a call with `skipNext` one call is ignored, so that the
  /// server's echo of the own play does not fly in again.
  void SetOutCard(bool skipNext);
  /// The next `SetOutCard` redraws, whatever the own play asked: after a lost link the server's snapshot
  /// tells what reached it, and a play sent meanwhile may not have.
  void trustNextRefresh() { skipNextRefresh = false; }
  void InitForReady();

 private:
  void showPlay(int seat);

  bool skipNextRefresh = false;
};

/// The width of a row whose cards are `step` apart and drawn at `scale`.
float getCardListWidth(const CardList& cards, float step, float scale);

}  // namespace landlord
