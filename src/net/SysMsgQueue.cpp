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
  gap_.start(kGapSeconds);
}

void SysMsgQueue::onRecvSysMsg(const CMD_CM_MB_Sys_Msg& message) {
  if (waiting_.size() >= kMaxWaiting) {
    Log::info("SysMsgQueue::onRecvSysMsg msgqueue is full , remove a sys msg");
    waiting_.erase(std::ranges::min_element(waiting_, {}, &CMD_CM_MB_Sys_MsgEx::arrival));
  }
  waiting_.push_back({.sysMsg = message, .arrival = arrivals_++});
  waiting_.back().setNextPlayingDuration();
}

bool SysMsgQueue::getNextPlayingSysMsg() {
  if (current_ || !gap_.isTimeOut(false)) return false;
  const auto due = std::ranges::find_if(waiting_, [](CMD_CM_MB_Sys_MsgEx& entry) {
    return !entry.playDuration.isRunning() || entry.playDuration.isTimeOut(true);
  });
  if (due == waiting_.end()) return false;

  current_ = *due;
  waiting_.erase(due);
  if (current_->sysMsg.dwPlayTimes > 0) --current_->sysMsg.dwPlayTimes;
  current_->setNextPlayingDuration();
  return true;
}

std::string SysMsgQueue::getUTF8SysMsg() const {
  return current_ ? CommonFunction::Code_Convert(current_->sysMsg.szText.raw()) : std::string();
}

void SysMsgQueue::onPlayingMsgOver() {
  if (!current_) return;
  if (current_->sysMsg.dwPlayTimes > 0) waiting_.push_back(*current_);
  current_.reset();
  gap_.start(kGapSeconds);
}

void SysMsgQueue::clear() {
  current_.reset();
  waiting_.clear();
}

}  // namespace landlord
