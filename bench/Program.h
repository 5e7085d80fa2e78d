// Another program, running for as long as the object lives: of this build, without a display unless one is
// given.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/Measure.h"

namespace landlord {

struct ProgramStart {
  bool onPath = false;  ///< Else the program lies beside this one.
  /// An X display on which it opens real windows, drawn by the software renderer. None when empty.
  std::string display;
};

class Program {
 public:
  /// `command` begins with the program's name.
  explicit Program(std::vector<std::string> command, const ProgramStart& start = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Reads its output and its log up to that text. False when it ends or falls silent before.
  bool awaitText(std::string_view text, Seconds longestSilence = kLongestSilence) const {
    return !readUntil(text, longestSilence).empty();
  }
  /// The same, giving all that it read; nothing on failure.
  std::string readUntil(std::string_view text, Seconds longestSilence = kLongestSilence) const;
  void sendEmptyLine() const;
  /// Waits for it to end by itself. True when it did so with success.
  bool awaitEnd();
  /// Asks it to end, and waits until it has.
  void terminate();
  pid_t id() const { return _id; }

  static constexpr Seconds kLongestSilence{20};

 private:
  pid_t _id = -1;
  int _socket = -1;
};

/// bench/floor/BareGl.cpp, on a surface of the game's size.
class BareGl : public Program {
 public:
  /// Draws one quad over the whole surface, unless a file of vertices is named.
  explicit BareGl(const std::string& vertexFile = {});

  /// The first frame comes unasked.
  bool awaitFrame() const { return awaitText("drawn\n"); }
  bool drawFrame() const;
};

}  // namespace landlord
