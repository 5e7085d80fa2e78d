/*
 * Animates the normal picture of a menu item. The constructor makes the menu and the item before
 * it calls play, since run needs the item's picture. Both play and playTimes go through run, which
 * stops the current animation before it starts the next.
 */
#include "ui/controls/AnimationButton.h"

#include "engine/scene/Action.h"
#include "ui/animation/FrameLoop.h"
#include "ui/controls/FrameImageMenuItem.h"

namespace landlord {

Ref<AnimationButton> AnimationButton::create(std::string_view normal, std::string_view selected,
                                             std::string prefix, int count, Callback callback) {
  return make<AnimationButton>(normal, selected, std::move(prefix), count, std::move(callback));
}

AnimationButton::AnimationButton(std::string_view normal, std::string_view selected, std::string prefix,
                                 int count, Callback callback)
    : _prefix(std::move(prefix)), _count(count) {
  Menu* menu = addChild(Menu::create(), 1);
  _item = menu->addChild(FrameImageMenuItem::itemFromNormalImageFrame(normal, selected, std::move(callback)));
  play();
}

void AnimationButton::play() {
  run(act::forever(act::animate(_prefix, _count, kUsualFrameSeconds)));
}

void AnimationButton::playTimes(int times) {
  // The closing call to stop puts the first frame back once the last round is over.
  run(act::sequence({act::repeat(act::animate(_prefix, _count, kUsualFrameSeconds), times),
                     act::call([this] { stop(); })}));
}

void AnimationButton::stop() {
  // Setting a frame takes a Sprite, while run manages with a plain Node; a normal picture of
  // another kind is left as it is.
  auto* picture = dynamic_cast<Sprite*>(_item->normalImage());
  if (!picture) return;
  picture->stopAllActions();
  picture->setFrame(numberedFrame(_prefix, 0));
}

void AnimationButton::run(Action action) {
  Node* picture = _item->normalImage();
  if (!picture) return;
  picture->stopAllActions();
  picture->runAction(std::move(action));
}

}  // namespace landlord
