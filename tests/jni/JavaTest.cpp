/*
 * Starts a Java virtual machine inside the test process and lets tests call static methods of two
 * of its classes. `SetUp` fills `env` and the class references that `call` depends on, and
 * `launch` adds the window and data folder that the renderer needs before its first frame. What
 * the machine prints goes through `collectOutput` into `javaOutput`, which `TearDown` searches
 * once the renderer has shut down, so that warnings from the shutdown count as well.
 */
#include "tests/jni/JavaTest.h"

#include <cstdarg>
#include <cstring>

#include "jni/JavaText.h"

// The virtual machine uses segmentation faults in its own work, and never frees what it allocates.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "handle_segv=0:detect_leaks=0";
}

namespace landlord {
namespace {

std::mutex outputLock;
std::string javaOutput;

// May run on the machine's own threads, hence the lock. Text beyond 1023 bytes is cut, while the
// returned length is that of the whole text, as with `vfprintf`.
jint JNICALL collectOutput(FILE* /*stream*/, const char* format, va_list arguments) {
  std::array<char, 1024> line{};
  const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
  std::fputs(line.data(), stderr);
  const std::lock_guard guard(outputLock);
  javaOutput += line.data();
  return length;
}

}  // namespace

void JavaTest::SetUp() {
  // The options point into these strings, so the array must stay alive and unchanged until the
  // machine has been created.
  std::string texts[] = {"vfprintf",
                         "-Xcheck:jni",
                         "-XX:+UseSerialGC",
                         "-XX:-UsePerfData",
                         "-Djava.class.path=" JAVA_HOSTS "/" + _host,
                         "-Dlandlord.library=" LANDLORD_LIBRARY};
  std::vector<JavaVMOption> options;
  for (std::string& text : texts) options.push_back({text.data()});
  // Belongs to the "vfprintf" option, which must therefore remain the first in the list.
  options.front().extraInfo = reinterpret_cast<void*>(collectOutput);
  JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
  JavaVM* vm = nullptr;
  ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

  renderer = env->FindClass("com/gamehall2/landlord/LandlordRenderer");
  ASSERT_TRUE(renderer);
  activity = env->FindClass("com/gamehall2/landlord/LandlordActivity");
  ASSERT_TRUE(activity);
}

void JavaTest::TearDown() {
  // Reached with a null `env` when the machine could not be created, since a failed `SetUp` is
  // still followed by `TearDown`.
  if (!env) return;
  EXPECT_FALSE(env->ExceptionCheck());
  // Prints the pending exception and clears it too, which has to happen before the shutdown makes
  // further JNI calls.
  env->ExceptionDescribe();
  if (window) call(renderer, "nativeShutdown", "()V");
  const std::lock_guard guard(outputLock);
  EXPECT_THAT(javaOutput, testing::Not(testing::HasSubstr("WARNING")));
}

void JavaTest::launch(int width, int height) {
  std::string error;
  window = Window::open(Window::Kind::Offscreen, {width, height}, error);
  ASSERT_TRUE(window) << error;
  ASSERT_TRUE(call(renderer, "nativeSetFolders", "(Ljava/lang/String;Ljava/lang/String;)Z", toJava(env, ""),
                   toJava(env, data.path().string()))
                  .z);
  call(renderer, "nativeInit", "(II)V", width, height);
}

jvalue JavaTest::call(jclass owner, const char* name, const char* signature, ...) {
  jvalue result{};
  va_list arguments;
  va_start(arguments, signature);
  // A failed lookup leaves an exception pending, so a missing method is reported by the same check
  // as one that threw, and the caller gets a result of zeros.
  if (jmethodID method = env->GetStaticMethodID(owner, name, signature)) {
    switch (std::strchr(signature, ')')[1]) {
      case 'V': env->CallStaticVoidMethodV(owner, method, arguments); break;
      case 'Z': result.z = env->CallStaticBooleanMethodV(owner, method, arguments); break;
      case 'I': result.i = env->CallStaticIntMethodV(owner, method, arguments); break;
      default: result.l = env->CallStaticObjectMethodV(owner, method, arguments);
    }
  }
  va_end(arguments);
  EXPECT_FALSE(env->ExceptionCheck()) << name;
  env->ExceptionDescribe();
  return result;
}

}  // namespace landlord
