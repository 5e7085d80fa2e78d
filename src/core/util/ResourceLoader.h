// Loads sprite sheets and pictures ahead of the screen that needs them, one file a frame, so that the logo
// or the wait overlay keeps moving.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace landlord {

/// Ticks although it is in no scene.
class ResourceLoader : public Node {
 public:
  static ResourceLoader* getResourceLoader();

  void clear();
  /// A ".plist" is a sprite sheet; any other name is a picture.
  void add(std::string name);
  /// Goes on with the files not loaded since the last `clear`: n of them finish in the (n + 1)th frame.
  /// Does nothing when every file is a picture that is cached already.
  void start();
  bool isLoadFinish() const { return _finished; }

  void update(float seconds) override;

 private:
  std::vector<std::string> _files;
  size_t _next = 0;
  bool _finished = true;
};

}  // namespace landlord
