// The detailed account of the last hand: the players and their gains, what made up the multiple, the table
// fee and the current mission. Its figures are fixed when it is made.
#pragma once

#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

/// Amounts won and lost, and prizes.
inline constexpr Color kAmountColor{255, 93, 116};

class HandSprite;

class LayerResultMore : public LayerDlgBase {
 public:
  static Ref<LayerResultMore> create(Callback onContinue);
  explicit LayerResultMore(Callback onContinue);

  /// Shows the newest mission text, if the dialog was made with one.
  void setTaskText();

 private:
  void addPlayer(size_t seat);
  void addMultiples();
  void addMission();
  Sprite* addPicture(std::string_view frame, Point place, int depth = 0);
  Label* addText(std::string_view text, Point place, float size, Color color);

  Node* _sheet;  ///< Holds the content, which shrinks as one in a narrow window.
  Label* taskLabel = nullptr;
  HandSprite* dialogCursor = nullptr;
};

}  // namespace landlord
