/*
 * Wraps a head picture in a one-item menu and makes it blink at random intervals. `create`
 * replaces the picture and starts the blink timer, which `update` restarts after each blink.
 */
#include "ui/pictures/HeadAnimation.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/scene/Menu.h"
#include "ui/pictures/HeadSprite.h"

namespace landlord {
namespace {

// Seconds between blinks.
constexpr int kShortestPause = 3;
constexpr int kLongestFirstPause = 4;
constexpr int kLongestPause = 19;

}  // namespace

Ref<HeadAnimation> HeadAnimation::create() {
  return make<HeadAnimation>();
}

void HeadAnimation::create(int headIndex, int seat, Callback onClick) {
  Log::debug("HeadAnimation::create headIndex = {},pos = {}", headIndex, seat);
  clear();
  const Ref<HeadSprite> head = HeadSprite::create(headIndex, seat);
  _head = head.get();
  menu = addChild(Menu::create(), 1);
  menuItem = menu->addChild(MenuItem::create(head, nullptr, std::move(onClick)));

  blinkTimer.start(Random::between(kShortestPause, kLongestFirstPause));
  _headIndex = headIndex;
  // Keeps the earlier head when the landlord's is put on: after 3 and then 1000,
  // `_normalHeadIndex` is still 3.
  if (!isLord()) _normalHeadIndex = headIndex;
}

void HeadAnimation::clear() {
  // The item and the head hang below the menu, so their pointers must be cleared along with it.
  // `_normalHeadIndex` survives.
  removeChild(std::exchange(menu, nullptr));
  menuItem = nullptr;
  _head = nullptr;
  _headIndex = kNoHead;
}

void HeadAnimation::play() {
  if (_head) _head->play();
}

void HeadAnimation::update(float /*seconds*/) {
  if (!blinkTimer.isTimeOut(true)) return;
  play();
  blinkTimer.start(Random::between(kShortestPause, kLongestPause));
}

}  // namespace landlord
