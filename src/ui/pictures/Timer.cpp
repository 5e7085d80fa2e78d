/*
 * Shows a number of seconds on a clock picture and remembers whose or which count it is by an id.
 * The number changes only through `SetTime`, which `TimePlus` also uses.
 */
#include "ui/pictures/Timer.h"

#include "core/Canvas.h"
#include "engine/Log.h"
#include "engine/scene/Label.h"

namespace landlord {
namespace {

constexpr Point kFirstPlace{0.4785f, 0.647f};  ///< Fractions of the window.
constexpr Point kDialCentre{0.5f, 0.4f};       ///< Fractions of the picture.

}  // namespace

Ref<Timer> Timer::timerWithFrameName(std::string_view frameName) {
  Log::debug("Timer::timerWithFrameName 1");
  Ref<Timer> timer = make<Timer>(frameName);
  Log::debug("Timer::timerWithFrameName 2");
  timer->setPosition(changePoint(kFirstPlace.x, kFirstPlace.y));
  // Placed here and not in the constructor, so a timer made without this function has its number
  // elsewhere.
  timer->_number->setPosition(timer->contentSize().width * kDialCentre.x,
                              timer->contentSize().height * kDialCentre.y);
  Log::debug("Timer::timerWithFrameName 3");
  return timer;
}

Timer::Timer(std::string_view frameName) : Sprite(frameName) {
  Log::debug("Timer::init 1");
  Ref<BitmapLabel> number = BitmapLabel::create("0", "Image/gamedesk/number.fnt");
  Log::debug("Timer::init 2");
  _number = addChild(std::move(number));
  setVisible(false);
}

// Takes any value: `TimePlus` at 0 goes on to -1, so the owner has to stop the count.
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
