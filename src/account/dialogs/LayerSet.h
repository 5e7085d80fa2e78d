// The settings dialog: two volume sliders and six check boxes, each change stored at once. It is worked by
// touch only, and its screen's Back key hides it.
#pragma once

#include "ui/dialogs/LayerDlgBase.h"

namespace landlord {

class ProgressBar;
class SelectSprite;

class LayerSet : public LayerDlgBase {
 public:
  /// The check boxes' tags, for `button`.
  enum Tag { kTagNoChat = 100, kTagShock, kTagOpenHelp, kTagNoSound, kTagReadCard, kTagTipOutCard };

  static Ref<LayerSet> create();
  LayerSet();

  ProgressBar* musicSlider() const { return _music; }
  ProgressBar* effectsSlider() const { return _effects; }
  SelectSprite* checkBox(Tag tag) const;

  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  /// Stores both volumes. The mute box follows them: it is ticked exactly when both are 0.
  void ccTouchEnded(const Touch& touch) override;
  void ccTouchCancelled(const Touch& touch) override;

 private:
  struct Option;

  void addOption(const Option& option);
  void checkBoxClick(const Option& option);
  void showStoredVolumes();

  ProgressBar* _music;
  ProgressBar* _effects;
};

}  // namespace landlord
