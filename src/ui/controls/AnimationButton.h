// A button, centred on the node and in a menu of its own, whose normal picture loops through frames.
#pragma once

#include "engine/scene/Menu.h"

namespace landlord {

class AnimationButton : public Node {
 public:
  /// Starts looping the frames `prefix` + "0.png" and onward.
  static Ref<AnimationButton> create(std::string_view normal, std::string_view selected, std::string prefix,
                                     int count, Callback callback);
  AnimationButton(std::string_view normal, std::string_view selected, std::string prefix, int count,
                  Callback callback);

  /// Each replaces the animation that is running.
  void play();
  void playTimes(int times);
  /// Back to the first frame.
  void stop();

  MenuItem* item() const { return _item; }

 private:
  void run(Action action);

  MenuItem* _item;
  std::string _prefix;
  int _count;
};

}  // namespace landlord
