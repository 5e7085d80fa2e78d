/*
 * Runs the turn clock and passes its beats to the controller. `SetTimer` loads the `Timer` child
 * with a count and an id and schedules `tick`, which lowers the count and calls `CGameView`. The
 * count and the id live in that child, so whoever replaces it must carry them over.
 */
#include "table/layers/notices/LayerTimer.h"

#include "engine/Log.h"
#include "table/controller/CGameView.h"
#include "table/layers/SeatPlaces.h"
#include "ui/pictures/Timer.h"

namespace landlord {
namespace {

constexpr char kClockFrame[] = "clockback.png";
constexpr char kTick[] = "tick";
constexpr int kDepthClock = 1;

}  // namespace

Ref<LayerTimer> LayerTimer::create() {
  return make<LayerTimer>();
}

LayerTimer::LayerTimer() {
  Log::debug("LayerTimer::init 1");
  Log::debug("LayerTimer::init 2");
  timer = addChild(Timer::timerWithFrameName(kClockFrame), kDepthClock);
  timer->setVisible(false);
  Log::debug("LayerTimer::init 3");
}

void LayerTimer::SetTimer(int id, int seconds, int chair, bool visible) {
  const CGameView* view = CGameView::getGameView();
  const int seat = chair == kCurrentChair
                       ? CommonFunction::GetChair(view->m_myChair, view->m_sEnvironment.cbCurrOutCard)
                       : CommonFunction::GetChairEx(chair);
  timer->SetTime(seconds, id);
  // Without a valid seat the clock keeps its last position, but it still counts.
  if (isChair(seat)) timer->setPosition(clockPlace(seat));
  // Visibility affects the picture only: a hidden clock ticks and reports as well.
  timer->setVisible(visible);
  schedule(kTick, 1, [this] { tick(); });
}

void LayerTimer::killTimer() {
  Log::debug(" LayerTimer::killTimer 1");
  timer->clear();
  Log::debug(" LayerTimer::killTimer 2");
  timer->setVisible(false);
  unschedule(kTick);
  Log::debug(" LayerTimer::killTimer 3");
}

bool LayerTimer::isTimerExist(int id) const {
  const bool exists = isScheduled(kTick) && timer->id() == id;
  if (exists) Log::debug("计时器存在");
  return exists;
}

void LayerTimer::onResume() {
  Timer* renewed = addChild(Timer::timerWithFrameName(kClockFrame), timer->position(), kDepthClock);
  renewed->setVisible(timer->isVisible());
  renewed->SetTime(timer->seconds(), timer->id());
  // The old clock goes last, because its state is read above. `timer` already points to the new
  // one when the old child is removed.
  removeChild(std::exchange(timer, renewed));
}

void LayerTimer::tick() {
  CGameView* view = CGameView::getGameView();
  // Zero is tested before counting, so a clock set to 3 reports 2, 1 and 0, and calls `OnTimer` on
  // the fourth tick.
  if (timer->seconds() <= 0) return view->OnTimer(timer->id());
  timer->TimePlus();
  view->OnTimerPerSecond(timer->id(), timer->seconds());
}

}  // namespace landlord
