// The three seat heads of the table. Operations that take a chair take the server's chair number and do
// nothing for one that has no seat on the screen (no chair, or any chair while the own one is unset).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Layer.h"

namespace landlord {

class HeadItem;

class LayerHead : public Layer {
 public:
  /// For `hideLeftCard` and `hideJiaBei`.
  static constexpr int kAllChairs = -1;

  static Ref<LayerHead> create();
  LayerHead();

  /// Shows or refreshes the head of a user of the table, or clears that of another user who stood up.
  void onNetUserStatus(int32_t dbid);
  /// Clears the seat that the user last sat on and stops the start countdown.
  void onNetUserLeft(int32_t dbid);

  /// The waiting layout, and the playing layout, which also moves the own ready text beside its head.
  void setPos();
  void setPlayPos();

  /// Hides every mark and count of the last hand.
  void clear();
  /// Hides the left and the right head.
  void clearOtherPlayer();

  /// Marks the hand's landlord, and nobody else.
  void setLord();
  void onChat(int chair, const std::string& text);
  void playAlarm(int chair);
  void setLeftCard(int chair, int count);
  void hideLeftCard(int chair);
  /// `kind` is the multiple, 2 or 4.
  void setJiaBei(int chair, int kind, bool pop);
  void hideJiaBei(int chair);
  /// The own head's show-cards mark; `kind` is the multiple, 2 or 4.
  void setMingPai(int kind, bool pop);
  void hideMingPai();
  void hideUserInfo();

  /// By view seat.
  HeadItem* head(size_t seat) const { return _heads[seat]; }

  /// Any touch that nothing else wants closes the pop-ups.
  bool ccTouchBegan(const Touch& touch) override;

 private:
  HeadItem* headOfChair(int chair) const;

  std::array<HeadItem*, 3> _heads{};
};

}  // namespace landlord
