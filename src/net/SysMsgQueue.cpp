#include "net/SysMsgQueue.h"

#include <algorithm>
#include <climits>

#include "core/util/Text.h"
#include "engine/Log.h"

namespace landlord {
namespace {

constexpr size_t kMaxWaiting = 100;
constexpr int kGapSeconds = 10;

}  // namespace

void SysMsgQueue::CMD_CM_MB_Sys_MsgEx::setNextPlayingDuration() {
  const uint32_t span = sysMsg.dwPlaySpan;
  if (span != 0 || sysMsg.dwPlayTimes != 0)
    playDuration.start(static_cast<int>(std::min<uint32_t>(span, INT_MAX)));
}

SysMsgQueue* SysMsgQueue::getSysMsgQueue() {
  // Never destroyed: a marquee that is still shown clears it while the process ends.
  static auto* instance = new SysMsgQueue;
  return instance;
}

SysMsgQueue::SysMsgQueue() {
  _gap.start(kGapSeconds);
}

void SysMsgQueue::onRecvSysMsg(const CMD_CM_MB_Sys_Msg& message) {
  if (_waiting.size() >= kMaxWaiting) {
    Log::info("SysMsgQueue::onRecvSysMsg msgqueue is full , remove a sys msg");
    _waiting.erase(std::ranges::min_element(_waiting, {}, &CMD_CM_MB_Sys_MsgEx::arrival));
  }
  _waiting.push_back({.sysMsg = message, .arrival = _arrivals++});
  _waiting.back().setNextPlayingDuration();
}

bool SysMsgQueue::getNextPlayingSysMsg() {
  if (_current || !_gap.isTimeOut(false)) return false;
  const auto due = std::ranges::find_if(_waiting, [](CMD_CM_MB_Sys_MsgEx& entry) {
    return !entry.playDuration.isRunning() || entry.playDuration.isTimeOut(true);
  });
  if (due == _waiting.end()) return false;

  _current = *due;
  _waiting.erase(due);
  if (_current->sysMsg.dwPlayTimes > 0) --_current->sysMsg.dwPlayTimes;
  _current->setNextPlayingDuration();
  return true;
}

std::string SysMsgQueue::getUTF8SysMsg() const {
  return _current ? CommonFunction::Code_Convert(_current->sysMsg.szText.raw()) : std::string();
}

void SysMsgQueue::onPlayingMsgOver() {
  if (!_current) return;
  if (_current->sysMsg.dwPlayTimes > 0) _waiting.push_back(*_current);
  _current.reset();
  _gap.start(kGapSeconds);
}

void SysMsgQueue::clear() {
  _current.reset();
  _waiting.clear();
}

}  // namespace landlord
