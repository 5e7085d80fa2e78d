// Another program of this build, running without a display for as long as the object lives.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace landlord {

class Program {
 public:
  /// `command` begins with the name of a program that lies beside this one.
  explicit Program(std::vector<std::string> command);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Reads its output and its log up to that text. False when it ends or falls silent before.
  bool awaitText(std::string_view text) const;
  void sendEmptyLine() const;
  pid_t id() const { return _id; }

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
