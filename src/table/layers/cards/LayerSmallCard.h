// The small cards: the three bottom cards in the top strip, and the opponents' open hands.
#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "rules/Card.h"

namespace landlord {

class MyCard;

/// A hand in rows of five, centred on the node.
class SmallHandCard : public Node {
 public:
  static Ref<SmallHandCard> create();

  /// A hand of as many cards as are on show changes nothing.
  void show(const CardList& hand);
  void hide();

  int shownCount = 0;  ///< Cards on show; 0 while hidden.
};

/// Where the largest open hand, of four rows, lies at a side seat's place, in the window.
Rect openHandArea(int seat);

class LayerSmallCard : public Layer {
 public:
  static constexpr int kBothHands = -1;

  static Ref<LayerSmallCard> create();
  LayerSmallCard();

  /// Shows at most three cards, and none from the first invalid one on.
  void setDiPai(const CardList& cards);
  void hideDiPai();
  /// Opens the hand of an opponent's logical chair; any other chair does nothing.
  void showPai(int chair, const CardList& hand);
  /// 0 is the left hand and 1 the right one.
  void hideSmallHandCard(int which = kBothHands);

 private:
  std::array<MyCard*, 3> diPaiCards{};
  std::array<SmallHandCard*, 2> handCards{};  ///< The left seat's, then the right seat's.
};

}  // namespace landlord
