// A child that its screen makes on first use and adds at a fixed depth:
//
//   WaitLayer* getWaitLayer() { return _waitLayer.get(); }
//   LazyChild<WaitLayer> _waitLayer{*this, kDepthWait};
//
// `T` may be incomplete where the member is declared; it must be complete where `get` is called.
#pragma once

#include "engine/scene/Node.h"

namespace landlord {

template <class T>
class LazyChild {
 public:
  LazyChild(Node& parent, int depth) : _parent(parent), _depth(depth) {}

  /// The child; made by `T::create()` when there is none, or when it has been removed.
  T* get() {
    return get([] { return T::create(); });
  }
  /// The same for a child that needs arguments or setting up: `build` returns its `Ref<T>`.
  template <class Build>
  T* get(Build build) {
    if (!child()) {
      const Ref<T> built = build();
      _child = built;
      _parent.addChild(built, _depth);
    }
    return peek();
  }
  T* operator->() { return get(); }

  /// The child if it exists. Neither this nor `isVisible` makes it.
  T* peek() const { return static_cast<T*>(child()); }
  bool isVisible() const {
    const Node* node = child();
    return node && node->isVisible();
  }

 private:
  Node* child() const {
    Node* node = _child.lock().get();
    return node && node->parent() == &_parent ? node : nullptr;
  }

  Node& _parent;
  int _depth;
  std::weak_ptr<Node> _child;
};

}  // namespace landlord
