/*
 * Builds the settings dialog and keeps three things in step: its controls, the stored settings and
 * the mute box. Each check box is described by a row holding the getter and setter it is bound to,
 * so one click handler serves all six. The sliders are not bound that way: their values are read
 * and stored whenever a touch ends. Muting links the two groups, since its box changes the sliders
 * and the sliders change the box.
 */
#include "account/dialogs/LayerSet.h"

#include "core/Canvas.h"
#include "core/store/SetConfig.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/SelectSprite.h"

namespace landlord {
namespace {

constexpr Size kFrame{652, 469};

// From the frame's centre, y up.
constexpr Point kMusicCaption{-232, 124}, kMusicSlider{-175, 109};
constexpr Point kEffectsCaption{-232, 50}, kEffectsSlider{-175, 39};
constexpr Point kDivider{0, 18};
/// The x of a column's boxes and the x on which its labels are centred.
struct Column {
  float box, label;
};
constexpr Column kLeft{-237, -148}, kRight{63, 138};
// One offset per row, from the frame's centre with y up: the first row lies at -16, just under the
// divider at 18.
constexpr float kRows[] = {-16, -86, -154};

constexpr int kFontSize = CommonFunction::GetValueByDev(13);
constexpr Color kLabelColor{156, 127, 56};
// Given to both volumes when the mute box is cleared; the levels from before muting are not kept
// here.
constexpr int kVolumeAfterMute = 50;

SetConfig& config() {
  return *SetConfig::getSetConfig();
}

/// The base class draws the title, so the sheet has to be there before it is built.
std::string_view loadTitle() {
  SpriteFrameCache::loadSheet("Image/set/set.plist");
  return "set_systemset.png";
}

}  // namespace

struct LayerSet::Option {
  Tag tag;
  std::string_view label;
  Column column;
  float row;
  // Pointers to members of SetConfig, called on `config()`. A new box needs only a tag, a row in
  // `kOptions` and this pair.
  bool (SetConfig::*get)() const;
  void (SetConfig::*set)(bool);
};

Ref<LayerSet> LayerSet::create() {
  return make<LayerSet>();
}

LayerSet::LayerSet() : LayerDlgBase(kFrame.width, kFrame.height, loadTitle()) {
  static constexpr Option kOptions[] = {
      {kTagNoChat, "屏蔽聊天", kLeft, kRows[0], &SetConfig::getNoChat, &SetConfig::setNoChat},
      {kTagShock, "震动", kRight, kRows[0], &SetConfig::getShock, &SetConfig::setShock},
      {kTagOpenHelp, "打开帮助", kLeft, kRows[1], &SetConfig::getOpenHelp, &SetConfig::setOpenHelp},
      {kTagNoSound, "静音", kRight, kRows[1], &SetConfig::getNoSound, &SetConfig::setNoSound},
      {kTagReadCard, "语音报牌", kLeft, kRows[2], &SetConfig::getReadCard, &SetConfig::setReadCard},
      {kTagTipOutCard, "提示出牌", kRight, kRows[2], &SetConfig::getTipOutCard, &SetConfig::setTipOutCard},
  };
  // The boxes come before the sliders, whose pointers have no value until they are assigned below,
  // so `addOption` must not touch them.
  for (const Option& option : kOptions) addOption(option);

  const Point centre = frameRect().centre();
  addImage("set_music.png", centre + kMusicCaption, kDepthContent);
  addImage("set_effect.png", centre + kEffectsCaption, kDepthContent);
  addImage("set_line.png", centre + kDivider, kDepthContent);
  _music = addChild(ProgressBar::create("set_slideback.png", "set_redslide", "set_blue", config().getMusic()),
                    centre + kMusicSlider, kDepthContent);
  _effects =
      addChild(ProgressBar::create("set_slideback.png", "set_blueslide", "set_red", config().getEffect()),
               centre + kEffectsSlider, kDepthContent);
}

void LayerSet::addOption(const Option& option) {
  const Point centre = frameRect().centre();
  const Point place = centre + Point{option.column.box, option.row};
  const auto box = SelectSprite::selectWithFrameName("set_checkbox0.png", "set_checkbox1.png");
  box->setState((config().*option.get)());
  // The lambda holds its own copy of the option. The tag is what `checkBox` later finds the button
  // by.
  addButton(
      box, nullptr, [this, option] { checkBoxClick(option); }, place, option.tag);
  addChild(Label::create(option.label, kTextFont, kFontSize, kLabelColor),
           centre + Point{option.column.label, option.row}, kDepthContent);
}

SelectSprite* LayerSet::checkBox(Tag tag) const {
  // The cast holds because `addOption` gives the button a SelectSprite as its picture. Pass only
  // tags that were added there.
  return static_cast<SelectSprite*>(button(tag)->normalImage());
}

void LayerSet::checkBoxClick(const Option& option) {
  SelectSprite* box = checkBox(option.tag);
  // The box flips first, so that `isSelect` gives the new state to the setter.
  box->switchState();
  (config().*option.set)(box->isSelect());
  if (option.tag != kTagNoSound) return;

  if (!box->isSelect()) {
    config().setMusic(kVolumeAfterMute);
    config().setEffect(kVolumeAfterMute);
  }
  // The sliders must show the stored volumes, because `ccTouchEnded` writes the sliders' values
  // back. Left at 0 after unmuting, they would replace the stored 50 with 0 and tick the box
  // again.
  showStoredVolumes();
}

void LayerSet::showStoredVolumes() {
  _music->setByValue(config().getMusic());
  _effects->setByValue(config().getEffect());
}

bool LayerSet::ccTouchBegan(const Touch& touch) {
  if (!LayerDlgBase::ccTouchBegan(touch)) return false;
  // Both sliders hear each touch that the base class accepts, and their answers are not used.
  for (ProgressBar* slider : {_music, _effects}) slider->ccTouchBegan(touch);
  return true;
}

void LayerSet::ccTouchMoved(const Touch& touch) {
  LayerDlgBase::ccTouchMoved(touch);
  for (ProgressBar* slider : {_music, _effects}) slider->ccTouchMoved(touch);
}

void LayerSet::ccTouchEnded(const Touch& touch) {
  LayerDlgBase::ccTouchEnded(touch);
  for (ProgressBar* slider : {_music, _effects}) slider->ccTouchEnded(touch);
  // Read only after the sliders have handled the end of the touch. This runs for a touch that
  // ended anywhere, not just on a slider.
  config().setMusic(_music->getValue());
  config().setEffect(_effects->getValue());

  const bool silent = _music->getValue() == 0 && _effects->getValue() == 0;
  checkBox(kTagNoSound)->setState(silent);
  config().setNoSound(silent);
}

void LayerSet::ccTouchCancelled(const Touch& touch) {
  LayerDlgBase::ccTouchCancelled(touch);
  // Stores nothing. Whatever values the sliders hold are stored when the next touch ends.
  for (ProgressBar* slider : {_music, _effects}) slider->ccTouchCancelled(touch);
}

}  // namespace landlord
