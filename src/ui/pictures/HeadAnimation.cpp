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
  _menu = addChild(Menu::create(), 1);
  _menu->addChild(MenuItem::create(head, nullptr, std::move(onClick)));

  _blinkTimer.start(Random::between(kShortestPause, kLongestFirstPause));
  _headIndex = headIndex;
  if (!isLord()) _normalHeadIndex = headIndex;
}

void HeadAnimation::clear() {
  removeChild(std::exchange(_menu, nullptr));
  _head = nullptr;
  _headIndex = kNoHead;
}

void HeadAnimation::play() {
  if (_head) _head->play();
}

void HeadAnimation::update(float /*seconds*/) {
  if (!_blinkTimer.isTimeOut(true)) return;
  play();
  _blinkTimer.start(Random::between(kShortestPause, kLongestPause));
}

}  // namespace landlord
