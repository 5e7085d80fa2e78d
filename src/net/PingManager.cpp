/*
 * Runs the room's keep-alive as a cycle on one timer: wait, send a ping, wait for its answer, wait
 * again. start() begins the cycle, OnPingMe keeps it going, and an answer that stays out ends it
 * until the next start().
 */
#include "net/PingManager.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "net/NetManager.h"

namespace landlord {
namespace {

constexpr int kWaitSeconds = 10;

}  // namespace

PingManager* PingManager::getPingManager() {
  static PingManager instance;
  return &instance;
}

void PingManager::start() {
  waitIn(PingStatus_Start);
}

void PingManager::stop() {
  _state = PingStatus_Stop;
  _wait.stop();
}

void PingManager::OnPingMe() {
  if (_state == PingStatus_Sent) waitIn(PingStatus_Answered);
}

void PingManager::update() {
  NetManager& net = *NetManager::getNetManager();
  if (!net.getEncTcpRoom() || !_wait.isTimeOut(true)) return;
  if (_state == PingStatus_Sent) {
    Log::warning(" PingStatus_TimeOut");
    // The timer is not started again, so no further ping goes out.
    _state = PingStatus_TimeOut;
    return;
  }
  net.sendOldCommand(wire::Cmd::Ping, wire::bytesOf(static_cast<uint32_t>(Clock::now().count())));
  waitIn(PingStatus_Sent);
  Log::info("sendOldCommand CMD_PING_USER");
}

void PingManager::waitIn(PingStatus state) {
  _state = state;
  _wait.start(kWaitSeconds);
}

}  // namespace landlord
