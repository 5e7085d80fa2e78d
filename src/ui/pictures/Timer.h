// The turn clock's picture with the seconds left on it. It starts hidden; its owner does the counting.
#pragma once

#include "engine/scene/Sprite.h"

namespace landlord {

class BitmapLabel;

class Timer : public Sprite {
 public:
  static constexpr int kNoId = -1;

  static Ref<Timer> timerWithFrameName(std::string_view frameName);
  explicit Timer(std::string_view frameName);

  void SetTime(int seconds, int id);
  /// Takes one second off.
  void TimePlus() { SetTime(_seconds - 1, _id); }
  /// No id and no seconds; the number shown stays.
  void clear();

  int id() const { return _id; }
  int seconds() const { return _seconds; }

 private:
  BitmapLabel* _number;
  int _id = kNoId;
  int _seconds = 0;
};

}  // namespace landlord
