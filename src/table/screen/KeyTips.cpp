/*
 * Shows one picture per key in four fixed slots, choosing for each between frames by what the key
 * can do at the moment. The caller passes in that state, as nothing about the cards is kept here.
 * Each show method makes its slots visible, and only hideAll() takes them away again.
 */
#include "table/screen/KeyTips.h"

#include "core/Canvas.h"
#include "engine/scene/Sprite.h"

namespace landlord {
namespace {

// Fractions of the window.
constexpr std::array kColumns{0.252f, 0.418f, 0.584f, 0.75f};
// All four slots share this height.
constexpr float kRow = 0.38f;

}  // namespace

Ref<KeyTips> KeyTips::create() {
  return make<KeyTips>();
}

// The sprites start without a picture, so they are hidden until show() gives them one.
KeyTips::KeyTips() {
  for (size_t slot = 0; slot < _tips.size(); ++slot) {
    _tips[slot] = addChild(Sprite::create(), changePoint(kColumns[slot], kRow));
    _tips[slot]->setScale(fitScale());
  }
  hideAll();
}

void KeyTips::showEnter(bool canPlay) {
  show(kEnter, canPlay ? "OKOutCard.png" : "OKOutCard_Disable.png");
}

// Down has three meanings, tested in order: a raised card under the cursor comes first, then any
// other raised card, and only with none raised does canHint matter. Up is shown as disabled
// exactly when the cursor's card is already raised.
void KeyTips::showUpAndDown(bool cursorCardRaised, bool anyCardRaised, bool canHint) {
  show(kUp, cursorCardRaised ? "UpSelect_Disable.png" : "UpSelect.png");
  if (cursorCardRaised)
    show(kDown, "Down_DCard.png");
  else if (anyCardRaised)
    show(kDown, "Down_Rest.png");
  else
    show(kDown, canHint ? "Down_Help.png" : "Down_Help_Disable.png");
}

void KeyTips::showBack(bool canPass) {
  show(kBack, canPass ? "Retrun.png" : "Retrun_Disable.png");
}

void KeyTips::hideAll() {
  for (Sprite* tip : _tips) tip->setVisible(false);
}

void KeyTips::show(Slot slot, std::string_view frameName) {
  _tips[slot]->setFrame(frameName);
  _tips[slot]->setVisible(true);
}

}  // namespace landlord
