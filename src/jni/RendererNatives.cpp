// The load hook, and the natives of the host's renderer: GameApp for Java, on the render thread only.
#include "app/GameApp.h"
#include "core/host/AnalyticsAgent.h"
#include "jni/JavaHost.h"
#include "jni/JavaText.h"

using namespace landlord;

#define RENDERER_NATIVE(result, name) \
  extern "C" JNIEXPORT result JNICALL Java_com_gamehall2_landlord_LandlordRenderer_##name

namespace {

GameApp& app() {
  return *GameApp::getGameApp();
}

template <class Enum>
bool isBetween(jint code, Enum first, Enum last) {
  return code >= static_cast<jint>(first) && code <= static_cast<jint>(last);
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  static JavaHost host(vm, "com/gamehall2/landlord/LandlordActivity");
  app().setHost(&host);
  AnalyticsAgent::initJni("com/gamehall2/landlord");
  return JNI_VERSION_1_4;
}

RENDERER_NATIVE(jboolean, nativeSetFolders)(JNIEnv* env, jobject, jstring assets, jstring data) {
  return app().setFolders(fromJava(env, assets), fromJava(env, data));
}

RENDERER_NATIVE(void, nativeInit)(JNIEnv*, jobject, jint width, jint height) {
  app().nativeInit(width, height);
}

RENDERER_NATIVE(void, nativeResize)(JNIEnv*, jobject, jint width, jint height) {
  app().resize(width, height);
}

RENDERER_NATIVE(jboolean, nativeRender)(JNIEnv*, jobject) {
  app().step();
  // The host shows the surface after every call, and a surface once shown holds nothing defined.
  app().draw();
  return !app().hasEnded();
}

RENDERER_NATIVE(void, nativeKey)(JNIEnv*, jobject, jint key) {
  if (isBetween(key, Key::Back, Key::Down)) app().key(Key{key});
}

RENDERER_NATIVE(void, nativeTouch)(JNIEnv*, jobject, jint phase, jfloat x, jfloat y) {
  if (isBetween(phase, TouchPhase::Began, TouchPhase::Cancelled)) app().touch(TouchPhase{phase}, x, y);
}

RENDERER_NATIVE(jboolean, nativeWantsText)(JNIEnv*, jobject) {
  return app().wantsText();
}

RENDERER_NATIVE(void, nativeInsertText)(JNIEnv* env, jobject, jstring text) {
  app().insertText(fromJava(env, text));
}

RENDERER_NATIVE(void, nativeDeleteBackward)(JNIEnv*, jobject) {
  app().deleteBackward();
}

RENDERER_NATIVE(void, nativeOnPause)(JNIEnv*, jobject) {
  app().applicationDidEnterBackground();
}

RENDERER_NATIVE(void, nativeOnResume)(JNIEnv*, jobject) {
  app().applicationWillEnterForeground();
}

RENDERER_NATIVE(void, nativeShutdown)(JNIEnv*, jobject) {
  app().shutdown();
}
