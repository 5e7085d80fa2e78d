// The dispatcher: the one way from the servers, the connection manager and the host to the screens. Each
// event first stores what belongs to the shared state, then goes to the registered screen if its kind takes
// it. Game loop only.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "core/CoreListener.h"
#include "core/Navigation.h"
#include "net/GameEvents.h"
#include "net/ScreenEvents.h"

namespace landlord {

/// A chat line as the table gets it.
struct tagCHAT_INFO {
  uint16_t wSpeakerIndex = 0;  ///< the room user index; 0xFFFF the own player
  std::string text;            ///< UTF-8
};

class MessageDelegate final : public CoreListener {
 public:
  /// The first call also makes it the core's listener.
  static MessageDelegate* getMessageDelegate();

  /// The newest registration wins. A screen registers when it is built, while the old one still runs.
  void setScene(ScreenEvents* screen, UIStatus kind);
  /// Null when the registered screen has died.
  ScreenEvents* getScene() const { return _screen; }
  UIStatus getStatus() const { return _kind; }
  void setGameView(GameEvents* gameView) { _gameView = gameView; }

  // From the hall.
  void onNetLoginSucceed(const CMD_GP_Logon_Success_Ex& logon);
  void onUserRegisterRet(const CMD_GP_Logon_Rigister_Result& result);
  void onSendGoldRet();
  void onGiftGold();
  void onNetGetRoomList(std::span<const tagGameServer> servers);
  void onNetLogonFinish();
  void onNetGetUserAddOnInfo(const CMD_GP_UserGameInfo& info);
  void onRecvNotice();
  void onMatchContactDuiHuanRet(const CMD_GP_SaveUserContactResult& result);
  void onMatchQueryCanDuiHuanRet();
  void onMatchBaoMingRet(const CMD_GP_MatchUserApply& result);
  void onChangeInfo(const CMD_GP_ChangeInfo_Result_V1& result);
  void onPlazaConnectTimeOut();

  // From the room.
  void onNetRoomLogonFinish();
  void onCloseLoadingPage(bool goToTable);
  void onNetGetScoreHeader(std::span<const tagScoreColumnDesc> columns);
  /// Fills the user's figures from `scoreBlock`, which the record's 64 columns hold with zeros after it. A
  /// user is dropped only when the header puts a column beyond those 64 bytes.
  void onNetUserCome(NetUser& user, wire::ByteSpan scoreBlock);
  void onNetUserStatus(const CMD_GR_BroadCast_UserStatus& status);
  void onNetUserScore(const CMD_GR_BroadCast_UserScore& score);
  void onNetUserBuyGoldTip();
  void onNetUserBuyGoldReturn();
  void onNetUserRubyInfo(const CMD_GR_User_Ruby_Info& info);
  void onChangeMyProp(const CMD_GR_GameProp_Change& change);
  void onRecvMyProp(std::span<const CMD_GR_UserGamePropInfo> properties);
  void onRecvUserPos(const CMD_GR_UserPos_Info& position);
  void onMatchRecvMyRank(const CMD_GR_Match_User_Rank_Info& rank);
  void onMatchRecv10TopRank(std::span<const CMD_GR_Match_User_Rank_Info> ranks);
  void onRecvMatchInfo(const CMD_GR_MatchInfo& info);
  void onNetSitDown(const tagANS_SITDOWN& answer);
  void onNetSceneChanged(const wire::Snapshot& snapshot);
  /// Also stores the room and the time, by which a restart finds its way back into the hand.
  void onNetFirstScene(const wire::Snapshot& snapshot);
  void onRecvRule(int32_t rule);
  void onNetRecvGameMsg(uint8_t chair, wire::GameMsg message, wire::ByteSpan body);
  void onNetRevChatMsg(const tagCHAT_INFO& chat);
  void onNetGameDisConnection();
  void onRoomConnectTimeOut();

  // From either server.
  void onMsgBox_Req(const CMD_CM_MsgBox_Req& request);
  void onCMD_CM_SPC_SysMsg(const CMD_CM_SPC_SysMsg& message);
  void onNetRevCMsg(const std::string& text);
  void OnSubCMMB_SYS_MSG(const CMD_CM_MB_Sys_Msg& message);
  void onNetGiveBeanMsg(const std::string& text);
  void onTipMsg(const std::string& text, int seconds);

  /// Once: the text by which the room server closed the link for good while the table was shown. The table
  /// has no word for it; the room list that the close leads to shows it and stays out of the room.
  std::optional<std::string> takeRoomClosedNotice() { return std::exchange(_roomClosedNotice, std::nullopt); }

  /// The wait overlay of the hall or the room list, whichever is registered.
  void setWaitLayerShown(bool shown);

  // From the core.
  void onEnterRoom(uint32_t address, uint16_t port) override;
  void onEnterRoomBigThenMaxGold() override;
  bool onPayRet(const PayReq& request) override;
  void onMemberRet(enMemberReqStatus status) override;

 private:
  friend ScreenEvents;
  friend GameEvents;

  /// Where each figure lies in a score block.
  struct ScoreOffsets {
    size_t score = 0, beans = 0, wins = 0, losses = 0;
  };
  struct Scores {
    int32_t score, beans, wins, losses;
  };

  MessageDelegate();

  bool isShown(UIStatus kind) const { return _screen && _kind == kind; }
  /// Tests the kinds in order and looks at the registration anew for each, so a handler that builds a screen
  /// of a later kind passes the event on to it. True when any screen was told.
  template <class Handler, class... Args>
  bool tell(std::initializer_list<UIStatus> kinds, Handler handler, const Args&... args);
  std::optional<Scores> readScores(wire::ByteSpan block) const;

  ScreenEvents* _screen = nullptr;
  UIStatus _kind = UI_Room;
  GameEvents* _gameView = nullptr;
  ScoreOffsets _offsets;
  std::optional<std::string> _roomClosedNotice;
};

}  // namespace landlord
