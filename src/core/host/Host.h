// What only the device can give. The library calls these on the game loop; slow work is answered later
// through host/HostAnswers.h. Game code does not call a Host itself: it uses CommonFunction.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace landlord {

/// The operations carry the names of the Java host's methods. Every default here means "this host lacks
/// the method": no value, or false from an operation that otherwise answers true once it was called.
class Host {
 public:
  using Text = const std::string&;
  /// Game id, channel, "0", "OTT", channel, identifier, title, identifier, yuan, identifier, description,
  /// identifier.
  using PaymentTexts = std::array<std::string, 12>;

  virtual ~Host() = default;

  /// The installed host; without one, a host that lacks every method.
  static Host& get();
  /// `host` is not owned and must stay alive until it is replaced; null removes it.
  static void install(Host* host);

  // The device.
  virtual std::optional<std::string> getMarketID() { return {}; }
  virtual std::optional<std::string> getPhoneType() { return {}; }
  virtual std::optional<std::string> getIMSI() { return {}; }
  virtual std::optional<std::string> getVersionName() { return {}; }
  virtual std::optional<std::string> getLocalMacAddress() { return {}; }
  virtual std::optional<std::string> getHallUserInfo() { return {}; }
  virtual std::optional<bool> isValidSysVersion() { return {}; }
  virtual std::optional<bool> isDebugVersion() { return {}; }
  virtual bool Vibrate(int64_t /*milliseconds*/) { return false; }

  // The account.
  virtual bool setDBIDAndPassword(int32_t /*dbid*/, Text /*password*/) { return false; }
  virtual bool reWriteUserIdentification(int32_t /*dbid*/, Text /*identity*/, Text /*mac*/) { return false; }
  virtual bool queryIsMemberURL(int64_t /*dbid*/, Text /*password*/) { return false; }
  virtual bool sendRequest(Text /*url*/) { return false; }

  // Money and prizes.
  virtual bool payFeeCallByCpp(int64_t /*dbid*/, const PaymentTexts&) { return false; }
  virtual bool makeActivation(int64_t /*dbid*/, Text /*code*/) { return false; }
  virtual std::optional<int32_t> getHFQNumber(int32_t /*dbid*/) { return {}; }
  virtual bool getExchangeGoodsInfo() { return false; }
  virtual bool getExChangGoodsRecord() { return false; }
  virtual std::optional<std::string> doExchangeHFQ(int32_t /*dbid*/, int32_t /*goodsId*/, Text /*phone*/) {
    return {};
  }

  // Events.
  virtual bool matchBaoMing(int32_t /*matchId*/, int32_t /*code*/, int32_t /*dbid*/, Text /*phone*/) {
    return false;
  }
  virtual bool shakeCallByCpp() { return false; }
  virtual bool shakeCancelCallByCpp() { return false; }
  virtual std::optional<std::string> getYaoyiyaoUserID() { return {}; }
  virtual bool getVoteBeautifulStatus(int32_t /*dbid*/) { return false; }
  virtual bool sendMyDBIDtoRecordVoteBeautiful(int32_t /*dbid*/) { return false; }
  virtual bool huoDongCallByCpp() { return false; }
  virtual bool peltoSendData_7038() { return false; }
  virtual bool moreGameCallByCpp() { return false; }
  virtual bool notifyFriend(Text /*phone*/, Text /*dbid*/) { return false; }

  // Pictures on the SD card.
  virtual bool downloadPic(Text /*name*/) { return false; }
  virtual std::optional<std::string> getSDCardDirectory() { return {}; }
  virtual std::optional<bool> isFileExistInSDCard(Text /*name*/) { return {}; }
};

}  // namespace landlord
