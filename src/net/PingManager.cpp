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
  state_ = PingStatus_Stop;
  wait_.stop();
}

void PingManager::OnPingMe() {
  if (state_ == PingStatus_Sent) waitIn(PingStatus_Answered);
}

void PingManager::update() {
  NetManager& net = *NetManager::getNetManager();
  if (!net.getEncTcpRoom() || !wait_.isTimeOut(true)) return;
  if (state_ == PingStatus_Sent) {
    Log::warning("PingManager::update PingStatus_TimeOut");
    state_ = PingStatus_TimeOut;
    return;
  }
  net.sendOldCommand(wire::Cmd::Ping, wire::bytesOf(static_cast<uint32_t>(Clock::now().count())));
  waitIn(PingStatus_Sent);
}

void PingManager::waitIn(PingStatus state) {
  state_ = state;
  wait_.start(kWaitSeconds);
}

}  // namespace landlord
