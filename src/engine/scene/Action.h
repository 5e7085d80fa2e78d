// Timed changes of a node, as values that nest:
//
//   node->runAction(act::sequence({act::moveTo(0.3f, there), act::delay(1), act::call([this] { hide(); })}));
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace landlord {

class Action {
 public:
  /// Applies `progress` (0 to 1) to the node. `memo` is the tween's own; it sets it when `first`.
  using Tween = std::function<void(Node& node, float progress, Point& memo, bool first)>;
  enum class Kind { Tween, Sequence, Spawn };
  static constexpr int kForever = -1;

  Action(float seconds, Tween tween);
  Action(Kind kind, std::vector<Action> steps, int rounds = 1);

  /// Plays on by `seconds`. True when done, with the unused time left in `seconds`. Does no more once a
  /// callback has set `stopped`.
  bool advance(Node& node, float& seconds, const bool& stopped);

 private:
  bool advanceTween(Node& node, float& seconds);
  bool advanceSequence(Node& node, float& seconds, const bool& stopped);
  bool advanceSpawn(Node& node, float& seconds, const bool& stopped);
  void rewind();

  Kind _kind = Kind::Tween;
  float _duration = 0;
  Tween _tween;
  std::vector<Action> _steps;
  int _rounds = 1;

  float _elapsed = 0;
  Point _memo;
  size_t _step = 0;
  int _round = 0;
  bool _started = false;
  bool _done = false;
};

namespace act {

Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);
/// Degrees, clockwise.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, uint8_t opacity);
/// From clear to opaque, and from opaque to clear.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action delay(float seconds);

Action call(Callback callback);
Action show();
Action hide();
Action removeSelf();

/// Shows the frames on a sprite, one after another, and stays on the last.
Action animate(const std::vector<std::string>& frameNames, float secondsPerFrame);
/// The same for the frames `prefix` + i + ".png", i from `first` to `first + count - 1`.
Action animate(const std::string& prefix, int count, float secondsPerFrame, int first = 0);

Action sequence(std::vector<Action> steps);
/// All at once; done when the longest is.
Action spawn(std::vector<Action> steps);
Action repeat(Action action, int times);
Action forever(Action action);

}  // namespace act
}  // namespace landlord
