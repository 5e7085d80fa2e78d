// The scene graph's node: a place, a size, children, and what it does over time.
//
// A parent owns its children through `Ref`; a plain pointer to a child is good until it is removed.
// Subclasses build themselves in their constructor (children, actions, timers and input may all be set
// up there) and offer a static `create` that calls `make`:
//
//   _label = addChild(Label::create("你好", "Arial", 28), ptp(640, 80), kDepthText);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace landlord {

class Action;
class Renderer;
struct Task;

/// The counted handle of a node.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

using Callback = std::function<void()>;

constexpr int kNoTag = -1;

class Node : public std::enable_shared_from_this<Node> {
 public:
  static Ref<Node> create();
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // Place and look.

  /// Where the anchor lies, counted from the parent's bottom-left corner.
  void setPosition(Point position) { _position = position; }
  void setPosition(float x, float y) { _position = {x, y}; }
  Point position() const { return _position; }
  /// The point, as fractions of the size, that is placed and that scaling and rotation keep still.
  void setAnchor(Point anchor) { _anchor = anchor; }
  Point anchor() const { return _anchor; }
  /// The size before scaling.
  void setContentSize(Size size) { _size = size; }
  Size contentSize() const { return _size; }
  void setScale(float scale) { _scale = {scale, scale}; }
  void setScale(float x, float y) { _scale = {x, y}; }
  void setScaleX(float scale) { _scale.x = scale; }
  void setScaleY(float scale) { _scale.y = scale; }
  float scaleX() const { return _scale.x; }
  float scaleY() const { return _scale.y; }
  /// Degrees, clockwise.
  void setRotation(float degrees) { _rotation = degrees; }
  float rotation() const { return _rotation; }
  /// Hiding hides the subtree; its actions and timers go on.
  void setVisible(bool visible) { _visible = visible; }
  bool isVisible() const { return _visible; }
  /// Neither this node nor any ancestor is hidden.
  bool isShown() const;
  /// Multiplies this node's own picture or text, not its children's.
  void setColor(Color color) { _color = color; }
  Color color() const { return _color; }
  /// Fades this node and its children (a colour layer's only itself).
  void setOpacity(uint8_t opacity) { _opacity = opacity; }
  uint8_t opacity() const { return _opacity; }
  /// Draws the subtree only inside a rectangle of this node's own space; menus are not hit outside it.
  void setClip(Rect rect);

  Transform toParent() const;
  Transform toWorld() const;
  Point convertToWorldSpace(Point local) const { return toWorld().apply(local); }
  Point convertToNodeSpace(Point window) const { return toWorld().unapply(window); }
  /// The box of the scaled and turned content, in the parent's space.
  Rect boundingBox() const;
  /// The same in window points.
  Rect worldBox() const;
  /// Whether a window point lies on the content and inside every ancestor's clip.
  bool hitTest(Point window) const;

  // The tree.

  /// Children draw by depth (negative ones behind this node), then by order of adding. A child of a
  /// running node enters at once. Returns the child.
  template <class T>
  T* addChild(Ref<T> child, int depth = 0, int tag = kNoTag) {
    T* added = child.get();
    attach(std::move(child), depth, tag);
    return added;
  }
  template <class T>
  T* addChild(Ref<T> child, Point position, int depth = 0, int tag = kNoTag) {
    child->setPosition(position);
    return addChild(std::move(child), depth, tag);
  }
  /// A removed child exits. Removing none, a stranger or an absent tag does nothing.
  void removeChild(Node* child);
  void removeChildByTag(int tag) { removeChild(childByTag(tag)); }
  void removeAllChildren();
  void removeFromParent();
  Node* parent() const { return _parent; }
  /// In drawing order.
  const std::vector<Ref<Node>>& children() const { return _children; }
  /// The first child with the tag, if it is a `T`.
  template <class T = Node>
  T* childByTag(int tag) const {
    return dynamic_cast<T*>(findChild(tag));
  }
  bool isAncestorOf(const Node& other) const;
  void setTag(int tag) { _tag = tag; }
  int tag() const { return _tag; }
  /// Moves this node in front of its siblings of that depth.
  void setDepth(int depth);
  int depth() const { return _depth; }

  // Time. All of it waits for `enter` and is dropped by `exit`. Any callback may remove its own node.

  /// Actions stack; see "engine/scene/Action.h". A key lets `stopAction` find it.
  void runAction(Action action, std::string_view key = {});
  void stopAction(std::string_view key);
  void stopAllActions();
  bool hasActions() const;
  /// Calls back every `seconds` (0: every frame). Scheduling a key that is running keeps the one timer
  /// and its phase; unschedule it first to restart it.
  void schedule(std::string_view key, float seconds, Callback callback);
  void scheduleOnce(std::string_view key, float seconds, Callback callback);
  void unschedule(std::string_view key);
  bool isScheduled(std::string_view key) const;
  /// Calls `update` every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*seconds*/) {}

  // Life.

  /// Starts the subtree. The director and `addChild` call it; a node in no scene calls it to tick.
  void enter();
  void exit();
  bool isRunning() const { return _running; }

  /// Draws the subtree.
  void visit(Renderer& renderer, const Transform& parentToWorld, float parentAlpha) const;

 protected:
  /// Called after the children have entered, and before they exit. Overrides need not call the base.
  virtual void onEnter() {}
  virtual void onExit() {}

  /// Draws this node's own content.
  virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/, float /*alpha*/) const {}
  /// For the engine's own kinds of node: takes up and drops their claims on input.
  virtual void connectInput() {}
  virtual void disconnectInput() {}

  bool _placedByOrigin = false;  ///< The position is the bottom-left corner's, whatever the anchor.
  bool _fadesChildren = true;

 private:
  void attach(const Ref<Node>& child, int depth, int tag);
  void insertByDepth(Ref<Node> child);
  Node* findChild(int tag) const;
  void addTask(std::shared_ptr<Task> task);
  void addTimer(std::string_view key, float seconds, bool repeats, Callback callback);
  void stopTasks();

  Point _position;
  Point _anchor;
  Size _size;
  Point _scale{1, 1};
  float _rotation = 0;
  Color _color;
  uint8_t _opacity = kOpaque;
  bool _visible = true;
  bool _running = false;
  bool _clips = false;
  Rect _clip;
  int _tag = kNoTag;
  int _depth = 0;
  Node* _parent = nullptr;
  std::vector<Ref<Node>> _children;
  std::vector<std::shared_ptr<Task>> _tasks;
};

/// The root of one screen's tree.
class Scene : public Node {
 public:
  static Ref<Scene> create();
};

}  // namespace landlord
