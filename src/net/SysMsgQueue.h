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
  bool isCurPlayingSysMsg() const { return _current.has_value(); }
  /// The text on show; empty when there is none.
  std::string getUTF8SysMsg() const;
  /// The marquee has finished. A message with showings left goes back to the end of the queue.
  void onPlayingMsgOver();

  /// Forgets every message, also the one on show.
  void clear();

 private:
  struct CMD_CM_MB_Sys_MsgEx {
    CMD_CM_MB_Sys_Msg sysMsg;  ///< its play times count down
    Duration playDuration;     ///< runs only for a repeating message: the wait for its next showing
    uint64_t arrival = 0;

    void setNextPlayingDuration();
  };

  SysMsgQueue();

  std::optional<CMD_CM_MB_Sys_MsgEx> _current;
  std::deque<CMD_CM_MB_Sys_MsgEx> _waiting;
  Duration _gap;
  uint64_t _arrivals = 0;
};

}  // namespace landlord
