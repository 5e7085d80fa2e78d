// The connection manager: owns the plaza link and the room link, walks the login road, and sends what the
// screens ask for. Answers come back through MessageDelegate. Game loop only; nothing here blocks.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/util/Duration.h"
#include "net/ConnectStatus.h"
#include "net/HallIPList.h"
#include "wire/Commands.h"
#include "wire/PlazaRecords.h"

namespace landlord {

class CEncTcp;
class Resolver;

/// What a new plaza link is for. The first six are logins; the others send one request without logging in,
/// and have no time-out.
enum enRegisterAndLoginStatus {
  enRegisterAndLoginStatus_FirstAutoRegister = 1,
  enRegisterAndLoginStatus_FirstAutoRegister_MacAlreadyRegister = 2,
  enRegisterAndLoginStatus_RegisterByDialog = 3,
  enRegisterAndLoginStatus_LoginByStoredID = 4,
  enRegisterAndLoginStatus_LoginByDialog = 5,
  enRegisterAndLoginStatus_LoginFromHall = 6,
  enRegisterAndLoginStatus_ChangeUserInfo = 7,
  enRegisterAndLoginStatus_GetSendGold = 8,
  enRegisterAndLoginStatus_MatchBaoMing = 9,
  enRegisterAndLoginStatus_GetBaoMingRoomList = 10,
  enRegisterAndLoginStatus_MatchContact = 11,
  enRegisterAndLoginStatus_QueryRubyMatchDuiHuan = 12,
};

/// The room link's close a while after the player has left the table.
class DelayCloseSocket {
 public:
  void start() { _timer.start(kSeconds); }
  /// True once, when the time has run out.
  bool isTimeOut() { return _timer.isTimeOut(true); }
  void clear() { _timer.stop(); }

 private:
  static constexpr int kSeconds = 2;
  Duration _timer;
};

class NetManager {
 public:
  static NetManager* getNetManager();
  ~NetManager();

  /// Every frame: handles what both links received, then the delayed close and the two login time-outs.
  void update();
  /// Closes the plaza link or the room link, whichever kind `link` is.
  bool closeEncTcp(const CEncTcp& link);

  // The hall.

  /// With the partner hall's account, the remembered one, or a new one for this device. Nothing is retried:
  /// after a time-out the next call takes the next address.
  void login();
  bool loginUser(const std::string& userId, const std::string& password);
  void registerUser(const std::string& nickname, const std::string& password, uint16_t headId);
  /// The own record takes the change at once, as it is sent. A refusal takes it back.
  void changeUserInfo(uint16_t headId, const std::string& nickname);
  /// Replaces the plaza link by a new one, which sends what `state` asks for once it is up.
  void ConnectionToPlaza(enRegisterAndLoginStatus state);
  bool closeEncTcpPlaza();
  CEncTcp* getEncTcpPlaza() const { return _plaza.get(); }
  bool isConnectToPlazaSucceed() const { return _plazaLogin.isLoginSucceed(); }
  /// The login has also brought the stations' rules and the own data, which the link may not live to do.
  bool hasHallData() const { return _hasHallData; }
  bool isPlazaConnectTimeOut() const { return _plazaLogin.isTimeOut(); }
  /// Whether the player's vote is recorded, in this run or an earlier one.
  bool CheckIsVoteBeautifull();

  // The room.

  /// Replaces the room link, logs on and asks for a seat. `address` is as in a server's record.
  void ConnectToRoom(uint32_t address, uint16_t port);
  /// Also stops the keep-alive. What has not gone out yet is lost. False when there was no link.
  bool closeEncTcpRoom();
  /// Closes the room link in three seconds, unless a new one replaces it first.
  void delayCloseGameConnect();
  CEncTcp* getEncTcpRoom() const { return _room.get(); }
  /// There is a room link, and it has been closed from the other end.
  bool isRoomLinkLost() const;
  bool isRoomConnectTimeOut() const { return _roomLogin.isTimeOut(); }
  /// Gives up waiting for the room logon, without reporting a time-out.
  void clearRoomLogin() { _roomLogin.clear(); }

  // Requests to the room. Each is dropped, and answers false, until a room link has sent its logon.

  bool sendGameCmd(wire::GameCmd command, wire::ByteSpan data = {});
  /// A call, a rob or a double.
  bool sendGameCmd(wire::GameCmd command, uint8_t decision);
  /// The long form; `sendCommand(wire::Cmd::Ready)` is the player's Ready.
  bool sendCommand(wire::Cmd command, wire::ByteSpan data = {});
  /// The short form.
  bool sendOldCommand(wire::Main command, wire::ByteSpan data);
  bool sendOldCommand(wire::Cmd command, wire::ByteSpan data = {});
  /// For any table and chair.
  bool sendSitCmd();
  /// What goes before every sit request; the shake room also wants it after seating the player.
  bool sendSeatingPrelude();
  bool sendUserExit();
  bool sendVersion();
  bool sendEnableLookOn();
  bool sendChatMsg(const std::string& text);
  /// Answers a message box with its first two words; button 0 confirms, 1 cancels.
  bool sendMsgBoxRet(int32_t boxId, int32_t param, int button);
  bool getTaskText();
  bool sendGetTop10Rank();
  bool sendRefreshBeanCmd(int32_t dbid);
  /// Nothing unless the property is owned. Its count drops whether or not the request went out.
  void useProp(int id);

  // The servers' answers, from the dispatcher.

  void onNetLoginSucceed(const CMD_GP_Logon_Success_Ex& logon);
  /// False when the login road deals with the result itself and no screen is to hear of it.
  bool onUserRegisterRet(bool succeeded, const std::string& text);
  /// The server list is complete. The login finishes once the hall has also accepted the account.
  void onNetLogonPlazaFinish();
  void onNetGetUserAddOnInfo(const CMD_GP_UserGameInfo& info);
  void onChangeInfo(bool succeeded);
  void onNetRoomLogonFinish();

 private:
  /// What the current plaza link is to send once it is up, and how far its login has come.
  struct RegisterAndLoginStatus {
    enRegisterAndLoginStatus state{};
    std::string userId;
    std::string account;
    std::string nickname;
    std::string password;
    uint16_t headId = 0;
    bool accepted = false;
    bool listComplete = false;

    /// A new road, whose login has not come anywhere yet; the texts stay.
    void start(enRegisterAndLoginStatus newState) {
      state = newState;
      accepted = listComplete = false;
    }
    void setData(std::string newUserId, std::string newAccount, std::string newNickname,
                 std::string newPassword, uint16_t newHeadId) {
      userId = std::move(newUserId);
      account = std::move(newAccount);
      nickname = std::move(newNickname);
      password = std::move(newPassword);
      headId = newHeadId;
    }
    void setPassWord(std::string text) { password = std::move(text); }
  };

  struct Profile {
    std::string nickname;
    uint16_t headId = 0;
  };

  NetManager();

  void ProcessPlazaMessageQueue();
  void ProcessRoomMessageQueue();

  void createEncTcpPlaza();
  void connectOnceResolved();
  void onNetConnection();
  void autoRegister();
  void loginById(const std::string& userId, const std::string& password);
  void finishPlazaLogin();
  void ReWriteUserIdentification();
  void sendMatchContact();
  void queryIsRubyMatchCanDuiHuan();

  CEncTcp& createEncTcpRoom();
  void onNetRoomConnection();
  void enterShakeRoom();
  bool mayWriteToRoom() const;

  std::unique_ptr<Resolver> _resolver;
  std::unique_ptr<CEncTcp> _plaza;
  ConnectStatus _plazaLogin;
  bool _hasHallData = false;
  RegisterAndLoginStatus _road;
  /// What the hall last agreed to, while a change awaits its answer.
  std::optional<Profile> _profileBeforeChange;
  HallIPList _hallAddresses;

  std::unique_ptr<CEncTcp> _room;
  bool _roomLogonSent = false;
  ConnectStatus _roomLogin;
  DelayCloseSocket _delayedClose;
};

}  // namespace landlord
