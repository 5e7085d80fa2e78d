#include "jni/JavaText.h"

#include <utility>

namespace landlord {
namespace {

/// What one conversion through java.lang.String needs, in a frame of local references that ends with it.
class Conversion {
 public:
  /// Fails while an exception is pending, so that a call may make several texts and check once.
  explicit Conversion(JNIEnv* env)
      : _env(env), _open(!env->ExceptionCheck() && env->PushLocalFrame(4) == JNI_OK) {
    if (_open) stringClass = env->FindClass("java/lang/String");
    if (stringClass) charset = env->NewStringUTF("UTF-8");
  }
  Conversion(const Conversion&) = delete;
  Conversion& operator=(const Conversion&) = delete;
  ~Conversion() { keep(nullptr); }

  explicit operator bool() const { return charset != nullptr; }

  /// Ends the frame, and gives the one reference that outlives it.
  jobject keep(jobject result) { return std::exchange(_open, false) ? _env->PopLocalFrame(result) : nullptr; }

  jclass stringClass = nullptr;
  jstring charset = nullptr;

 private:
  JNIEnv* _env;
  bool _open;
};

}  // namespace

jstring toJava(JNIEnv* env, std::string_view utf8) {
  Conversion conversion(env);
  const auto size = static_cast<jsize>(utf8.size());
  jbyteArray bytes = conversion ? env->NewByteArray(size) : nullptr;
  if (!bytes) return nullptr;
  env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(utf8.data()));
  jmethodID constructor = env->GetMethodID(conversion.stringClass, "<init>", "([BLjava/lang/String;)V");
  jobject text = env->NewObject(conversion.stringClass, constructor, bytes, conversion.charset);
  return static_cast<jstring>(conversion.keep(text));
}

std::string fromJava(JNIEnv* env, jstring text) {
  if (!text) return {};
  const Conversion conversion(env);
  if (!conversion) return {};
  jmethodID getBytes = env->GetMethodID(conversion.stringClass, "getBytes", "(Ljava/lang/String;)[B");
  auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, conversion.charset));
  if (env->ExceptionCheck()) return {};
  std::string utf8(env->GetArrayLength(bytes), '\0');
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(utf8.size()), reinterpret_cast<jbyte*>(utf8.data()));
  return utf8;
}

}  // namespace landlord
