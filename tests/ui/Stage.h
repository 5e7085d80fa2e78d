// A running scene on a virtual clock, with the kit's sheets loaded.
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace landlord {

class Stage : public testing::Test {
 protected:
  // The scene member is initialised before this body runs, so it exists when the director takes
  // it. The step of zero runs the director once without moving the time.
  Stage() {
    Clock::makeVirtual(0);
    for (const char* sheet : {"add/add", "gamedesk/desk", "set/set", "show/show"})
      SpriteFrameCache::loadSheet(std::string("Image/") + sheet + ".plist");
    Director::get().replaceScene(scene);
    Director::get().step(0);
  }
  ~Stage() override { Director::get().shutDown(); }

  static void wait(double seconds) {
    constexpr std::chrono::milliseconds kFrame{10};
    // Each frame moves the clock and the director by the same 10 ms; they must agree, or timers
    // and actions drift apart. Rounding matters, since 0.29 * 100 comes out just below 29 and
    // would lose a frame if cut.
    for (long frames = std::lround(seconds * 100); frames > 0; --frames) {
      Clock::advance(kFrame);
      Director::get().step(0.01f);
    }
  }

  // A tap is a drag without distance, so it too sends a Moved between Began and the end.
  static void drag(Point from, Point to, TouchPhase end = TouchPhase::Ended) {
    Input::touch(TouchPhase::Began, from);
    Input::touch(TouchPhase::Moved, to);
    Input::touch(end, to);
  }
  static void tap(Point point) { drag(point, point); }
  static void tap(const Node* node) { tap(node->worldBox().centre()); }

  /// The node's children of one class, in drawing order.
  template <class T>
  static std::vector<T*> all(const Node& node) {
    // Looks at direct children only and accepts derived classes. The pointers own nothing and hold
    // only while the node keeps its children.
    std::vector<T*> found;
    for (const Ref<Node>& child : node.children())
      if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
    return found;
  }
  static std::vector<std::string> frames(const Node& node) {
    std::vector<std::string> names;
    for (const Sprite* sprite : all<Sprite>(node)) names.push_back(sprite->frameName());
    return names;
  }

  /// A callback that appends its letter to `calls`.
  Callback record(char letter) {
    // Captures the fixture, so the callback must not be run after the test has ended.
    return [this, letter] { calls += letter; };
  }

  Ref<Scene> scene = Scene::create();
  std::string calls;
};

}  // namespace landlord
