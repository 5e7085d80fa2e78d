// The servers' announcements, kept with their repeat schedule until the table's marquee can show them.
// Game loop only.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/util/Duration.h"
#include "wire/CommonRecords.h"

namespace landlord {

class SysMsgQueue {
 public:
  static SysMsgQueue* getSysMsgQueue();

  /// With a hundred waiting, the one that arrived first makes room.
  void onRecvSysMsg(const CMD_CM_MB_Sys_Msg& message);

  /// Puts the first message that is due on show. False while one is on show, during the ten-second gap after
  /// it, and when none is due.
  bool getNextPlayingSysMsg();
  bool isCurPlayingSysMsg() const { return curMsg.has_value(); }
  /// The text on show; empty when there is none.
  const std::string& getUTF8SysMsg();
  /// The marquee has finished. A message with showings left goes back to the end of the queue.
  void onPlayingMsgOver();

  /// Forgets every message, also the one on show.
  void clear();

 private:
  struct CMD_CM_MB_Sys_MsgEx {
    CMD_CM_MB_Sys_Msg sysMsg;  ///< its play times count down
    Duration playDuration;     ///< runs only for a repeating message: the wait for its next showing
    /// The order of arrival, which tells the oldest surely where two clock readings may be equal.
    uint64_t createClock = 0;

    uint32_t getPlayingSpan() const { return sysMsg.dwPlaySpan; }
    uint32_t getPlayingTimes() const { return sysMsg.dwPlayTimes; }
    /// 1 for a message that repeats, 0 for one that is shown once.
    int getSysMsgType() const { return getPlayingSpan() != 0 || getPlayingTimes() != 0 ? 1 : 0; }
    void reducePlayingTimes();
    void setNextPlayingDuration();
  };

  SysMsgQueue();

  std::optional<CMD_CM_MB_Sys_MsgEx> curMsg;
  Duration gapDuration;
  std::deque<CMD_CM_MB_Sys_MsgEx> msgQueue;
  std::string utf8Text;
  uint64_t arrivals = 0;
};

}  // namespace landlord
