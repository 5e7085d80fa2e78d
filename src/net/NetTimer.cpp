/*
 * Creates one node outside the scenes on first use and lets its frame callback drive the managers'
 * update methods.
 */
#include "net/NetTimer.h"

#include "core/GameSound.h"
#include "core/host/DownLoadPicManager.h"
#include "core/host/MemberManager.h"
#include "core/pay/PayManager.h"
#include "net/NetManager.h"
#include "net/PingManager.h"

namespace landlord {

NetTimer* NetTimer::getNetTimer() {
  // Never released: the scheduler may be gone first when the process ends.
  static const auto* instance = [] {
    const auto* timer = new Ref<NetTimer>(make<NetTimer>());
    (*timer)->scheduleUpdate();
    (*timer)->enter();
    return timer;
  }();
  return instance->get();
}

void NetTimer::update(float /*seconds*/) {
  // The links come first, so that a ping's answer received by now is taken in before the
  // keep-alive judges its wait.
  NetManager::getNetManager()->update();
  PingManager::getPingManager()->update();
  PayManager::getPayManager()->update();
  GameSound::getGameSound()->update();
  MemberManager::getMemberManager()->update();
  DownLoadPicManager::getDownLoadPicManager()->update();
}

}  // namespace landlord
