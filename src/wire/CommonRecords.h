// The records that either server may send: texts, message boxes and system messages.
#pragma once

#include "wire/Gbk.h"

namespace landlord {

/// A request of any length is taken, with zeros for what it leaves out.
struct [[gnu::packed]] CMD_CM_MsgBox_Req {
  static constexpr size_t kMinSize = 0;

  struct [[gnu::packed]] ButtonInfo {
    uint8_t unused[295] = {};
  };

  int32_t dwBoxID = 0;
  int32_t dwParam = 0;  ///< goes back with the answer
  uint8_t unused1[33] = {};
  wire::Text<128> szText;
  uint8_t unused2[17] = {};
  uint8_t cbButtonCount = 0;
  ButtonInfo buttons[10];

  /// The size with only the buttons in use.
  size_t GetBufferSize() const { return sizeof *this - sizeof buttons + cbButtonCount * sizeof(ButtonInfo); }
};
static_assert(sizeof(CMD_CM_MsgBox_Req) == 3137);

struct [[gnu::packed]] CMD_CM_MsgBox_Ret {
  int32_t dwBoxID = 0;
  int32_t dwParam = 0;
  uint8_t cbButton = 0;  ///< 0 confirm, 1 cancel
};
static_assert(sizeof(CMD_CM_MsgBox_Ret) == 9);

/// An announcement.
struct [[gnu::packed]] CMD_CM_MB_Sys_Msg {
  static constexpr uint8_t kMarquee = 0;

  uint8_t cbKind = kMarquee;
  uint16_t unused = 0;
  uint32_t dwPlaySpan = 0;  ///< seconds between two showings
  uint32_t dwPlayTimes = 0;
  wire::Text<256> szText;
};
static_assert(sizeof(CMD_CM_MB_Sys_Msg) == 267);

enum enSysMsgType : uint32_t {
  SYSMSGTYPE_RUBY_RULE = 1,
  SYSMSGTYPE_RUBY_NOTENOUGH = 2,
  SYSMSGTYPE_NOT_MATCHTIME = 3,
  SYSMSGTYPE_MATCH_NEEDRUBY = 4,
  SYSMSGTYPE_MATCHTIME = 5,
  SYSMSGTYPE_RANK_PRIZE = 6,
  SYSMSGTYPE_RANK_NO_PRIZE = 7,
  SYSMSGTYPE_MISSION = 8,
};

/// A special system message, for the match modes and the mission.
struct [[gnu::packed]] CMD_CM_SPC_SysMsg {
  static constexpr size_t kMinSize = 18;

  uint32_t dwMsgID = 0;  ///< enSysMsgType
  uint8_t unused1[6] = {};
  int32_t dwReserved1 = 0;  ///< the rubies a hand costs, or the mission's box kind
  uint32_t unused2 = 0;
  wire::Text<1024> szText;
};

namespace wire {

/// At the start of a server text, this has the rest shown as it is.
inline constexpr std::string_view kShowTextMarker = "MBMSG:";

/// The payload of `Cmd::ServerText`.
Bytes encodeServerText(std::string_view gbk);

/// Its GBK text, which points into `payload` and stops at the terminator, the stated length or the end.
std::optional<std::string_view> decodeServerText(ByteSpan payload);

}  // namespace wire
}  // namespace landlord
