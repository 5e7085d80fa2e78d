/*
 * Implements the scene graph: placement, the ordered child list, timed tasks, and the walks that
 * start, stop and draw a subtree. Actions, timers and the update call are all `Task` objects, held
 * in `_tasks` and shared with the Scheduler while the node runs. Stopping one only sets its
 * `finished` flag, which lookups skip; the entry leaves the list later. Tasks added before `enter`
 * wait for it, and `exit` drops them all, so a node that enters again starts without them.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Action.h"

namespace landlord {
namespace {

struct ActionTask : Task {
  ActionTask(Node& node, std::string_view name, Action what)
      : Task(node, Kind::Action, std::string(name)), action(std::move(what)) {}

  void advance(float seconds) override {
    if (action.advance(*owner, seconds, finished)) finished = true;
  }

  Action action;
};

struct TimerTask : Task {
  TimerTask(Node& node, std::string_view name, float seconds, bool again, Callback call)
      : Task(node, Kind::Timer, std::string(name)),
        interval(seconds),
        repeats(again),
        callback(std::move(call)) {}

  void advance(float seconds) override {
    elapsed += seconds;
    // A timer within the tolerance of its interval counts as due. The excess carries over: with an
    // interval of 1, firing at 1.25 leaves 0.25, while 2.5 starts again from 0.
    if (elapsed + kTimeTolerance < interval) return;
    // After a stall the timer fires once, not once for each interval missed.
    elapsed = elapsed < 2 * interval ? elapsed - interval : 0;
    // Set before the callback, so that a one-shot timer can schedule its own key again from inside
    // it, and an `unschedule` made there is not overwritten.
    finished = !repeats;
    callback();
  }

  double interval;
  double elapsed = 0;
  bool repeats;
  Callback callback;
};

struct UpdateTask : Task {
  explicit UpdateTask(Node& node) : Task(node, Kind::Update, {}) {}

  void advance(float seconds) override { owner->update(seconds); }
};

using Tasks = std::vector<std::shared_ptr<Task>>;

Task* findTask(const Tasks& tasks, Task::Kind kind, std::string_view key = {}) {
  const auto found = std::ranges::find_if(
      tasks, [&](const auto& task) { return !task->finished && task->kind == kind && task->key == key; });
  return found == tasks.end() ? nullptr : found->get();
}

// Stops every match, since several actions may share a key. It only marks them, so the list keeps
// its shape if a task stops others while it runs.
void stopAll(const Tasks& tasks, Task::Kind kind, std::string_view key = {}) {
  while (Task* task = findTask(tasks, kind, key)) task->finished = true;
}

}  // namespace

Ref<Node> Node::create() {
  return make<Node>();
}

Node::Node() = default;

Node::~Node() {
  stopTasks();
  // A child may outlive its parent through another Ref and must not keep a dangling pointer.
  for (const auto& child : _children) child->_parent = nullptr;
}

bool Node::isShown() const {
  return _visible && (!_parent || _parent->isShown());
}

void Node::setClip(Rect rect) {
  _clips = true;
  _clip = rect;
}

Transform Node::toParent() const {
  Transform transform{{_scale.x, 0}, {0, _scale.y}};
  if (_rotation != 0) {
    const float sine = std::sin(glm::radians(_rotation));
    // At 90 degrees the x axis becomes (0, -1), pointing down: clockwise, with y up.
    const float cosine = std::cos(glm::radians(_rotation));
    transform = {Point{cosine, -sine} * _scale.x, Point{sine, cosine} * _scale.y};
  }
  const Point pivot{_anchor.x * _size.width, _anchor.y * _size.height};
  // Puts the origin where the anchor point lands on the position. A 100 by 40 node with a centred
  // anchor, scaled by 2 and placed at (300, 200), has its pivot at (50, 20), turned to (100, 40),
  // so the origin is (200, 160).
  transform.origin = (_placedByOrigin ? _position + pivot : _position) - transform.turn(pivot);
  return transform;
}

Transform Node::toWorld() const {
  return _parent ? _parent->toWorld() * toParent() : toParent();
}

Rect Node::boundingBox() const {
  return toParent().apply(Rect{0, 0, _size.width, _size.height});
}

Rect Node::worldBox() const {
  return toWorld().apply(Rect{0, 0, _size.width, _size.height});
}

bool Node::hitTest(Point window) const {
  // Each clip is tested in its own node's space, this node's included. Visibility is not tested;
  // callers do that.
  for (const Node* node = this; node; node = node->_parent)
    if (node->_clips && !node->_clip.contains(node->convertToNodeSpace(window))) return false;
  return Rect{0, 0, _size.width, _size.height}.contains(convertToNodeSpace(window));
}

void Node::attach(const Ref<Node>& child, int depth, int tag) {
  // Moving a running child makes it exit its old parent first, which drops its actions and timers.
  child->removeFromParent();
  child->_parent = this;
  child->_depth = depth;
  if (tag != kNoTag) child->_tag = tag;
  insertByDepth(child);
  if (_running) child->enter();
}

void Node::insertByDepth(Ref<Node> child) {
  // Finds the place after all equals, so siblings of one depth keep their order of adding: a new 0
  // among -1, 0, 5 goes just before the 5. `visit` relies on this sorting.
  const auto place = std::ranges::upper_bound(_children, child->_depth, {}, &Node::_depth);
  _children.insert(place, std::move(child));
}

void Node::removeChild(Node* child) {
  const auto found = std::ranges::find(_children, child, &Ref<Node>::get);
  if (found == _children.end()) return;
  // Takes over the parent's reference, so the child lives through its exit. By then it has left
  // the list, but `_parent` is still set for `onExit`.
  const Ref<Node> removed = std::move(*found);
  _children.erase(found);
  removed->exit();
  removed->_parent = nullptr;
  Dispatch::keepAlive(removed);
}

void Node::removeAllChildren() {
  while (!_children.empty()) removeChild(_children.back().get());
}

void Node::removeFromParent() {
  if (_parent) _parent->removeChild(this);
}

Node* Node::findChild(int tag) const {
  const auto found = std::ranges::find(_children, tag, &Node::_tag);
  return found == _children.end() ? nullptr : found->get();
}

bool Node::isAncestorOf(const Node& other) const {
  return other._parent && (other._parent == this || isAncestorOf(*other._parent));
}

void Node::setDepth(int depth) {
  _depth = depth;
  if (!_parent) return;
  // The parent's list may hold the only reference, so this one keeps the node alive between
  // erasing and inserting. Nothing exits or enters.
  const Ref<Node> self = shared_from_this();
  std::erase(_parent->_children, self);
  _parent->insertByDepth(self);
}

void Node::addTask(std::shared_ptr<Task> task) {
  std::erase_if(_tasks, [](const auto& old) { return old->finished; });
  _tasks.push_back(task);
  if (_running) Scheduler::start(std::move(task));
}

void Node::stopTasks() {
  for (const auto& task : _tasks) task->finished = true;
  _tasks.clear();
}

void Node::runAction(Action action, std::string_view key) {
  addTask(std::make_shared<ActionTask>(*this, key, std::move(action)));
}

void Node::stopAction(std::string_view key) {
  stopAll(_tasks, Task::Kind::Action, key);
}

void Node::stopAllActions() {
  for (const auto& task : _tasks)
    if (task->kind == Task::Kind::Action) task->finished = true;
}

bool Node::hasActions() const {
  return std::ranges::any_of(
      _tasks, [](const auto& task) { return task->kind == Task::Kind::Action && !task->finished; });
}

void Node::addTimer(std::string_view key, float seconds, bool repeats, Callback callback) {
  if (auto* running = static_cast<TimerTask*>(findTask(_tasks, Task::Kind::Timer, key))) {
    // Elapsed time and the old callback stay: 0.4 seconds into a timer of 1, a new interval of 0.5
    // fires after 0.1 more.
    running->interval = seconds;
    return;
  }
  addTask(std::make_shared<TimerTask>(*this, key, seconds, repeats, std::move(callback)));
}

void Node::schedule(std::string_view key, float seconds, Callback callback) {
  addTimer(key, seconds, true, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float seconds, Callback callback) {
  addTimer(key, seconds, false, std::move(callback));
}

void Node::unschedule(std::string_view key) {
  stopAll(_tasks, Task::Kind::Timer, key);
}

bool Node::isScheduled(std::string_view key) const {
  return findTask(_tasks, Task::Kind::Timer, key) != nullptr;
}

void Node::scheduleUpdate() {
  if (!findTask(_tasks, Task::Kind::Update)) addTask(std::make_shared<UpdateTask>(*this));
}

void Node::unscheduleUpdate() {
  stopAll(_tasks, Task::Kind::Update);
}

void Node::enter() {
  if (_running) return;
  _running = true;
  // Runs before the children enter, so among equal touch priorities a descendant that registers
  // here is newer and is offered the touch first.
  connectInput();
  for (const auto& task : _tasks) Scheduler::start(task);
  // Over a copy: entering may add or remove siblings.
  for (const auto& child : std::vector(_children))
    if (child->_parent == this) child->enter();
  onEnter();
}

void Node::exit() {
  if (!_running) return;
  _running = false;
  onExit();
  for (const auto& child : std::vector(_children)) child->exit();
  // Follows `onExit` and the children's exit, so tasks that those add to this node are dropped
  // too.
  stopTasks();
  disconnectInput();
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld, float parentAlpha) const {
  if (!_visible) return;
  const Transform world = parentToWorld * toParent();
  const float alpha = parentAlpha * static_cast<float>(_opacity) / kOpaque;
  // A node that does not fade its children hands on its parent's alpha, leaving out its own
  // opacity.
  const float childAlpha = _fadesChildren ? alpha : parentAlpha;
  const Rect outerClip = renderer.clip();
  if (_clips) renderer.narrowClip(world.apply(_clip));

  auto child = _children.begin();
  for (; child != _children.end() && (*child)->_depth < 0; ++child)
    (*child)->visit(renderer, world, childAlpha);
  // At zero alpha only this node's own drawing is skipped; the children are still visited, as
  // their alpha may differ.
  if (alpha > 0) draw(renderer, world, alpha);
  for (; child != _children.end(); ++child) (*child)->visit(renderer, world, childAlpha);

  // Undoes the narrowing, which would otherwise also cut the siblings drawn next.
  renderer.restoreClip(outerClip);
}

Ref<Scene> Scene::create() {
  return make<Scene>();
}

}  // namespace landlord
