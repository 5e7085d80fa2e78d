// The Host whose operations are the static methods of a Java class, looked up by name and signature at each
// call. A method that is missing or throws counts as one that the host lacks.
#pragma once

#include <jni.h>

#include "core/host/Host.h"

namespace landlord {

class JavaHost final : public Host {
 public:
  /// Call it while the library loads: only then does JNI search the application's own classes.
  JavaHost(JavaVM* vm, const char* className);

  std::optional<std::string> getMarketID() override;
  std::optional<std::string> getPhoneType() override;
  std::optional<std::string> getIMSI() override;
  std::optional<std::string> getVersionName() override;
  std::optional<std::string> getLocalMacAddress() override;
  std::optional<std::string> getHallUserInfo() override;
  std::optional<bool> isValidSysVersion() override;
  std::optional<bool> isDebugVersion() override;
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
  std::optional<std::string> getYaoyiyaoUserID() override;
  bool getVoteBeautifulStatus(int32_t dbid) override;
  bool sendMyDBIDtoRecordVoteBeautiful(int32_t dbid) override;
  bool huoDongCallByCpp() override;
  bool peltoSendData_7038() override;
  bool moreGameCallByCpp() override;
  bool notifyFriend(Text phone, Text dbid) override;
  bool downloadPic(Text name) override;
  std::optional<std::string> getSDCardDirectory() override;
  std::optional<bool> isFileExistInSDCard(Text name) override;

 private:
  /// Calls a method by its name and JNI signature, which the C++ types of the result and the arguments
  /// must spell.
  template <class Result, class... Arguments>
  std::optional<Result> ask(const char* name, const char* signature, const Arguments&... arguments);
  /// The same for a method without a result: true when it ran.
  template <class... Arguments>
  bool tell(const char* name, const char* signature, const Arguments&... arguments);

  /// Null on a thread that the virtual machine does not know.
  JNIEnv* environment() const;

  JavaVM* _vm;
  jclass _class = nullptr;  ///< A global reference for the life of the process; null when not found.
};

}  // namespace landlord
