/*
 * Plays trees of timed steps on a node. Each frame's time goes down the tree by reference, and a
 * step that ends leaves what it did not use, so the next step in a sequence starts within the same
 * frame and no time is lost. The functions in `act` build the leaves: most read and write a node
 * through a Property, while the instant ones run an effect in no time. What a tween must remember
 * lies in its action's memo, not in the lambda, so copies of an action play independently.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Scheduler.h"
#include "engine/scene/Sprite.h"

namespace landlord {

Action::Action(float seconds, Tween tween) : _duration(seconds), _tween(std::move(tween)) {}

Action::Action(Kind kind, std::vector<Action> steps, int rounds)
    : _kind(kind), _steps(std::move(steps)), _rounds(rounds) {}

// `stopped` is a reference because a callback run inside this very call may set it. The result is
// kept in `_done` so that a spawn does not advance a finished step again.
bool Action::advance(Node& node, float& seconds, const bool& stopped) {
  switch (_kind) {
    case Kind::Tween: _done = advanceTween(node, seconds); break;
    case Kind::Sequence: _done = advanceSequence(node, seconds, stopped); break;
    case Kind::Spawn: _done = advanceSpawn(node, seconds, stopped); break;
  }
  return _done;
}

// With a duration of 0.3, 0.25 elapsed and 0.1 given, it ends and leaves 0.05. The last call
// passes exactly 1, so a tween reaches its target whatever the frame times were.
bool Action::advanceTween(Node& node, float& seconds) {
  _elapsed += seconds;
  const bool done = _elapsed + kTimeTolerance >= _duration;
  // Within the tolerance a tween may end slightly early; the max keeps the time left from going
  // negative.
  seconds = done ? std::max(0.0f, _elapsed - _duration) : 0;
  // The exchange makes `first` true once after each rewind. A delay has no tween to call.
  if (_tween) _tween(node, done ? 1 : _elapsed / _duration, _memo, !std::exchange(_started, true));
  return done;
}

// Goes on from the step and round where the last frame stopped. No rounds at all means done at
// once, with all the time left over.
bool Action::advanceSequence(Node& node, float& seconds, const bool& stopped) {
  for (; _rounds == kForever || _round < _rounds; ++_round) {
    const float before = seconds;
    for (; _step < _steps.size(); ++_step)
      if (stopped || !_steps[_step].advance(node, seconds, stopped)) return false;
    _step = 0;
    // The steps still hold their finished state, and without this the next round would not start
    // them afresh.
    for (Action& step : _steps) step.rewind();
    // An endless round that takes no time runs once a frame.
    if (_rounds == kForever && seconds >= before) return false;
  }
  return true;
}

// Each step gets the whole of the given time, and the smallest remainder is passed on. Given 0.5,
// steps with 0.2 and 0.4 to go leave 0.3 and 0.1, so 0.1 remains. Steps finished in earlier frames
// do not lower it.
bool Action::advanceSpawn(Node& node, float& seconds, const bool& stopped) {
  const float given = seconds;
  bool done = true;
  for (Action& step : _steps) {
    if (stopped) return false;
    float left = given;
    if (!step._done && !step.advance(node, left, stopped)) done = false;
    seconds = std::min(seconds, left);
  }
  return done;
}

// The memo may stay, since the next call passes `first` and the tween sets it anew.
void Action::rewind() {
  _elapsed = 0;
  _step = 0;
  _round = 0;
  _started = false;
  _done = false;
  for (Action& step : _steps) step.rewind();
}

namespace act {
namespace {

using Getter = Point (*)(const Node&);
using Setter = void (*)(Node&, Point);

/// Something of a node that can be tweened, as one or two numbers.
struct Property {
  Getter get;
  Setter set;
};

constexpr Property kPosition{[](const Node& node) { return node.position(); },
                             [](Node& node, Point value) { node.setPosition(value); }};
constexpr Property kScale{[](const Node& node) {
                            return Point{node.scaleX(), node.scaleY()};
                          },
                          [](Node& node, Point value) { node.setScale(value.x, value.y); }};
constexpr Property kRotation{[](const Node& node) {
                               return Point{node.rotation(), 0};
                             },
                             [](Node& node, Point value) { node.setRotation(value.x); }};
// The opacity is rounded to a whole number, so `tweenBy` on it would lose the fraction of each
// frame.
constexpr Property kOpacity{[](const Node& node) {
                              return Point{static_cast<float>(node.opacity()), 0};
                            },
                            [](Node& node, Point value) { node.setOpacity(std::lround(value.x)); }};

// Without `from`, the start is read on the first call and not when the action is built, so a later
// step of a sequence begins where the earlier ones left the node.
Action tweenTo(float seconds, Property property, Point target, std::optional<Point> from = {}) {
  return {seconds, [=](Node& node, float progress, Point& start, bool first) {
            if (first) start = from.value_or(property.get(node));
            property.set(node, start * (1 - progress) + target * progress);
          }};
}

/// Adds only each frame's share, so that several of these add up.
Action tweenBy(float seconds, Property property, Point change) {
  // For a change of 40, going from progress 0.1 to 0.25 adds 10 - 4 = 6.
  return {seconds, [=](Node& node, float progress, Point& applied, bool first) {
            if (first) applied = {};
            property.set(node, property.get(node) + change * progress - applied);
            applied = change * progress;
          }};
}

Action instant(std::function<void(Node&)> effect) {
  return {0, [effect = std::move(effect)](Node& node, float, Point&, bool) { effect(node); }};
}

}  // namespace

Action moveTo(float seconds, Point position) {
  return tweenTo(seconds, kPosition, position);
}

Action moveBy(float seconds, Point offset) {
  return tweenBy(seconds, kPosition, offset);
}

Action scaleTo(float seconds, float scale) {
  return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
  return tweenTo(seconds, kScale, {x, y});
}

// Multiplies the scale found at the start: from 1.5 with a factor of 2, halfway gives 2.25 and the
// end 3.
Action scaleBy(float seconds, float factor) {
  return {seconds, [=](Node& node, float progress, Point& start, bool first) {
            if (first) start = kScale.get(node);
            kScale.set(node, start * std::lerp(1.0f, factor, progress));
          }};
}

Action rotateTo(float seconds, float degrees) {
  return tweenTo(seconds, kRotation, {degrees, 0});
}

Action rotateBy(float seconds, float degrees) {
  return tweenBy(seconds, kRotation, {degrees, 0});
}

Action fadeTo(float seconds, uint8_t opacity) {
  return tweenTo(seconds, kOpacity, {static_cast<float>(opacity), 0});
}

// Starts from clear whatever the node's opacity is at that moment.
Action fadeIn(float seconds) {
  return tweenTo(seconds, kOpacity, {kOpaque, 0}, Point{});
}

Action fadeOut(float seconds) {
  return tweenTo(seconds, kOpacity, {}, Point{kOpaque, 0});
}

Action delay(float seconds) {
  return {seconds, nullptr};
}

Action call(Callback callback) {
  return instant([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

Action show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

Action animate(const std::vector<std::string>& frameNames, float secondsPerFrame) {
  const auto count = static_cast<float>(frameNames.size());
  return {count * secondsPerFrame, [frameNames, count](Node& node, float progress, Point&, bool) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            if (!sprite || frameNames.empty()) return;
            // Of 4 frames, progress 0.6 gives index 2. Progress 1 would give 4, one past the end,
            // hence the min.
            const std::string& name = frameNames[static_cast<size_t>(std::min(progress * count, count - 1))];
            if (name != sprite->frameName()) sprite->setFrame(name);
          }};
}

Action animate(const std::string& prefix, int count, float secondsPerFrame, int first) {
  std::vector<std::string> names;
  for (int i = first; i < first + count; ++i) names.push_back(prefix + std::to_string(i) + ".png");
  return animate(names, secondsPerFrame);
}

Action sequence(std::vector<Action> steps) {
  return {Action::Kind::Sequence, std::move(steps)};
}

Action spawn(std::vector<Action> steps) {
  return {Action::Kind::Spawn, std::move(steps)};
}

// The max matters beyond tidiness: a count of -1 would otherwise mean forever.
Action repeat(Action action, int times) {
  return {Action::Kind::Sequence, {std::move(action)}, std::max(times, 0)};
}

// Never reports that it is done, so a step after it in a sequence is not reached and a spawn that
// holds it does not end.
Action forever(Action action) {
  return {Action::Kind::Sequence, {std::move(action)}, Action::kForever};
}

}  // namespace act
}  // namespace landlord
