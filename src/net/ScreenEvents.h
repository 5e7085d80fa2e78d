// What a screen can hear from the servers and the host. A screen derives from this, overrides what it cares
// about and registers with `MessageDelegate::setScene`.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "wire/CommonRecords.h"
#include "wire/PlazaRecords.h"
#include "wire/RoomRecords.h"

namespace landlord {

class NetUser;
struct PayReq;
enum class enMemberReqStatus : int32_t;

/// Handlers run on the game loop, after the shared state has taken in the event, and only on the kinds of
/// screen that their group names. A handler may close links and build other screens. Strings are UTF-8; a
/// record's own text fields are still GBK.
class ScreenEvents {
 public:
  ScreenEvents() = default;
  ScreenEvents(const ScreenEvents&) = delete;
  ScreenEvents& operator=(const ScreenEvents&) = delete;
  /// Withdraws the registration, if it is still this screen's.
  virtual ~ScreenEvents();

  // The hall.
  virtual void onUserRegisterRet(bool /*succeeded*/, const std::string& /*text*/) {}
  /// The login is complete: the own record has its beans, nickname and ranks.
  virtual void onNetGetUserAddOnInfo() {}
  virtual void onSendGoldRet() {}
  virtual void onGiftGold() {}
  virtual void onRecvNotice() {}
  virtual void onPlazaConnectTimeOut() {}

  // The hall and the room list.
  /// Shows the screen's wait overlay, as when a room is being entered, or hides it.
  virtual void setWaitLayerShown(bool /*shown*/) {}
  virtual void onCloseLoadingPage(bool /*goToTable*/) {}

  // The room list.
  virtual void onEnterRoomBigThenMaxGold() {}
  virtual void onMatchContactDuiHuanRet(const std::string& /*text*/) {}
  virtual void onMatchQueryCanDuiHuanRet() {}
  virtual void onMatchBaoMingRet(const CMD_GP_MatchUserApply&) {}
  virtual void onMemberRet(enMemberReqStatus) {}

  // The room list and the table.
  virtual void onNetUserStatus(const CMD_GR_BroadCast_UserStatus&) {}
  virtual void onNetSitDown(const tagANS_SITDOWN&) {}
  virtual void onNetUserBuyGoldTip() {}
  virtual void onRoomConnectTimeOut() {}
  virtual void onMsgBox_Req(const CMD_CM_MsgBox_Req&, const std::string& /*text*/) {}
  virtual void onCMD_CM_SPC_SysMsg(const CMD_CM_SPC_SysMsg&, const std::string& /*text*/) {}
  virtual void onPayRet(const PayReq&) {}
  virtual void onTipMsg(const std::string& /*text*/, int /*seconds*/) {}

  // The table. For both snapshot events the table controller has applied the snapshot already.
  virtual void onNetFirstScene() {}
  virtual void onNetSceneChanged() {}
  virtual void onRecvRule(int32_t /*rule*/) {}
  virtual void onNetUserScore(int32_t /*dbid*/, int32_t /*beans*/, int32_t /*score*/) {}
  virtual void onNetUserRubyInfo(const CMD_GR_User_Ruby_Info&) {}
  virtual void onRecvUserPos(const CMD_GR_UserPos_Info&) {}
  /// The first record of the message.
  virtual void onChangeMyProp(const CMD_GR_GameProp_Change&) {}
  virtual void onRecvMyProp(std::span<const CMD_GR_UserGamePropInfo>) {}
  virtual void onMatchRecvMyRank(const CMD_GR_Match_User_Rank_Info&) {}
  /// Possibly no rows.
  virtual void onMatchRecv10TopRank(std::span<const CMD_GR_Match_User_Rank_Info>) {}
  virtual void onRecvMatchInfo(const CMD_GR_MatchInfo&) {}
  /// `speaker` is null when nobody at the table has the line's index. An emoticon reads "[12]".
  virtual void onNetRecvChatMsg(NetUser* /*speaker*/, const std::string& /*text*/) {}
  virtual void OnSubCMMB_SYS_MSG(const std::string& /*text*/) {}
  virtual void onNetGiveBeanMsg(const std::string& /*text*/) {}

  // The hall, the room list and the table.
  virtual void onNetRevCMsg(const std::string& /*text*/) {}
  virtual void onNetGameDisConnection() {}

  // The hall, the room list, personal information and the shop.
  virtual void onChangeInfo(bool /*succeeded*/, const std::string& /*text*/) {}
};

}  // namespace landlord
