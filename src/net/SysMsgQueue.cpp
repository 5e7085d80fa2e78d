/*
 * Holds announcements until they may be shown, one at a time. A message enters through
 * onRecvSysMsg, moves to curMsg when getNextPlayingSysMsg finds it due, and is queued again or
 * dropped in onPlayingMsgOver. The display has to make that last call, because no other message
 * comes up while curMsg is set. gapDuration, started at construction and after each finished
 * showing, keeps the showings apart.
 */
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

void SysMsgQueue::CMD_CM_MB_Sys_MsgEx::reducePlayingTimes() {
  if (getSysMsgType() == 1 && sysMsg.dwPlayTimes > 0) --sysMsg.dwPlayTimes;
}

void SysMsgQueue::CMD_CM_MB_Sys_MsgEx::setNextPlayingDuration() {
  if (getSysMsgType() == 1)
    playDuration.start(static_cast<int>(std::min<uint32_t>(getPlayingSpan(), INT_MAX)));
}

SysMsgQueue* SysMsgQueue::getSysMsgQueue() {
  // Never destroyed: a marquee that is still shown clears it while the process ends.
  static auto* instance = new SysMsgQueue;
  return instance;
}

SysMsgQueue::SysMsgQueue() {
  gapDuration.start(kGapSeconds);
}

void SysMsgQueue::onRecvSysMsg(const CMD_CM_MB_Sys_Msg& message) {
  Log::info("CMD_CM_MB_Sys_Msg_Queue::onRecvSysMsg");
  if (msgQueue.size() < kMaxWaiting) {
    Log::info("add a sys msg to msgqueue");
  } else {
    Log::info("msgqueue is full , remove a sys msg");
    // A repeating message returns to the end with its old createClock, so the oldest need not be
    // at the front.
    msgQueue.erase(std::ranges::min_element(msgQueue, {}, &CMD_CM_MB_Sys_MsgEx::createClock));
    Log::info("remove a sys msg ");
  }
  msgQueue.push_back({.sysMsg = message, .createClock = arrivals++});
  msgQueue.back().setNextPlayingDuration();
}

bool SysMsgQueue::getNextPlayingSysMsg() {
  if (curMsg || !gapDuration.isTimeOut(false)) return false;
  const auto due = std::ranges::find_if(msgQueue, [](CMD_CM_MB_Sys_MsgEx& entry) {
    return entry.getSysMsgType() == 0 || entry.playDuration.isTimeOut(true);
  });
  if (due == msgQueue.end()) return false;

  curMsg = *due;
  msgQueue.erase(due);
  curMsg->reducePlayingTimes();
  // The wait for the next showing runs from the start of this one, not from its end.
  curMsg->setNextPlayingDuration();
  return true;
}

const std::string& SysMsgQueue::getUTF8SysMsg() {
  utf8Text = curMsg ? CommonFunction::Code_Convert(curMsg->sysMsg.szText.raw()) : std::string();
  return utf8Text;
}

void SysMsgQueue::onPlayingMsgOver() {
  if (!curMsg) return;
  // With 3 play times, 2 are left during the first showing and 0 during the third, after which the
  // message is dropped.
  if (curMsg->getSysMsgType() == 1 && curMsg->getPlayingTimes() > 0) msgQueue.push_back(*curMsg);
  curMsg.reset();
  gapDuration.start(kGapSeconds);
}

void SysMsgQueue::clear() {
  curMsg.reset();
  msgQueue.clear();
}

}  // namespace landlord
