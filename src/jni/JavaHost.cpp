#include "jni/JavaHost.h"

#include <cassert>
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
std::optional<Result> JavaHost::ask(const char* name, const char* signature, const Arguments&... arguments) {
  // The host's method must take and give what the call passes and expects.
  assert(signature ==
         (std::string("(") + ... + Java<Arguments>::kSignature) + ")" + Java<Result>::kSignature);
  JNIEnv* env = environment();
  if (!env || !_class) return {};

  jmethodID method = env->GetStaticMethodID(_class, name, signature);
  if (!method || env->PushLocalFrame(sizeof...(Arguments) + 1) != JNI_OK) {
    clearException(env);
    return {};
  }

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
bool JavaHost::tell(const char* name, const char* signature, const Arguments&... arguments) {
  return ask<Nothing>(name, signature, arguments...).has_value();
}

std::optional<std::string> JavaHost::getMarketID() {
  return ask<std::string>("getMarketID", "()Ljava/lang/String;");
}

std::optional<std::string> JavaHost::getPhoneType() {
  return ask<std::string>("getPhoneType", "()Ljava/lang/String;");
}

std::optional<std::string> JavaHost::getIMSI() {
  return ask<std::string>("getIMSI", "()Ljava/lang/String;");
}

std::optional<std::string> JavaHost::getVersionName() {
  return ask<std::string>("getVersionName", "()Ljava/lang/String;");
}

std::optional<std::string> JavaHost::getLocalMacAddress() {
  return ask<std::string>("getLocalMacAddress", "()Ljava/lang/String;");
}

std::optional<std::string> JavaHost::getHallUserInfo() {
  return ask<std::string>("getHallUserInfo", "()Ljava/lang/String;");
}

std::optional<bool> JavaHost::isValidSysVersion() {
  return ask<bool>("isValidSysVersion", "()Z");
}

std::optional<bool> JavaHost::isDebugVersion() {
  return ask<bool>("isDebugVersion", "()Z");
}

bool JavaHost::Vibrate(int64_t milliseconds) {
  return tell("Vibrate", "(J)V", milliseconds);
}

bool JavaHost::setDBIDAndPassword(int32_t dbid, Text password) {
  return tell("setDBIDAndPassword", "(ILjava/lang/String;)V", dbid, password);
}

bool JavaHost::reWriteUserIdentification(int32_t dbid, Text identity, Text mac) {
  return tell("reWriteUserIdentification", "(ILjava/lang/String;Ljava/lang/String;)V", dbid, identity, mac);
}

bool JavaHost::queryIsMemberURL(int64_t dbid, Text password) {
  return tell("queryIsMemberURL", "(JLjava/lang/String;)V", dbid, password);
}

bool JavaHost::sendRequest(Text url) {
  return tell("sendRequest", "(Ljava/lang/String;)V", url);
}

bool JavaHost::payFeeCallByCpp(int64_t dbid, const PaymentTexts& texts) {
  // A long and twelve texts, on one line so that a search for the whole signature finds it.
  // clang-format off
  static constexpr char kSignature[] = "(JLjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
  // clang-format on
  return std::apply([&](const auto&... text) { return tell("payFeeCallByCpp", kSignature, dbid, text...); },
                    texts);
}

bool JavaHost::makeActivation(int64_t dbid, Text code) {
  return tell("makeActivation", "(JLjava/lang/String;)V", dbid, code);
}

std::optional<int32_t> JavaHost::getHFQNumber(int32_t dbid) {
  return ask<int32_t>("getHFQNumber", "(I)I", dbid);
}

bool JavaHost::getExchangeGoodsInfo() {
  return tell("getExchangeGoodsInfo", "()V");
}

bool JavaHost::getExChangGoodsRecord() {
  return tell("getExChangGoodsRecord", "()V");
}

std::optional<std::string> JavaHost::doExchangeHFQ(int32_t dbid, int32_t goodsId, Text phone) {
  return ask<std::string>("doExchangeHFQ", "(IILjava/lang/String;)Ljava/lang/String;", dbid, goodsId, phone);
}

bool JavaHost::matchBaoMing(int32_t matchId, int32_t code, int32_t dbid, Text phone) {
  return tell("matchBaoMing", "(IIILjava/lang/String;)V", matchId, code, dbid, phone);
}

bool JavaHost::shakeCallByCpp() {
  return tell("shakeCallByCpp", "()V");
}

bool JavaHost::shakeCancelCallByCpp() {
  return tell("shakeCancelCallByCpp", "()V");
}

std::optional<std::string> JavaHost::getYaoyiyaoUserID() {
  return ask<std::string>("getYaoyiyaoUserID", "()Ljava/lang/String;");
}

bool JavaHost::getVoteBeautifulStatus(int32_t dbid) {
  return tell("getVoteBeautifulStatus", "(I)V", dbid);
}

bool JavaHost::sendMyDBIDtoRecordVoteBeautiful(int32_t dbid) {
  return tell("sendMyDBIDtoRecordVoteBeautiful", "(I)V", dbid);
}

bool JavaHost::huoDongCallByCpp() {
  return ask<bool>("huoDongCallByCpp", "()Z").has_value();
}

bool JavaHost::peltoSendData_7038() {
  return tell("peltoSendData_7038", "()V");
}

bool JavaHost::moreGameCallByCpp() {
  return tell("moreGameCallByCpp", "()V");
}

bool JavaHost::notifyFriend(Text phone, Text dbid) {
  return tell("notifyFriend", "(Ljava/lang/String;Ljava/lang/String;)V", phone, dbid);
}

bool JavaHost::downloadPic(Text name) {
  return tell("downloadPic", "(Ljava/lang/String;)V", name);
}

std::optional<std::string> JavaHost::getSDCardDirectory() {
  return ask<std::string>("getSDCardDirectory", "()Ljava/lang/String;");
}

std::optional<bool> JavaHost::isFileExistInSDCard(Text name) {
  return ask<bool>("isFileExistInSDCard", "(Ljava/lang/String;)Z", name);
}

}  // namespace landlord
