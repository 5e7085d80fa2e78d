/*
 * Builds a head from two pictures: the open one, which stays visible, and a shut-eyed one laid
 * over its top edge. A blink only shows and hides the upper picture. Everything goes through the
 * `eyesClosed` toggle, so `play` and direct calls share one state.
 */
#include "ui/pictures/HeadSprite.h"

#include "engine/Random.h"
#include "engine/scene/Action.h"
#include "ui/Style.h"
#include "ui/animation/FrameLoop.h"

namespace landlord {
namespace {

constexpr float kBlinkSeconds = 0.1f;

bool randGetBool() {
  return Random::next() % 2 == 0;
}

}  // namespace

std::string headFrame(int headIndex, bool eyesShut) {
  return numberedFrame("show" + std::to_string(headIndex) + "_", eyesShut ? 1 : 0);
}

Ref<HeadSprite> HeadSprite::create(int headIndex, int seat) {
  return make<HeadSprite>(headIndex, seat);
}

HeadSprite::HeadSprite(int index, int seat) : headIndex(index) {
  const bool mirrored = seat == kMirroredSeat;

  openSprite = addChild(Sprite::create(headFrame(headIndex)));
  openSprite->setAnchor(kAnchorBottomLeft);
  openSprite->setFlipX(mirrored);
  const Size size = openSprite->contentSize();
  setContentSize(size);

  closedSprite =
      addChild(Sprite::create(headFrame(headIndex, true)), Point{mirrored ? size.width : 0, size.height}, 1);
  closedSprite->setAnchor(mirrored ? Point{1, 1} : kAnchorTopLeft);
  closedSprite->setFlipX(mirrored);
  closedSprite->setVisible(false);
}

void HeadSprite::play() {
  const int blinks = randGetBool() ? 2 : 1;
  // One blink is two toggles 0.1 seconds apart, so two blinks make four. The count must stay even,
  // or the eyes would end in the opposite state.
  runAction(act::repeat(act::sequence({act::call([this] { OnCloseEye(); }), act::delay(kBlinkSeconds)}),
                        2 * blinks));
}

}  // namespace landlord
