#include "table/layers/notices/LayerTimer.h"

#include "table/controller/CGameView.h"
#include "table/layers/SeatPlaces.h"
#include "ui/pictures/Timer.h"

namespace landlord {
namespace {

constexpr char kClockFrame[] = "clockback.png";
constexpr char kTick[] = "tick";

}  // namespace

Ref<LayerTimer> LayerTimer::create() {
  return make<LayerTimer>();
}

LayerTimer::LayerTimer() : _timer(addChild(Timer::timerWithFrameName(kClockFrame))) {}

void LayerTimer::SetTimer(int id, int seconds, int chair, bool visible) {
  const CGameView* view = CGameView::getGameView();
  const int seat = chair == kCurrentChair
                       ? CommonFunction::GetChair(view->m_myChair, view->m_sEnvironment.cbCurrOutCard)
                       : CommonFunction::GetChairEx(chair);
  _timer->SetTime(seconds, id);
  if (isChair(seat)) _timer->setPosition(clockPlace(seat));
  _timer->setVisible(visible);
  schedule(kTick, 1, [this] { tick(); });
}

void LayerTimer::killTimer() {
  _timer->clear();
  _timer->setVisible(false);
  unschedule(kTick);
}

bool LayerTimer::isTimerExist(int id) const {
  return isScheduled(kTick) && _timer->id() == id;
}

void LayerTimer::onResume() {
  Timer* renewed = addChild(Timer::timerWithFrameName(kClockFrame), _timer->position());
  renewed->setVisible(_timer->isVisible());
  renewed->SetTime(_timer->seconds(), _timer->id());
  removeChild(std::exchange(_timer, renewed));
}

void LayerTimer::tick() {
  CGameView* view = CGameView::getGameView();
  if (_timer->seconds() <= 0) return view->OnTimer(_timer->id());
  _timer->TimePlus();
  view->OnTimerPerSecond(_timer->id(), _timer->seconds());
}

}  // namespace landlord
