// Runs the actions, timers and per-frame updates of all nodes. Game code schedules through Node
// (`runAction`, `schedule`, `scheduleUpdate`); a node in no scene ticks once it has called `enter`.
#pragma once

#include <memory>
#include <string>

namespace landlord {

class Node;

/// Frame times are rounded, so sixty of them may fall this much short of a second.
constexpr float kTimeTolerance = 1e-4f;

/// Something that a node does as time passes.
struct Task {
  enum class Kind { Action, Timer, Update };

  Task(Node& node, Kind what, std::string name) : owner(&node), kind(what), key(std::move(name)) {}
  virtual ~Task() = default;
  /// Sets `finished` when nothing is left to do.
  virtual void advance(float seconds) = 0;

  Node* owner;
  Kind kind;
  std::string key;
  bool finished = false;  ///< Also set from outside, to stop the task.
};

/// Spans a tick or the dispatch of an input event. Nodes that are let go meanwhile live until the
/// outermost one ends, so that a callback may remove what it runs in.
class Dispatch {
 public:
  Dispatch();
  ~Dispatch();
  Dispatch(const Dispatch&) = delete;
  Dispatch& operator=(const Dispatch&) = delete;

  static void keepAlive(std::shared_ptr<Node> node);
};

namespace Scheduler {

/// The task first advances in the next tick, after those started before it.
void start(std::shared_ptr<Task> task);

void tick(float seconds);

}  // namespace Scheduler
}  // namespace landlord
