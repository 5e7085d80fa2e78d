// The desktop's answers to the library's host calls. It has no payment, prize, gift-code or sign-up service
// and answers those with failure, unless a profile scripts something else (docs/host-profile.md).
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/host/Host.h"
#include "desktop/HostProfile.h"

namespace landlord {

class DesktopHost final : public Host {
 public:
  /// A request that the library made, by the host method's name, with its arguments as texts.
  struct Call {
    std::string method;
    std::vector<std::string> arguments;
  };

  /// Keeps the device's identity and its downloads in `dataDir`, which is made if need be. Null, with the
  /// reason in `error`, when that folder cannot be written or the profile (if named) cannot be used.
  static std::unique_ptr<DesktopHost> create(const std::filesystem::path& dataDir,
                                             const std::filesystem::path& profileFile, std::string& error);

  /// Replaces the profile by this JSON text. False, and a log line, leaves the old one.
  bool setProfile(std::string_view json);

  /// Every frame, before GameApp::step: gives the answers that are due on the game's clock.
  void update();

  /// The recent calls of a method, oldest first. Questions about the device are not recorded.
  std::vector<Call> calls(std::string_view method) const;

  std::optional<std::string> getMarketID() override { return _profile.channel; }
  std::optional<std::string> getPhoneType() override;
  std::optional<std::string> getIMSI() override { return _profile.subscriberId; }
  std::optional<std::string> getVersionName() override;
  std::optional<std::string> getLocalMacAddress() override { return _profile.mac.value_or(_mac); }
  std::optional<std::string> getHallUserInfo() override { return _profile.launchText; }
  std::optional<std::string> getYaoyiyaoUserID() override { return _profile.shakeUserId; }
  std::optional<bool> isValidSysVersion() override { return _profile.validSystem; }
  std::optional<bool> isDebugVersion() override { return _profile.debug; }
  std::optional<std::string> getSDCardDirectory() override;
  std::optional<bool> isFileExistInSDCard(Text name) override;

  bool Vibrate(int64_t milliseconds) override;
  bool setDBIDAndPassword(int32_t dbid, Text password) override;
  bool reWriteUserIdentification(int32_t dbid, Text identity, Text mac) override;
  bool queryIsMemberURL(int64_t dbid, Text password) override;
  bool sendRequest(Text url) override;
  bool payFeeCallByCpp(int64_t dbid, const PaymentTexts& texts) override;
  bool makeActivation(int64_t dbid, Text code) override;
  std::optional<int32_t> getHFQNumber(int32_t dbid) override;
  bool getExchangeGoodsInfo() override;
  bool getExChangGoodsRecord() override;
  std::optional<std::string> doExchangeHFQ(int32_t dbid, int32_t goodsId, Text phone) override;
  bool matchBaoMing(int32_t matchId, int32_t code, int32_t dbid, Text phone) override;
  bool shakeCallByCpp() override;
  bool shakeCancelCallByCpp() override;
  bool getVoteBeautifulStatus(int32_t dbid) override;
  bool sendMyDBIDtoRecordVoteBeautiful(int32_t dbid) override;
  bool huoDongCallByCpp() override;
  bool peltoSendData_7038() override;
  bool moreGameCallByCpp() override;
  bool notifyFriend(Text phone, Text dbid) override;
  bool downloadPic(Text name) override;

 private:
  using Answer = HostProfile::Answer;
  using Service = HostProfile::Service;

  struct Pending {
    Service service;
    std::function<void()> give;
  };

  DesktopHost(const std::filesystem::path& dataDir, std::string mac, HostProfile profile);

  template <class... Arguments>
  void record(std::string method, const Arguments&... arguments);
  /// Takes the service's next answer, and has `give` pass it on once its delay is over.
  Answer answerLater(Service service, std::function<void(const Answer&)> give);

  std::filesystem::path _pictures;
  std::string _mac;
  HostProfile _profile;
  std::deque<Call> _calls;
  std::multimap<std::chrono::microseconds, Pending> _pending;  ///< By the time they are due.

  // What the exchanges that succeeded have taken, so that the scripted balance and stock fall as a real
  // service's would. A new profile starts afresh.
  std::vector<HostProfile::Prize> _offered;  ///< The last prize list, for the prices.
  int _couponsSpent = 0;
  std::map<int, int> _prizesTaken;  ///< By prize id.
};

}  // namespace landlord
