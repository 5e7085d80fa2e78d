#include "ui/pictures/Timer.h"

#include "core/Canvas.h"
#include "engine/scene/Label.h"

namespace landlord {
namespace {

constexpr Point kFirstPlace{0.4785f, 0.647f};  ///< Fractions of the window.
constexpr Point kDialCentre{0.5f, 0.4f};       ///< Fractions of the picture.

}  // namespace

Ref<Timer> Timer::timerWithFrameName(std::string_view frameName) {
  return make<Timer>(frameName);
}

Timer::Timer(std::string_view frameName)
    : Sprite(frameName), _number(addChild(BitmapLabel::create("0", "Image/gamedesk/number.fnt"))) {
  _number->setPosition(contentSize().width * kDialCentre.x, contentSize().height * kDialCentre.y);
  setPosition(changePoint(kFirstPlace.x, kFirstPlace.y));
  setVisible(false);
}

void Timer::SetTime(int seconds, int id) {
  _id = id;
  _seconds = seconds;
  _number->setString(std::to_string(seconds));
}

void Timer::clear() {
  _id = kNoId;
  _seconds = 0;
}

}  // namespace landlord
