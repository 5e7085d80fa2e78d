// The avatar chooser: a carousel of the four heads over the whole window. It takes every touch while open,
// and no keys: its opener calls the button operations.
#pragma once

#include <array>
#include <functional>

#include "ui/MenuLayer.h"

namespace landlord {

class Sprite;

class LayerPersnalSet : public MenuLayer<LayerColor> {
 public:
  static constexpr int kHeadCount = 4;
  static constexpr int kNoHead = -1;

  /// Told the chosen head, 1 to 4, or `kNoHead`.
  using SetHead = std::function<void(int head)>;

  /// Visible, but without touches until `show`.
  static Ref<LayerPersnalSet> layer();
  LayerPersnalSet();

  /// `index` is the head to start on, from 0.
  void show(SetHead setHead, int index);
  /// Tells nobody.
  void hide();
  /// Closes and tells the opener; nothing while hidden.
  void selectRole(int head);

  /// Nothing at the end of the row.
  void menuLeftCallback() {
    if (_index > 0) centreOn(_index - 1);
  }
  void menuRightCallback() {
    if (_index < kHeadCount - 1) centreOn(_index + 1);
  }
  void menuConfirmCallback() { selectRole(_index + 1); }
  void menuReturnCallback() { selectRole(kNoHead); }
  void menuMemberCallback() { hide(); }
  void keyBackClicked() override { menuReturnCallback(); }

  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  /// A cancelled touch leaves the heads where it dragged them; the next touch drags them on from there.
  void ccTouchEnded(const Touch& touch) override;

 private:
  /// An index beyond an end gives that end's head.
  void centreOn(int index);
  /// Lines the heads up, the centred one at window x `x`.
  void arrange(float x);
  /// Puts the other heads at whole spacings beside head `k`, where it stands.
  void setOtherSpritePosition(int k);
  /// A head's scale at window x `x`: it shrinks with the distance from the middle.
  static float getScale(float x);

  SetHead _setHead;
  std::array<Sprite*, kHeadCount> _heads{};
  /// Where the centred head stood when the touch began.
  float _dragOriginX = 0;
  int _index = 0;
};

}  // namespace landlord
