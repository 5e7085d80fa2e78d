// Asks which of two readings of a play with a wild card is meant. A row is chosen by touch.
#pragma once

#include <array>

#include "rules/Card.h"
#include "table/controller/HandRecords.h"
#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

/// A row of small cards, side by side.
class ChooseCard : public Node {
 public:
  static Ref<ChooseCard> create();

  void setCard(const CardList& cards);
};

class LayerMsgBoxChooseLaizi : public LayerDlgBase {
 public:
  static Ref<LayerMsgBoxChooseLaizi> create();
  LayerMsgBoxChooseLaizi();

  /// The number of cards of each reading; the controller then writes the two readings.
  void setCardCount(int count) { cardCount = count; }
  /// Opens the box on the two readings of up to twenty cards; the box grows to hold them. A wild card in
  /// them (colour 5) is shown, marked, as the value that it stands for. `type` comes back with the answer.
  void ShowChoose(PaiXingChooseType type);
  /// Closes the box and gives the controller the first or the second reading.
  void onPaixing0();
  void onPaixing1();

  MenuItem* choose0Item = nullptr;
  MenuItem* choose1Item = nullptr;
  std::array<CardList, 2> chooseCards;
  int cardCount = 0;
  PaiXingChooseType chooseType{};

 private:
  /// The row's button is tagged with its number.
  MenuItem* addReading(int row, Callback onChosen);
};

}  // namespace landlord
