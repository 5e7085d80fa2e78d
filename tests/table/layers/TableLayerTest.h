// The real table screen with three sample players, on a virtual clock.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "table/controller/CGameView.h"
#include "table/screen/SceneNetGame.h"
#include "tools/drive/SampleTable.h"

namespace landlord {

class TableLayerTest : public testing::Test {
 protected:
  static constexpr int kMe = SampleTable::kMe, kLeft = SampleTable::kLeft, kRight = SampleTable::kRight;

  static SampleTable openTable() {
    Clock::makeVirtual(0);
    SpriteFrameCache::loadSheet("Image/show/show.plist");
    return {};
  }

  ~TableLayerTest() override { Director::get().shutDown(); }

  static void wait(float seconds) {
    constexpr std::chrono::milliseconds kFrame{20};
    constexpr float kFrameSeconds = 0.02f;
    for (; seconds > kFrameSeconds / 2; seconds -= kFrameSeconds) {
      Clock::advance(kFrame);
      Director::get().step(kFrameSeconds);
    }
  }

  static void press(std::initializer_list<Key> keys) {
    for (const Key key : keys) Input::key(key);
  }

  static void tap(Point point) {
    Input::touch(TouchPhase::Began, point);
    Input::touch(TouchPhase::Ended, point);
  }

  /// The frames that show in a subtree, in drawing order.
  static std::vector<std::string> frames(const Node* node) {
    std::vector<std::string> names;
    if (!node || !node->isVisible()) return names;
    if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && !sprite->frameName().empty())
      names.push_back(sprite->frameName());
    for (const auto& child : node->children())
      for (const std::string& name : frames(child.get())) names.push_back(name);
    return names;
  }

  /// The same for the labels' texts.
  static std::vector<std::string> texts(const Node* node) {
    std::vector<std::string> shown;
    if (!node->isVisible()) return shown;
    if (const auto* label = dynamic_cast<const TextNode*>(node)) shown.push_back(label->text());
    for (const auto& child : node->children())
      for (const std::string& text : texts(child.get())) shown.push_back(text);
    return shown;
  }

  /// Where the visible pictures and texts of a subtree are drawn, in the window; empty when none is.
  static Rect drawnBox(const Node* node) {
    Rect box;
    if (!node || !node->isVisible()) return box;
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    if ((sprite && !sprite->frameName().empty()) || dynamic_cast<const TextNode*>(node))
      box = node->worldBox();
    for (const auto& child : node->children()) {
      const Rect inner = drawnBox(child.get());
      if (inner.width <= 0) continue;
      if (box.width <= 0) {
        box = inner;
        continue;
      }
      const float right = std::max(box.right(), inner.right()), top = std::max(box.top(), inner.top());
      box.x = std::min(box.x, inner.x);
      box.y = std::min(box.y, inner.y);
      box = {box.x, box.y, right - box.x, top - box.y};
    }
    return box;
  }

  /// The window widths whose layouts must not overlap, each 720 high.
  static constexpr float kWidths[] = {1152, 1280, 1600};
  /// A fresh table on a window of that width.
  static SampleTable tableOfWidth(float width) {
    Director::get().setDesignResolution({width, 720}, ResolutionPolicy::NoBorder);
    return {};
  }

  SampleTable table = openTable();
  SceneNetGame& screen = table.screen();
  CGameView& view = *CGameView::getGameView();
};

}  // namespace landlord
