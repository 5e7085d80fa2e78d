#include "engine/Scheduler.h"

#include <vector>

#include "engine/scene/Node.h"

namespace landlord {
namespace {

struct State {
  std::vector<std::shared_ptr<Task>> tasks;
  std::vector<Ref<Node>> keptAlive;
  int dispatches = 0;
};

/// Never destroyed: nodes with static storage may outlive every other static.
State& state() {
  static auto* instance = new State;
  return *instance;
}

}  // namespace

Dispatch::Dispatch() {
  ++state().dispatches;
}

Dispatch::~Dispatch() {
  if (--state().dispatches == 0) state().keptAlive.clear();
}

void Dispatch::keepAlive(Ref<Node> node) {
  if (node && state().dispatches > 0) state().keptAlive.push_back(std::move(node));
}

void Scheduler::start(std::shared_ptr<Task> task) {
  state().tasks.push_back(std::move(task));
}

void Scheduler::tick(float seconds) {
  const Dispatch dispatch;
  auto& tasks = state().tasks;
  // By index: a task may start others, which wait for the next tick.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (task.finished) continue;
    const Ref<Node> owner = task.owner->weak_from_this().lock();
    task.advance(seconds);
  }
  std::erase_if(tasks, [](const auto& task) { return task->finished; });
}

}  // namespace landlord
