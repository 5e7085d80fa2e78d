// The connection manager's frame and its plaza half; the room half is in NetManagerRoom.cpp.
#include "net/NetManager.h"

#include <utility>

#include "core/BuildSettings.h"
#include "core/CommonFunction.h"
#include "core/GlobalData.h"
#include "core/host/HostAnswers.h"
#include "core/host/MemberManager.h"
#include "core/pay/PropertyManager.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "core/store/IndexedKeys.h"
#include "core/store/UserXML.h"
#include "core/util/UseTimeLog.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "net/DeviceIdentity.h"
#include "net/MessageDelegate.h"
#include "net/link/EncTcp.h"
#include "net/link/Resolver.h"
#include "net/protocol/DataHandler.h"
#include "net/protocol/PlazaProtocol.h"

namespace landlord {
namespace {

using CommonFunction::Code_Convert;
using wire::Cmd;

/// What the hall screen keeps of the nickname that the hall sends, in UTF-8.
constexpr size_t kMaxNicknameBytes = 32;
// Names the stopwatch that ConnectionToPlaza starts and finishPlazaLogin ends; both have to pass
// the same text.
constexpr char kLoginStopwatch[] = "登陆广场服务器";
// Names the stopwatch that runs from the start of the resolver until connectOnceResolved gets its
// answer.
constexpr char kResolveStopwatch[] = "gethostbyname";

NetUser& me() {
  return *NetUser::getMyNetUser();
}

// The account that UserXML keeps on the device. It isn't always that of me(): a launch from the
// hall or a login by hand can bring another dbid, which is why the code below compares the two.
NetUser& rememberedAccount() {
  return UserXML::getUserXML()->account;
}

/// Handles the link's frames up to its next control record, which ends the drain for this frame of the game.
/// A handler may close or replace the link, so it is looked up anew for every frame.
std::optional<Buffer::Kind> drain(const std::unique_ptr<CEncTcp>& link) {
  // The parameter refers to the manager's own pointer, so a handler that closes the link makes
  // this test fail and ends the loop.
  while (link) {
    const auto buffer = link->GetFirstRecv();
    if (!buffer) break;
    if (buffer->kind() != Buffer::Kind::Frame) return buffer->kind();
    OnSocketReadEvent(buffer->getbuf(), *link);
  }
  return std::nullopt;
}

struct Route {
  std::string address;
  uint8_t proxy = 0;  ///< 1 or 2 for a built-in proxy
};

// Chooses the address by build and channel. A debug version goes to the test hall whatever the
// channel; otherwise one channel has a fixed address, and the others use the current address of
// the list, with a proxy only for kProxiedHall.
Route routeToHall(const HallIPList& addresses) {
  const BuildSettings& build = BuildSettings::get();
  if (CommonFunction::isDebugVersion()) {
    Log::info("连接测试广场");
    return {build.testHallAddress};
  }
  Log::info("连接正式广场，IP是：{}", addresses.getCurIP());
  switch (CommonFunction::getChannel()) {
    case Channel::kProxiedHall:
      // A current address marked as failed goes through proxy 1, any other through proxy 2, so a
      // retry after a timeout can take another way than the attempt before it.
      return {addresses.getCurIP(), static_cast<uint8_t>(addresses.isCurIPFail() ? 1 : 2)};
    case Channel::kFixedHall: return {build.fixedHallAddress};
    default: return {addresses.getCurIP()};
  }
}

}  // namespace

NetManager* NetManager::getNetManager() {
  static NetManager instance;
  return &instance;
}

NetManager::NetManager() : _resolver(std::make_unique<Resolver>()) {}

// Defined here because deleting what the unique_ptr members hold needs the full types from
// EncTcp.h and Resolver.h.
NetManager::~NetManager() = default;

// Runs the manager's work for one frame of the game: dial if the name is resolved, handle both
// links, then test the timers. The links come before the timers so that a login answer which has
// already arrived reaches _plazaLogin before its timeout is tested.
void NetManager::update() {
  connectOnceResolved();
  ProcessPlazaMessageQueue();
  ProcessRoomMessageQueue();

  if (_delayedClose.isTimeOut()) {
    if (_room) Log::info("NetManager::update延时关闭连接, 主动关闭服务器连接");
    closeEncTcpRoom();
  }
  if (_plazaLogin.checkIsTimeOut()) {
    // Marked before the menu is told, so a retry that its handler starts already sees the failure.
    _hallAddresses.setFail();
    MessageDelegate::getMessageDelegate()->onPlazaConnectTimeOut();
  }
  if (_roomLogin.checkIsTimeOut()) MessageDelegate::getMessageDelegate()->onRoomConnectTimeOut();
}

void NetManager::ProcessPlazaMessageQueue() {
  // A Closed record raises no event for this link. While a login runs, its timer in update() is
  // what reports that no answer came.
  if (drain(_plaza) == Buffer::Kind::Connected) onNetConnection();
}

void NetManager::ProcessRoomMessageQueue() {
  // drain() takes the records out of the link, so its result is kept and compared twice; a second
  // call would handle further records.
  const auto record = drain(_room);
  if (record == Buffer::Kind::Connected) onNetRoomConnection();
  if (record == Buffer::Kind::Closed) MessageDelegate::getMessageDelegate()->onNetGameDisConnection();
}

// Picks the state for an automatic login. A launch from the hall goes before the remembered
// account, and without either the device registers itself.
void NetManager::login() {
  // An account whose stored password can no longer be read is found again through the device's identity.
  const bool remembered =
      Settings::getBool(UserXML::kLogonedKey) && !rememberedAccount().getUserPassword().empty();
  if (GlobalData::getGlobalData()->hallLaunch.startedFromHall) {
    Log::info("NetManager::login 游戏是从大厅里启动的，是插件版本");
    ConnectionToPlaza(enRegisterAndLoginStatus_LoginFromHall);
  } else {
    ConnectionToPlaza(remembered ? enRegisterAndLoginStatus_LoginByStoredID
                                 : enRegisterAndLoginStatus_FirstAutoRegister);
  }
}

bool NetManager::loginUser(const std::string& userId, const std::string& password) {
  // The data only waits in _road at this point. The link still has to be set up, and
  // onNetConnection sends the login from there.
  _road.setData(userId, {}, {}, password, 0);
  ConnectionToPlaza(enRegisterAndLoginStatus_LoginByDialog);
  return true;
}

void NetManager::registerUser(const std::string& nickname, const std::string& password, uint16_t headId) {
  _road.setData({}, {}, nickname, password, headId);
  ConnectionToPlaza(enRegisterAndLoginStatus_RegisterByDialog);
}

// Shows the new profile at once, before the server has agreed; onChangeInfo puts the old one back
// on a refusal.
void NetManager::changeUserInfo(uint16_t headId, const std::string& nickname) {
  // A second change made before the answer doesn't replace the saved profile. After A to B to C
  // the saved one is still A, not the unconfirmed B.
  if (!_profileBeforeChange) _profileBeforeChange = Profile{me().getNickName(), me().getHeadID()};
  // Has the type of the packet's own field, so the nickname shown is what the field keeps of it
  // and not the raw input.
  decltype(CMD_GP_ChangeInfo::szNickName) asSent;
  asSent.set(nickname);
  me().setNickName(asSent.utf8());
  me().setHeadID(headId);
  _road.setData({}, {}, nickname, {}, headId);
  ConnectionToPlaza(enRegisterAndLoginStatus_ChangeUserInfo);
}

void NetManager::onChangeInfo(bool succeeded) {
  // The exchange empties the saved profile on success too, so it can't be restored by a later
  // answer. Without a pending change there is nothing to undo.
  const auto before = std::exchange(_profileBeforeChange, {});
  if (succeeded || !before) return;
  me().setNickName(before->nickname);
  me().setHeadID(before->headId);
}

void NetManager::ConnectionToPlaza(enRegisterAndLoginStatus state) {
  // Relies on the order of the enum: states up to LoginFromHall count as logins, which empty the
  // room list, start the login timer and wait for new hall data. Later states are single requests
  // and leave all three alone, so a new state has to be placed on the right side.
  if (state <= enRegisterAndLoginStatus_LoginFromHall) {
    RoomManager::getRoomManager()->clear();
    _plazaLogin.start();
    _hasHallData = false;
  }
  // Set before dialling, because onNetConnection chooses what to send by this state.
  _road.start(state);
  UseTimeLog::start(kLoginStopwatch);
  createEncTcpPlaza();

  UseTimeLog::start(kResolveStopwatch);
  _resolver->start(BuildSettings::get().hallHost);
  // Saves a frame if the resolver already has its answer; otherwise update() keeps asking.
  connectOnceResolved();
}

void NetManager::connectOnceResolved() {
  const auto resolved = _resolver->take();
  // Returns here in every frame without an answer. The link may also have been closed while the
  // name was being resolved, and the answer is then of no use.
  if (!resolved || !_plaza) return;
  UseTimeLog::end(kResolveStopwatch);
  // Has to come before routeToHall, which reads the current address from this list.
  _hallAddresses.choose(*resolved);

  const BuildSettings& build = BuildSettings::get();
  Route route = routeToHall(_hallAddresses);
  // A host that redirects the hall puts one name in the place of every address.
  if (route.address == build.hallHost && !resolved->empty()) route.address = resolved->front();
  const auto address = parseAddress(route.address);
  // Nothing is dialled in this case; for a login, the timer that ConnectionToPlaza started ends
  // the wait.
  if (!address) return Log::error("NetManager {} has no address to dial", route.address);
  _plaza->Connect({*address, build.hallPort}, route.proxy);
}

void NetManager::createEncTcpPlaza() {
  // A new request never shares the link of an earlier one; frames that the old link still holds
  // are lost with it.
  closeEncTcpPlaza();
  _plaza = std::make_unique<CEncTcp>(CEncTcp::Kind::Plaza);
}

// Finds the owning pointer by the link's kind, for a caller that has only a reference. That
// reference may dangle after the call and must not be used again.
bool NetManager::closeEncTcp(const CEncTcp& link) {
  if (link.kind() == CEncTcp::Kind::Plaza) return closeEncTcpPlaza();
  Log::info("NetManager::closeEncTcp 主动关闭服务器连接");
  return closeEncTcpRoom();
}

bool NetManager::closeEncTcpPlaza() {
  if (!_plaza) return false;
  Log::debug(" NetManager::closeEncTcpPlaza before _tcpPlaza->Fini();1");
  // Moving the link out leaves _plaza null before the link is destroyed, so code reached from its
  // destructor already finds no link, and drain() stops at its next test.
  std::unique_ptr<CEncTcp> closing = std::move(_plaza);
  closing.reset();
  Log::debug(" NetManager::closeEncTcpPlaza after _tcpPlaza->Fini();2");
  Log::debug(" NetManager::closeEncTcpPlaza 3");
  return true;
}

// Sends the request for which the link was opened. _plaza can be dereferenced here, since drain()
// reports Connected only from an existing link.
void NetManager::onNetConnection() {
  Log::info("NetManager::onNetConnection");
  const HallPluginInfo& launch = GlobalData::getGlobalData()->hallLaunch;
  switch (_road.state) {
    case enRegisterAndLoginStatus_FirstAutoRegister: autoRegister(); break;
    case enRegisterAndLoginStatus_FirstAutoRegister_MacAlreadyRegister:
      // Uses the account and password that autoRegister put into _road before its attempt was
      // refused.
      SendLoginCmd(*_plaza, _road.account, _road.password);
      break;
    case enRegisterAndLoginStatus_RegisterByDialog:
      SendRegisterCmd(*_plaza, {}, _road.nickname, _road.password, _road.headId, false);
      break;
    case enRegisterAndLoginStatus_LoginByStoredID:
      loginById(rememberedAccount().getDBIDbyString(), rememberedAccount().getUserPassword());
      break;
    case enRegisterAndLoginStatus_LoginByDialog: loginById(_road.userId, _road.password); break;
    case enRegisterAndLoginStatus_LoginFromHall: loginById(launch.userId, launch.password); break;
    case enRegisterAndLoginStatus_ChangeUserInfo:
      // Takes the nickname from _road, where it is as the user entered it; me() holds the form cut
      // to the packet's field.
      SendChangeInfoCmd(*_plaza, me().dbid, _road.nickname, _road.headId);
      break;
    case enRegisterAndLoginStatus_GetSendGold: SendGetSendGoldCmd(*_plaza, me().dbid); break;
    case enRegisterAndLoginStatus_MatchContact: sendMatchContact(); break;
    case enRegisterAndLoginStatus_QueryRubyMatchDuiHuan: queryIsRubyMatchCanDuiHuan(); break;
    case enRegisterAndLoginStatus_MatchBaoMing:
    // For these two states nothing is sent when the link stands.
    case enRegisterAndLoginStatus_GetBaoMingRoomList: break;
  }
}

void NetManager::autoRegister() {
  const DeviceIdentity device = DeviceIdentity::get();
  // Kept in _road and not only sent, because a refusal for a taken name leads to a login with the
  // same account and password.
  _road.setData({}, device.account, rememberedAccount().getNickName(), device.password,
                rememberedAccount().getFaceID());
  SendRegisterCmd(*_plaza, _road.account, _road.nickname, _road.password, _road.headId, true);
}

void NetManager::loginById(const std::string& userId, const std::string& password) {
  // onNetLoginSucceed copies the password from _road to the user, so one that comes from the
  // stored account or the launch data has to be put there first.
  _road.setPassWord(password);
  SendIDLoginCmd(*_plaza, userId, password);
}

// Returns true if the menu should hear the result. A taken name during the first automatic
// registration means that this device's account exists already, so it logs in with it and returns
// false; the same refusal after a registration by dialog returns true.
bool NetManager::onUserRegisterRet(bool succeeded, const std::string& text) {
  Log::info("注册结果：{}", text);
  const bool nameTaken =
      !succeeded && text.find(CMD_GP_Logon_Rigister_Result::kNameTaken) != std::string::npos;
  // The state test also prevents a loop: the second attempt runs under another state, so it can't
  // end up here again.
  if (!nameTaken || _road.state != enRegisterAndLoginStatus_FirstAutoRegister) return true;
  ConnectionToPlaza(enRegisterAndLoginStatus_FirstAutoRegister_MacAlreadyRegister);
  return false;
}

void NetManager::onNetLoginSucceed(const CMD_GP_Logon_Success_Ex& logon) {
  // The road isn't marked as accepted by such an answer, so it can't complete the login.
  if (logon.dwUserDBID == 0)
    return Log::warning("NetManager::onNetLoginSucceed dropped a login without an account");
  NetUser& user = me();
  user.setDBID(logon.dwUserDBID);
  user.setHeadID(logon.wFaceID);
  // The server's profile replaces the local one, so a change still pending from before must not be
  // undone over it.
  _profileBeforeChange.reset();
  user.userFlag = logon.cbUserFlag;
  if (!logon.szProvince.empty()) user.setProvince(Code_Convert(logon.szProvince.raw()));
  if (!logon.szCity.empty())
    user.setCity(Code_Convert(logon.szCity.raw()));
  else if (user.dbid != rememberedAccount().dbid)
    // The city that the logo screen took is that of the account used last: another one (a launch from the
    // partner hall, a login by hand, a new account) keeps its own.
    user.setCity(UserXML::getUserXML()->cityOf(user.dbid));
  if (_road.password.empty())
    Log::warning("登陆成功后设置密码，密码为空，异常");
  else
    user.setPassword(_road.password);
  Log::info("登陆成功返回DBID ={}", user.dbid);
  Log::info("登陆广场成功 wFaceID = {}", user.headId);

  // Has to follow the lines above, which set the id and the password it passes on.
  MemberManager::getMemberManager()->queryIsMember(user.dbid, user.getUserPassword());
  CommonFunction::sendRequest();
  _road.accepted = true;
  // Covers the case in which the end of the room list came before this answer. The exchange clears
  // the mark, so it completes only one login.
  if (std::exchange(_road.listComplete, false)) finishPlazaLogin();
}

// The end of the list and the login answer may arrive in either order, and the later one completes
// the login. If the list ends first, only the mark is set here and onNetLoginSucceed finishes.
void NetManager::onNetLogonPlazaFinish() {
  if (_road.accepted)
    finishPlazaLogin();
  else
    _road.listComplete = true;
}

void NetManager::finishPlazaLogin() {
  const int32_t dbid = me().dbid;
  _plazaLogin.loginSucceed();
  UseTimeLog::end(kLoginStopwatch);
  // The link may be gone by now; the requests are then left out, but the account is still saved
  // below.
  if (_plaza) {
    // StationAddInfo has to stay ahead of UserGameInfo: onNetGetUserAddOnInfo takes the answer to
    // the latter as the sign that the stations' rules are there.
    for (const Cmd request : {Cmd::StationAddInfo, Cmd::UserGameInfo, Cmd::HallNotice, Cmd::GiftAmounts})
      SendAddOnRequest(*_plaza, request, dbid);
    for (const uint8_t ranking : {CMD_GP_Ranking::kOverall, CMD_GP_Ranking::kArea})
      SendAddOnRequest(*_plaza, Cmd::Ranking, dbid, ranking);
    SendCommand(*_plaza, Cmd::ListAfterLogon, wire::bytesOf(CMD_GP_ListAfterLogon{dbid}));
    SendAddOnRequest(*_plaza, Cmd::MatchList, dbid);
  }
  {
    // The extra braces end the batch after the save, before the requests that follow.
    const Settings::Batch batch;
    Settings::setBool(UserXML::kLogonedKey, true);
    UserXML::getUserXML()->save();
  }

  CommonFunction::setDBIDAndPassword(dbid, me().getUserPassword());
  CommonFunction::GetExchangeGoodsInfo();
  CommonFunction::GetExChangGoodsRecord();
  CommonFunction::GetHFQNumber(dbid);
  // CheckIsVoteBeautifull looks in memory and in the settings, so the request is made only while
  // neither knows of a vote.
  if (CommonFunction::getChannel() == Channel::kVote && !CheckIsVoteBeautifull())
    CommonFunction::GetVoteBeautifulStatus(dbid);
  ReWriteUserIdentification();
}

void NetManager::ReWriteUserIdentification() {
  const DeviceIdentity device = DeviceIdentity::get();
  CommonFunction::ReWriteUserIdentification(me().dbid, device.identity, device.mac);
}

void NetManager::onNetGetUserAddOnInfo(const CMD_GP_UserGameInfo& info) {
  _hasHallData = true;  // The stations' rules were asked for first.
  NetUser& user = me();
  user.beans = info.lBeans;
  user.rubies = info.lRubies;
  user.score = info.lScore;
  user.wins = info.lWins;
  user.losses = info.lLosses;
  user.memberGrade = info.cbMemberGrade;
  user.areaRank = info.lAreaRank;
  user.allRank = info.lOverallRank;
  user.addOnWord = info.cbAddOn;
  // An account without a nickname is shown under the phone's type.
  const std::string nickname =
      info.szNickName.empty() ? CommonFunction::getPhoneType() : Code_Convert(info.szNickName.raw());
  // The limit counts bytes, not characters: a common Chinese character takes three in UTF-8, so
  // ten of them fill 30 of the 32.
  user.setNickName(wire::cutUtf8(nickname, kMaxNicknameBytes));
  Log::info("登陆广场获取用户附加信息: 金豆={} ,昵称={}, 排名={}, 红宝石个数 = {}", user.beans,
            user.getNickName(), user.areaRank, user.rubies);

  // The id stays 0 until a login has been accepted, and such a user must not be stored as the
  // remembered account.
  if (user.dbid != 0) UserXML::getUserXML()->save();
  PropertyManager::getPropertyManager()->setCount(Property::kRuby, user.rubies);
  // The remembered account has its city in memory; for another one it is looked up by id, so the
  // city of the account used last isn't passed on to it.
  const std::string city = user.dbid == rememberedAccount().dbid ? rememberedAccount().getCityStr()
                                                                 : UserXML::getUserXML()->cityOf(user.dbid);
  Log::info("NetManager::onNetGetUserAddOnInfo 把所在地信息传给用户: {}", city);
  // If no city is known, the one set at login stays.
  if (!city.empty()) user.setCity(city);
  Log::debug("NetManager::onNetGetUserAddOnInfo 1");
}

void NetManager::sendMatchContact() {
  using Form = CMD_GP_SaveUserContact;
  const GlobalData& global = *GlobalData::getGlobalData();
  const Match& match = *Match::getMatch();
  Form form{.dwUserDBID = me().dbid, .cbKind = static_cast<uint8_t>(match.contactKind)};
  // Both match kinds send the game and the phone number; the ruby match adds the prize choice, the
  // knock-out match its contact value. Any other kind sends just the user and the kind.
  if (form.cbKind == Form::kRubyMatch || form.cbKind == Form::kKnockOutMatch) {
    form.wGameID = wire::kGameId;
    form.szPhone.set(global.matchPhone);
  }
  if (form.cbKind == Form::kRubyMatch) form.cbPrizeChoice = static_cast<uint8_t>(global.prizeChoice);
  if (form.cbKind == Form::kKnockOutMatch) form.dwContactValue = match.contactValue;
  // Logs a placeholder, so the phone number itself stays out of the log.
  Log::info("发送电话号码:{}", kLeftOut);
  SendCommand(*_plaza, Cmd::MatchContact, wire::bytesOf(form));
}

void NetManager::queryIsRubyMatchCanDuiHuan() {
  Log::info("NetManager::queryIsRubyMatchCanDuiHuan 发送查询红宝石比赛是否可以兑换积分");
  for (const uint8_t match : {CMD_GP_SaveUserContact::kRubyMatch, CMD_GP_SaveUserContact::kKnockOutMatch})
    SendAddOnRequest(*_plaza, Cmd::MatchContactTip, me().dbid, match);
}

bool NetManager::CheckIsVoteBeautifull() {
  // A reference, so the result is remembered in GlobalData. Once it is true, the || skips the
  // settings; a missing entry reads as -1 and counts as no vote, since only a stored 1 does.
  bool& voted = GlobalData::getGlobalData()->voted;
  voted = voted || getIntValueByKeyAndIndex(HostAnswers::kVotedKey, 0, -1) == 1;
  return voted;
}

}  // namespace landlord
