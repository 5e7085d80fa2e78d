/*
 * Turns incoming events into calls on the one registered screen, converting most server text with
 * Code_Convert on the way. A typical handler updates a shared object such as NetManager,
 * UserManager or Match and then calls tell() with the screen kinds that want the event. tell()
 * checks those kinds against _screen and _kind, so an event that no listed screen is there to take
 * goes no further. Score figures need an order: onNetGetScoreHeader has to run before
 * onNetUserCome and onNetUserScore, which read at the offsets it stores. Raw game messages and
 * snapshots go to _gameView, which is registered separately.
 */
#include "net/MessageDelegate.h"

#include <algorithm>

#include "core/CommonFunction.h"
#include "core/GlobalData.h"
#include "core/UserManager.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "core/store/IndexedKeys.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "net/NetManager.h"

namespace landlord {
namespace {

using CommonFunction::Code_Convert;

// Copies the room's address and port from RoomManager's keys to index 0 of their own keys, next to
// the current hour and minute. The batch lives until the function returns and so spans all four
// writes.
void rememberRunningHand() {
  const Settings::Batch batch;
  setIntValueByKeyAndIndex("lasthour", 0, CommonFunction::GetCurTimeHour());
  setIntValueByKeyAndIndex("lastminute", 0, CommonFunction::GetCurTimeMin());
  setIntValueByKeyAndIndex("lastenterip", 0, Settings::getInt(RoomManager::kLastAddressKey));
  setIntValueByKeyAndIndex("lastenterport", 0, Settings::getInt(RoomManager::kLastPortKey));
}

}  // namespace

// A new screen registers while the old one still lives, so the old one's destructor may find its
// successor in _screen and has to leave it there. _kind keeps its last value; isShown tests the
// pointer as well, so a stale kind matches nothing.
ScreenEvents::~ScreenEvents() {
  MessageDelegate* dispatcher = MessageDelegate::getMessageDelegate();
  if (dispatcher->_screen == this) dispatcher->_screen = nullptr;
}

// The same rule as for screens: only the view that is still registered clears the pointer, so a
// late destructor can't unhook a newer view.
GameEvents::~GameEvents() {
  MessageDelegate* dispatcher = MessageDelegate::getMessageDelegate();
  if (dispatcher->_gameView == this) dispatcher->_gameView = nullptr;
}

MessageDelegate* MessageDelegate::getMessageDelegate() {
  // Never destroyed: screens withdraw while the process ends.
  static auto* instance = new MessageDelegate;
  return instance;
}

MessageDelegate::MessageDelegate() {
  // The listener pointer stays good for the whole run, because getMessageDelegate never deletes
  // the object.
  CoreListener::install(this);
}

// Pointer and kind change together, since isShown takes _kind as the description of _screen. The
// screen isn't owned here; its destructor withdraws it.
void MessageDelegate::setScene(ScreenEvents* screen, UIStatus kind) {
  _screen = screen;
  _kind = kind;
}

// The order of the kinds matters when a handler registers another screen. With {UI_Room, UI_Menu},
// a room handler that registers a menu lets the menu hear the event too; a menu handler that
// registers a room doesn't, as UI_Room has been tested by then. The arguments stay const
// references because more than one handler may get them.
template <class Handler, class... Args>
bool MessageDelegate::tell(std::initializer_list<UIStatus> kinds, Handler handler, const Args&... args) {
  bool told = false;
  for (const UIStatus kind : kinds) {
    if (!isShown(kind)) continue;
    (_screen->*handler)(args...);
    told = true;
  }
  return told;
}

// From the hall.

void MessageDelegate::onNetLoginSucceed(const CMD_GP_Logon_Success_Ex& logon) {
  NetManager::getNetManager()->onNetLoginSucceed(logon);
}

void MessageDelegate::onUserRegisterRet(const CMD_GP_Logon_Rigister_Result& result) {
  const bool succeeded = result.cbResult != 0;
  const std::string text = Code_Convert(result.szMsg.raw());
  // False means that NetManager has taken the refusal on itself and is already dialling again to
  // log in, so the menu must not show it.
  if (!NetManager::getNetManager()->onUserRegisterRet(succeeded, text)) return;
  if (isShown(UI_Menu))
    Log::info("MessageDelegate::onUserRegisterRet 收到注册返回时，主菜单已经创建成功了");
  else
    Log::info("MessageDelegate::onUserRegisterRet 收到注册返回时，主菜单还没有创建成功");
  tell({UI_Menu}, &ScreenEvents::onUserRegisterRet, succeeded, text);
}

void MessageDelegate::onSendGoldRet() {
  tell({UI_Menu}, &ScreenEvents::onSendGoldRet);
}

void MessageDelegate::onGiftGold() {
  tell({UI_Menu}, &ScreenEvents::onGiftGold);
}

void MessageDelegate::onNetGetRoomList(std::span<const tagGameServer> servers) {
  RoomManager::getRoomManager()->onNetGetRoomList(servers);
}

void MessageDelegate::onNetLogonFinish() {
  NetManager::getNetManager()->onNetLogonPlazaFinish();
}

void MessageDelegate::onNetGetUserAddOnInfo(const CMD_GP_UserGameInfo& info) {
  // The figures go into the own user first; the menu's handler gets no arguments and has to find
  // them there.
  NetManager::getNetManager()->onNetGetUserAddOnInfo(info);
  tell({UI_Menu}, &ScreenEvents::onNetGetUserAddOnInfo);
}

void MessageDelegate::onRecvNotice() {
  tell({UI_Menu}, &ScreenEvents::onRecvNotice);
}

void MessageDelegate::onMatchContactDuiHuanRet(const CMD_GP_SaveUserContactResult& result) {
  tell({UI_Room}, &ScreenEvents::onMatchContactDuiHuanRet, Code_Convert(result.strMsg.raw()));
}

void MessageDelegate::onMatchQueryCanDuiHuanRet() {
  tell({UI_Room}, &ScreenEvents::onMatchQueryCanDuiHuanRet);
}

void MessageDelegate::onMatchBaoMingRet(const CMD_GP_MatchUserApply& result) {
  tell({UI_Room}, &ScreenEvents::onMatchBaoMingRet, result);
}

void MessageDelegate::onChangeInfo(const CMD_GP_ChangeInfo_Result_V1& result) {
  // Comes before the screens, because a refusal makes NetManager put the former nickname and head
  // back, and the screens should then meet the profile that holds.
  NetManager::getNetManager()->onChangeInfo(result.cbResult != 0);
  tell({UI_Menu, UI_Room, UI_PersonalInfo, UI_Shop}, &ScreenEvents::onChangeInfo, result.cbResult != 0,
       Code_Convert(result.szMsg.raw()));
}

void MessageDelegate::onPlazaConnectTimeOut() {
  tell({UI_Menu}, &ScreenEvents::onPlazaConnectTimeOut);
}

// From the room.

void MessageDelegate::onNetRoomLogonFinish() {
  _roomClosedNotice.reset();  // a link that a later logon opened is not the one it closed
  NetManager::getNetManager()->onNetRoomLogonFinish();
}

void MessageDelegate::onCloseLoadingPage(bool goToTable) {
  Log::info("MessageDelegate::onCloseLoadingPage() 关闭加载页面");
  tell({UI_Room, UI_Menu}, &ScreenEvents::onCloseLoadingPage, goToTable);
}

// Adds up the widths of the columns in the order in which they are listed, so offset is the byte
// at which the current column starts. Widths 4, 8 and 4 for score, an unlisted type and beans give
// score 0 and beans 12.
void MessageDelegate::onNetGetScoreHeader(std::span<const tagScoreColumnDesc> columns) {
  // Clears the offsets of an earlier header, so none of them outlives the layout it came from.
  _offsets = {};
  size_t offset = 0;
  for (const tagScoreColumnDesc& column : columns) {
    switch (column.cbType) {
      case tagScoreColumnDesc::kScore: _offsets.score = offset; break;
      case tagScoreColumnDesc::kBeans: _offsets.beans = offset; break;
      case tagScoreColumnDesc::kWins: _offsets.wins = offset; break;
      case tagScoreColumnDesc::kLosses: _offsets.losses = offset; break;
      // Other column types aren't remembered, but their width still has to count below, or the
      // columns after them would be read from the wrong place.
      default: break;
    }
    offset += column.cbWidth;
  }
}

std::optional<MessageDelegate::Scores> MessageDelegate::readScores(wire::ByteSpan block) const {
  // Checking the largest offset covers all four figures, as each is read four bytes wide. If the
  // last one starts at 12, the block needs at least 16 bytes.
  if (std::max({_offsets.score, _offsets.beans, _offsets.wins, _offsets.losses}) + sizeof(int32_t) >
      block.size()) {
    Log::warning("MessageDelegate dropped a score block of {} bytes that lacks a column", block.size());
    return std::nullopt;
  }
  // The dereference relies on the check above: at least four bytes are left behind each offset.
  const auto at = [&](size_t offset) { return *wire::read<int32_t>(block.subspan(offset)); };
  return Scores{at(_offsets.score), at(_offsets.beans), at(_offsets.wins), at(_offsets.losses)};
}

void MessageDelegate::onNetUserCome(NetUser& user, wire::ByteSpan scoreBlock) {
  // Onlookers are ignored here and in onNetUserStatus, so neither handler passes them to
  // UserManager.
  if (user.status == wire::kUserLookingOn) return;
  // The record's columns are zero beyond the block, so a column that the block leaves out reads 0.
  user.scoreColumns = {};
  std::copy_n(scoreBlock.begin(), std::min(scoreBlock.size(), user.scoreColumns.size()),
              user.scoreColumns.begin());
  // Reads the padded array and not the block as it came, so the size check is made against the
  // array's full length.
  const auto scores = readScores(user.scoreColumns);
  if (!scores) return;
  user.score = scores->score;
  user.beans = scores->beans;
  user.wins = scores->wins;
  user.losses = scores->losses;
  // The sum is taken in 64 bits because overflow in int32_t addition is undefined behaviour; the
  // cast then keeps the low 32 bits.
  user.games = static_cast<int32_t>(int64_t{user.wins} + user.losses);
  UserManager::getUserManager()->onUserEnter(user);
}

void MessageDelegate::onNetUserStatus(const CMD_GR_BroadCast_UserStatus& status) {
  if (status.cbStatus == wire::kUserLookingOn) return;
  UserManager::getUserManager()->onUserStatus(status);
  tell({UI_Game, UI_Room}, &ScreenEvents::onNetUserStatus, status);
  // Comes last, so the screens' handlers run on UserManager's data as it stands before the check.
  UserManager::getUserManager()->checkIsUserLeft(status.dwUserDBID);
}

void MessageDelegate::onNetUserScore(const CMD_GR_BroadCast_UserScore& score) {
  // The block is read as it came, without the zero padding of onNetUserCome. One that ends too
  // early is dropped whole, and neither UserManager nor the table hears of it.
  const auto scores = readScores(score.scoreBlock);
  if (!scores) return;
  Log::info("MessageDelegate::onNetUserScore 用户ID = {}, 分数 ={} ,金豆 ={} ", score.dwUserDBID,
            scores->score, scores->beans);
  // Beans come before the score here and in the table's handler, the reverse of their order in
  // Scores. All are int32_t, so the compiler won't notice a swap.
  UserManager::getUserManager()->refreshScore(score.dwUserDBID, scores->beans, scores->score, scores->wins,
                                              scores->losses);
  tell({UI_Game}, &ScreenEvents::onNetUserScore, score.dwUserDBID, scores->beans, scores->score);
}

void MessageDelegate::onNetUserBuyGoldTip() {
  tell({UI_Game, UI_Room}, &ScreenEvents::onNetUserBuyGoldTip);
}

void MessageDelegate::onNetUserBuyGoldReturn() {
  if (isShown(UI_Game)) Log::info("MessageDelegate::onNetUserBuyGoldReturn 刷新豆返回");
}

void MessageDelegate::onNetUserRubyInfo(const CMD_GR_User_Ruby_Info& info) {
  Log::info("MessageDelegate::onNetUserRubyInfo 红宝石消息");
  // Stored whichever screen is registered, so the value is there even if no table hears the event.
  // onMatchRecvMyRank and onRecvMatchInfo work the same way.
  Match::getMatch()->rubyInfo = info;
  tell({UI_Game}, &ScreenEvents::onNetUserRubyInfo, info);
}

void MessageDelegate::onChangeMyProp(const CMD_GR_GameProp_Change& change) {
  tell({UI_Game}, &ScreenEvents::onChangeMyProp, change);
}

void MessageDelegate::onRecvMyProp(std::span<const CMD_GR_UserGamePropInfo> properties) {
  tell({UI_Game}, &ScreenEvents::onRecvMyProp, properties);
}

void MessageDelegate::onRecvUserPos(const CMD_GR_UserPos_Info& position) {
  tell({UI_Game}, &ScreenEvents::onRecvUserPos, position);
}

void MessageDelegate::onMatchRecvMyRank(const CMD_GR_Match_User_Rank_Info& rank) {
  Match::getMatch()->myRank = rank;
  tell({UI_Game}, &ScreenEvents::onMatchRecvMyRank, rank);
}

void MessageDelegate::onMatchRecv10TopRank(std::span<const CMD_GR_Match_User_Rank_Info> ranks) {
  tell({UI_Game}, &ScreenEvents::onMatchRecv10TopRank, ranks);
}

void MessageDelegate::onRecvMatchInfo(const CMD_GR_MatchInfo& info) {
  GlobalData::getGlobalData()->matchInfo = info;
  tell({UI_Game}, &ScreenEvents::onRecvMatchInfo, info);
}

void MessageDelegate::onNetSitDown(const tagANS_SITDOWN& answer) {
  tell({UI_Room, UI_Game}, &ScreenEvents::onNetSitDown, answer);
}

void MessageDelegate::onNetSceneChanged(const wire::Snapshot& snapshot) {
  // Guards the view as well as the screen: without a registered table the snapshot is dropped,
  // even if _gameView is set. The view gets the snapshot first, and the screen's handler is then
  // called without it.
  if (!isShown(UI_Game)) return;
  if (_gameView) _gameView->OnSceneChanged(snapshot);
  tell({UI_Game}, &ScreenEvents::onNetSceneChanged);
}

void MessageDelegate::onNetFirstScene(const wire::Snapshot& snapshot) {
  if (!isShown(UI_Game)) return;
  if (_gameView) _gameView->OnSceneChanged(snapshot);
  tell({UI_Game}, &ScreenEvents::onNetFirstScene);
  // Done for the first snapshot only, and only with the table registered; later snapshots go
  // through onNetSceneChanged, which stores nothing.
  rememberRunningHand();
}

void MessageDelegate::onRecvRule(int32_t rule) {
  tell({UI_Game}, &ScreenEvents::onRecvRule, rule);
}

void MessageDelegate::onNetRecvGameMsg(uint8_t chair, wire::GameMsg message, wire::ByteSpan body) {
  // Needs no registered table, unlike the snapshots: the view's own registration decides alone.
  if (_gameView) _gameView->OnGameMessage(chair, message, body);
}

void MessageDelegate::onNetRevChatMsg(const tagCHAT_INFO& chat) {
  // The own player is the default because kOwnPlayer is a marker and no index to look up in
  // UserManager.
  NetUser* speaker = NetUser::getMyNetUser();
  if (chat.wSpeakerIndex != wire::Chat::kOwnPlayer) {
    Log::info("取出 speakUser pChat->wSpeakerIndex = {}", chat.wSpeakerIndex);
    speaker = UserManager::getUserManager()->getUserByUserIndex(chat.wSpeakerIndex);
  }
  tell({UI_Game}, &ScreenEvents::onNetRecvChatMsg, speaker, chat.text);
}

void MessageDelegate::onNetGameDisConnection() {
  Log::info("----游戏服务器主动断开连接----");
  // Runs from the table back to the hall, so if the table's handler registers the room list, that
  // screen learns of the lost link in the same call.
  tell({UI_Game, UI_Room, UI_Menu}, &ScreenEvents::onNetGameDisConnection);
}

void MessageDelegate::onRoomConnectTimeOut() {
  tell({UI_Room, UI_Game}, &ScreenEvents::onRoomConnectTimeOut);
}

// From either server.

void MessageDelegate::onMsgBox_Req(const CMD_CM_MsgBox_Req& request) {
  const std::string text = Code_Convert(request.szText.raw());
  // GlobalData keeps the request with its text unconverted; the converted text travels only as the
  // second argument.
  GlobalData::getGlobalData()->msgBox = request;
  tell({UI_Room, UI_Game}, &ScreenEvents::onMsgBox_Req, request, text);
}

void MessageDelegate::onCMD_CM_SPC_SysMsg(const CMD_CM_SPC_SysMsg& message) {
  const std::string text = Code_Convert(message.szText.raw());
  // Has to be decided before tell(), since a handler may register another screen and UI_Game would
  // no longer be shown.
  if (message.dwMsgID == SYSMSGTYPE_NOT_MATCHTIME && isShown(UI_Game)) _roomClosedNotice = text;
  tell({UI_Room, UI_Game}, &ScreenEvents::onCMD_CM_SPC_SysMsg, message, text);
}

void MessageDelegate::onNetRevCMsg(const std::string& text) {
  if (isShown(UI_Game)) Log::info("MessageDelegate::onNetRevCMsg _status == UI_Game");
  tell({UI_Menu, UI_Room, UI_Game}, &ScreenEvents::onNetRevCMsg, text);
}

void MessageDelegate::OnSubCMMB_SYS_MSG(const CMD_CM_MB_Sys_Msg& message) {
  tell({UI_Game}, &ScreenEvents::OnSubCMMB_SYS_MSG, Code_Convert(message.szText.raw()));
}

void MessageDelegate::onNetGiveBeanMsg(const std::string& text) {
  tell({UI_Game}, &ScreenEvents::onNetGiveBeanMsg, text);
}

void MessageDelegate::onTipMsg(const std::string& text, int seconds) {
  tell({UI_Game, UI_Room}, &ScreenEvents::onTipMsg, text, seconds);
}

void MessageDelegate::setWaitLayerShown(bool shown) {
  tell({UI_Menu, UI_Room}, &ScreenEvents::setWaitLayerShown, shown);
}

// From the core.

void MessageDelegate::onEnterRoom(uint32_t address, uint16_t port) {
  NetManager::getNetManager()->ConnectToRoom(address, port);
  setWaitLayerShown(true);
}

void MessageDelegate::onEnterRoomBigThenMaxGold() {
  tell({UI_Room}, &ScreenEvents::onEnterRoomBigThenMaxGold);
}

// False tells the core that neither screen was registered to take the payment.
bool MessageDelegate::onPayRet(const PayReq& request) {
  // One screen only, even if it builds the other: a payment is credited once.
  return tell({UI_Room}, &ScreenEvents::onPayRet, request) ||
         tell({UI_Game}, &ScreenEvents::onPayRet, request);
}

void MessageDelegate::onMemberRet(enMemberReqStatus status) {
  tell({UI_Room}, &ScreenEvents::onMemberRet, status);
}

}  // namespace landlord
