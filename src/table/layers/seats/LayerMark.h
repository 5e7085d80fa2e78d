// The table's figures and tips: multiple, base score and wild card at the top; name, beans, box progress or
// match standing at the bottom; the time of day; a toast and a tip line.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace landlord {

class Label;
class MyCard;
class NumberItem;
class Sprite;
class TipItem;

class LayerMark : public Layer {
 public:
  static Ref<LayerMark> create();
  LayerMark();

  /// Shows the base score and the multiple, which pops when it has changed; or resets and hides both.
  void setDifen(bool show);
  /// Shows only the base score's new value, leaving the multiple and what is visible alone.
  void updateDifen();
  /// Shows the hand's wild card, if it has one; or hides it.
  void setLaizi(bool show);
  /// Refreshes the beans and the progress towards the next treasure box.
  void updateBean();
  /// Refreshes the time of day. The table screen calls it every frame.
  void update();
  using Layer::update;

  /// The toast; under 1 second it stays until hidden. A point with a zero coordinate leaves it where it was.
  void showTip(const std::string& text, int seconds, Point at = {});
  void hideTip();

  /// The tip line or, when a frame is named, that picture. A point with a zero coordinate means the usual
  /// place. Unless `seconds` is above 0 it stays until hidden.
  void showTipLabel(const std::string& text, Point at = {}, const std::string& picture = {},
                    float seconds = -1);
  void hideTipLable();

  /// In a match that shows its standing, puts wins and rank in place of progress and name. Calling it again
  /// refreshes the two figures.
  void addRankButton();

  /// Asks the server for the match's top ten.
  void openRankClick();
  /// Closes the mission box, or asks the server for the text that opens it.
  void openMissionClick();

 protected:
  void onEnter() override;

 private:
  /// A caption of the bottom bar. On a canvas narrower than the design's the name's and the beans' captions
  /// are wider than the room between their places, so those two are `squeezed` across by the canvas's width.
  Sprite* addCaption(const char* frame, float x, bool squeezed);
  /// A text of the bottom bar, centred on its place.
  Label* addBarLabel(const std::string& text, float x);
  void popMultiple(int multiple);

 public:
  NumberItem* multipleNumber;
  NumberItem* difenNumber;
  MyCard* laiziCard;
  Sprite* duijuSprite;
  Sprite* nichengSprite;
  Sprite* jindouSprite;
  Sprite* jindouLxSprite;  ///< The beans' caption in a practice room.
  Label* progressLabel;
  Label* nameLabel;
  Label* beanLabel;
  Label* clockLabel;
  TipItem* tipItem;
  Label* tipLabel;
  Label* winCountLabel;
  Label* rankLabel;
  /// The match's standing has taken the place of progress and name.
  bool rankButtonAdded = false;
};

}  // namespace landlord
