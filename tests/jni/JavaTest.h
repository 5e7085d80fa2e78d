// A real Java virtual machine, checking every JNI call, that has loaded the library as a host does. A process
// can start only one, so run these tests through CTest.
#pragma once

#include <gmock/gmock.h>
#include <jni.h>

#include <memory>
#include <string>

#include "desktop/window/Window.h"
#include "tests/support/TempDir.h"

namespace landlord {

class JavaTest : public testing::Test {
 protected:
  /// `host` is a folder of java/: "complete" or "faulty".
  explicit JavaTest(std::string host = "complete") : _host(std::move(host)) {}
  void SetUp() override;
  /// Fails the test when the virtual machine warned or an exception is pending.
  void TearDown() override;

  /// Gives the game a drawing context, the baked assets and a fresh data folder, then calls `nativeInit`.
  void launch(int width, int height);
  /// One `nativeRender`; false when the game has ended.
  bool renderFrame() { return call(renderer, "nativeRender", "()Z").z; }

  /// Calls a static method through Java. Texts are made by `toJava`.
  jvalue call(jclass owner, const char* name, const char* signature, ...);

  JNIEnv* env = nullptr;
  jclass activity = nullptr;
  jclass renderer = nullptr;
  TempDir data;
  std::unique_ptr<Window> window;

 private:
  std::string _host;
};

}  // namespace landlord
