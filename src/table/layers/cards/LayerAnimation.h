// The table's effects. A new one replaces the one that is running. They make no sound of their own.
#pragma once

#include "engine/scene/Layer.h"
#include "rules/Card.h"

namespace landlord {

class LayerAnimation : public Layer {
 public:
  static Ref<LayerAnimation> create();

  /// The effect of a logical chair's play, if its type has one.
  void play(int chair, const CARD_SUIT& play);
  void playRocket();
  /// At a view seat.
  void playBomb(int seat);
  void playDragon();
  void playPlane();
  /// The spring; it stays until the next effect or `clear`.
  void playChunTian();
  /// Stamps a view seat as fled; the stamp stays.
  void playFlee(int seat, bool clearFirst);
  /// Turns over the wild card, or the bottom cards in a hand without one.
  void playFanPai();
  void playFanDiPai();
  /// The second halves of the reveals, when the first card back has turned: the faces for two seconds.
  void fanPaiCallBack();
  void fanDiPaiCallBack();
  void clear();
  void begin() { clear(); }

 private:
  void delayPlay();
  void showFaceUp(const SSlandlordCard& card, Point position);

  // Of the last play.
  int animSeat = 0;
  int animType = SUIT_NONE;
};

}  // namespace landlord
