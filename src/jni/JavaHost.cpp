#include "jni/JavaHost.h"

#include <tuple>

#include "engine/Log.h"
#include "jni/JavaText.h"

namespace landlord {
namespace {

/// The result of a method that has none.
struct Nothing {};

/// How a C++ type crosses into Java: its letters in a signature, as an argument, and as a result.
template <class T>
struct Java;

template <>
struct Java<Nothing> {
  static constexpr const char* kSignature = "V";
  static Nothing call(JNIEnv* env, jclass host, jmethodID method, const jvalue* arguments) {
    env->CallStaticVoidMethodA(host, method, arguments);
    return {};
  }
};

template <>
struct Java<bool> {
  static constexpr const char* kSignature = "Z";
  static bool call(JNIEnv* env, jclass host, jmethodID method, const jvalue* arguments) {
    return env->CallStaticBooleanMethodA(host, method, arguments) != JNI_FALSE;
  }
};

template <>
struct Java<int32_t> {
  static constexpr const char* kSignature = "I";
  static jvalue argument(JNIEnv*, int32_t value) { return {.i = value}; }
  static int32_t call(JNIEnv* env, jclass host, jmethodID method, const jvalue* arguments) {
    return env->CallStaticIntMethodA(host, method, arguments);
  }
};

template <>
struct Java<int64_t> {
  static constexpr const char* kSignature = "J";
  static jvalue argument(JNIEnv*, int64_t value) { return {.j = value}; }
};

template <>
struct Java<std::string> {
  static constexpr const char* kSignature = "Ljava/lang/String;";
  static jvalue argument(JNIEnv* env, const std::string& text) { return {.l = toJava(env, text)}; }
  static std::string call(JNIEnv* env, jclass host, jmethodID method, const jvalue* arguments) {
    return fromJava(env, static_cast<jstring>(env->CallStaticObjectMethodA(host, method, arguments)));
  }
};

/// Whether an exception was pending. Its message is not logged: it may quote a password.
bool clearException(JNIEnv* env) {
  const bool pending = env->ExceptionCheck();
  env->ExceptionClear();
  return pending;
}

}  // namespace

JavaHost::JavaHost(JavaVM* vm, const char* className) : _vm(vm) {
  JNIEnv* env = environment();
  if (jclass found = env ? env->FindClass(className) : nullptr) {
    _class = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
    return;
  }
  if (env) clearException(env);
  Log::error("JavaHost the host class {} was not found", className);
}

JNIEnv* JavaHost::environment() const {
  void* env = nullptr;
  return _vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

template <class Result, class... Arguments>
std::optional<Result> JavaHost::ask(const char* name, const Arguments&... arguments) {
  JNIEnv* env = environment();
  if (!env || !_class) return {};

  const std::string signature =
      (std::string("(") + ... + Java<Arguments>::kSignature) + ")" + Java<Result>::kSignature;
  jmethodID method = env->GetStaticMethodID(_class, name, signature.c_str());
  if (!method || env->PushLocalFrame(sizeof...(Arguments) + 1) != JNI_OK) {
    clearException(env);
    return {};
  }
  Log::debug("jni:{} 此函数存在", name);

  std::optional<Result> result;
  const std::array<jvalue, sizeof...(Arguments)> values{Java<Arguments>::argument(env, arguments)...};
  if (!env->ExceptionCheck()) result = Java<Result>::call(env, _class, method, values.data());
  if (clearException(env)) {
    Log::warning("jni:{} threw an exception", name);
    result.reset();
  }
  env->PopLocalFrame(nullptr);
  return result;
}

template <class... Arguments>
bool JavaHost::tell(const char* name, const Arguments&... arguments) {
  return ask<Nothing>(name, arguments...).has_value();
}

std::optional<std::string> JavaHost::getMarketID() {
  return ask<std::string>("getMarketID");
}

std::optional<std::string> JavaHost::getPhoneType() {
  return ask<std::string>("getPhoneType");
}

std::optional<std::string> JavaHost::getIMSI() {
  return ask<std::string>("getIMSI");
}

std::optional<std::string> JavaHost::getVersionName() {
  return ask<std::string>("getVersionName");
}

std::optional<std::string> JavaHost::getLocalMacAddress() {
  return ask<std::string>("getLocalMacAddress");
}

std::optional<std::string> JavaHost::getHallUserInfo() {
  return ask<std::string>("getHallUserInfo");
}

std::optional<bool> JavaHost::isValidSysVersion() {
  return ask<bool>("isValidSysVersion");
}

std::optional<bool> JavaHost::isDebugVersion() {
  return ask<bool>("isDebugVersion");
}

bool JavaHost::Vibrate(int64_t milliseconds) {
  return tell("Vibrate", milliseconds);
}

bool JavaHost::setDBIDAndPassword(int32_t dbid, Text password) {
  return tell("setDBIDAndPassword", dbid, password);
}

bool JavaHost::reWriteUserIdentification(int32_t dbid, Text identity, Text mac) {
  return tell("reWriteUserIdentification", dbid, identity, mac);
}

bool JavaHost::queryIsMemberURL(int64_t dbid, Text password) {
  return tell("queryIsMemberURL", dbid, password);
}

bool JavaHost::sendRequest(Text url) {
  return tell("sendRequest", url);
}

bool JavaHost::payFeeCallByCpp(int64_t dbid, const PaymentTexts& texts) {
  return std::apply([&](const auto&... text) { return tell("payFeeCallByCpp", dbid, text...); }, texts);
}

bool JavaHost::makeActivation(int64_t dbid, Text code) {
  return tell("makeActivation", dbid, code);
}

std::optional<int32_t> JavaHost::getHFQNumber(int32_t dbid) {
  return ask<int32_t>("getHFQNumber", dbid);
}

bool JavaHost::getExchangeGoodsInfo() {
  return tell("getExchangeGoodsInfo");
}

bool JavaHost::getExChangGoodsRecord() {
  return tell("getExChangGoodsRecord");
}

std::optional<std::string> JavaHost::doExchangeHFQ(int32_t dbid, int32_t goodsId, Text phone) {
  return ask<std::string>("doExchangeHFQ", dbid, goodsId, phone);
}

bool JavaHost::matchBaoMing(int32_t matchId, int32_t code, int32_t dbid, Text phone) {
  return tell("matchBaoMing", matchId, code, dbid, phone);
}

bool JavaHost::shakeCallByCpp() {
  return tell("shakeCallByCpp");
}

bool JavaHost::shakeCancelCallByCpp() {
  return tell("shakeCancelCallByCpp");
}

std::optional<std::string> JavaHost::getYaoyiyaoUserID() {
  return ask<std::string>("getYaoyiyaoUserID");
}

bool JavaHost::getVoteBeautifulStatus(int32_t dbid) {
  return tell("getVoteBeautifulStatus", dbid);
}

bool JavaHost::sendMyDBIDtoRecordVoteBeautiful(int32_t dbid) {
  return tell("sendMyDBIDtoRecordVoteBeautiful", dbid);
}

bool JavaHost::huoDongCallByCpp() {
  return ask<bool>("huoDongCallByCpp").has_value();
}

bool JavaHost::peltoSendData_7038() {
  return tell("peltoSendData_7038");
}

bool JavaHost::moreGameCallByCpp() {
  return tell("moreGameCallByCpp");
}

bool JavaHost::notifyFriend(Text phone, Text dbid) {
  return tell("notifyFriend", phone, dbid);
}

bool JavaHost::downloadPic(Text name) {
  return tell("downloadPic", name);
}

std::optional<std::string> JavaHost::getSDCardDirectory() {
  return ask<std::string>("getSDCardDirectory");
}

std::optional<bool> JavaHost::isFileExistInSDCard(Text name) {
  return ask<bool>("isFileExistInSDCard", name);
}

}  // namespace landlord
