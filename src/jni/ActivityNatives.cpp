// The natives of the host's activity: its answers, from any thread. They may be static or not.
#include "core/host/HostAnswers.h"
#include "jni/JavaText.h"

using namespace landlord;

#define ACTIVITY_NATIVE(name) \
  extern "C" JNIEXPORT void JNICALL Java_com_gamehall2_landlord_LandlordActivity_##name

ACTIVITY_NATIVE(nativePayRet)(JNIEnv*, jobject, jint, jint, jint code) {
  HostAnswers::payRet(code);
}

// Two payment services answer from classes of their own.
extern "C" JNIEXPORT void JNICALL Java_com_gamehall_landlord_nativePayRet(JNIEnv*, jobject, jint, jint,
                                                                          jint code) {
  HostAnswers::payRet(code);
}

extern "C" JNIEXPORT void JNICALL Java_com_gamehall_derazazivodovi_Derazazivodovi_nativePayRet(JNIEnv*,
                                                                                               jobject, jint,
                                                                                               jint,
                                                                                               jint code) {
  HostAnswers::payRet(code);
}

ACTIVITY_NATIVE(nativeSetMemberState)(JNIEnv*, jobject, jint state) {
  HostAnswers::setMemberState(state);
}

ACTIVITY_NATIVE(nativeReturnActivation)(JNIEnv* env, jobject, jstring result) {
  HostAnswers::returnActivation(fromJava(env, result));
}

ACTIVITY_NATIVE(nativeDownLoadPicRet)(JNIEnv* env, jobject, jstring name, jint code) {
  HostAnswers::downLoadPicRet(fromJava(env, name), code);
}

ACTIVITY_NATIVE(nativeMatchBaoMingRet)(JNIEnv* env, jobject, jstring message, jint code) {
  HostAnswers::matchBaoMingRet(fromJava(env, message), code);
}

ACTIVITY_NATIVE(nativeSetProp)(JNIEnv* env, jobject, jint id, jint count, jstring name, jstring validTime) {
  HostAnswers::setProp(id, count, fromJava(env, name), fromJava(env, validTime));
}

// The game has its own name for every prize.
ACTIVITY_NATIVE(nativeSetGoods)
(JNIEnv*, jobject, jint id, jstring /*name*/, jint count, jint price, jint type) {
  HostAnswers::setGoods(id, count, price, type);
}

ACTIVITY_NATIVE(nativeGetFHQNumber)(JNIEnv* env, jobject, jstring number) {
  HostAnswers::getFHQNumber(fromJava(env, number));
}

ACTIVITY_NATIVE(nativeSetVoteBeautifulStatus)(JNIEnv*, jobject, jint result) {
  HostAnswers::setVoteBeautifulStatus(result);
}

ACTIVITY_NATIVE(nativeClearExcRecord)(JNIEnv*, jobject) {
  HostAnswers::clearExcRecord();
}

ACTIVITY_NATIVE(nativeGetExcRecord)(JNIEnv* env, jobject, jint id, jstring description, jstring date) {
  HostAnswers::getExcRecord(id, fromJava(env, description), fromJava(env, date));
}

ACTIVITY_NATIVE(nativeShakeRet)
(JNIEnv*, jobject, jboolean ok, jdouble latitude, jdouble longitude, jfloat radius) {
  HostAnswers::shakeRet(ok != JNI_FALSE, latitude, longitude, radius);
}
