#include <gmock/gmock.h>

#include <cstdlib>

/// The leak check can crash on its own records of a GL driver's thread-local storage.
extern "C" [[gnu::weak]] const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
  // Tests need neither a display nor a sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
