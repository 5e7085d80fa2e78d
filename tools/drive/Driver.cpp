/*
 * Feeds input to the running game, steps it frame by frame and reports what its scene holds. Each
 * input ends in `frame`, which moves the clock, steps the game and then calls the watcher; `wait`
 * and `waitUntil` just repeat it. Drawing is separate and passes no time: `connectGl` opens the
 * offscreen window on first need and later draws reuse it. The queries walk the live node tree of
 * the Director, so a node they find is good only as long as its scene keeps it.
 */
#include "tools/drive/Driver.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "app/GameApp.h"
#include "core/Canvas.h"
#include "core/Navigation.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Sprite.h"
#include "tools/drive/Samples.h"

namespace landlord {
namespace {

// About 60 frames a second: 60 of them make 1'000'020 µs.
constexpr std::chrono::microseconds kFrame{16'667};
constexpr int kDragSteps = 10;
/// Every virtual run begins at the same moment: 2026-01-01 12:00 UTC.
constexpr std::time_t kVirtualStart = 1'767'268'800;

GameApp& app() {
  return *GameApp::getGameApp();
}

// Rounds to whole design points before converting, so 10.6 is taken as 11.
Point toWindow(Point design) {
  return ptp(static_cast<int>(std::lround(design.x)), static_cast<int>(std::lround(design.y)));
}

// Depth first, a parent before its children. A null start comes back as null, so having no running
// scene simply means not found. Visibility is not looked at; `matches` has to test it where it
// counts.
Node* search(Node* node, const std::function<bool(const Node&)>& matches) {
  if (!node || matches(*node)) return node;
  for (const auto& child : node->children())
    if (Node* found = search(child.get(), matches)) return found;
  return nullptr;
}

void collectTexts(const Node* node, std::vector<std::string>& texts) {
  // Returning before the children are visited hides the whole subtree: a visible label under an
  // invisible parent is not collected.
  if (!node || !node->isVisible()) return;
  if (const auto* label = dynamic_cast<const TextNode*>(node); label && !label->text().empty())
    texts.push_back(label->text());
  for (const auto& child : node->children()) collectTexts(child.get(), texts);
}

}  // namespace

std::unique_ptr<Driver> Driver::start(const Options& options, std::string& error) {
  // The audio driver and the clock are both set before the launch, so the game starts up with them
  // already in place. A hall host in the options means a real server, which needs real time.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (options.hallHost.empty()) Clock::makeVirtual(kVirtualStart);
  auto game = DesktopGame::launch(options, LocalServer::Mode::Stepped, error);
  if (!game) return nullptr;
  game->step();
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<Driver>(new Driver(options.size, std::move(game)));
}

Driver::~Driver() = default;

void Driver::key(Key key) {
  app().key(key);
  frame();
}

void Driver::touch(TouchPhase phase, Point window) {
  const Director& director = Director::get();
  const Rect view = director.viewport();
  // Scales both axes by the height ratio and adds the viewport's corner; the next line flips y, as
  // `window` counts from the bottom and the app from the top. With a viewport at 0,0 that is 960
  // high, a design height of 480 and a frame height of 960, the point (100, 50) becomes (200, 100)
  // and is sent as (200, 860).
  const Point pixel = Point{view.x, view.y} + window * (view.height / director.winSize().height);
  app().touch(phase, pixel.x, director.frameSize().height - pixel.y);
  frame();
}

void Driver::tap(Point point) {
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) touch(phase, toWindow(point));
}

void Driver::tap(const Node& node) {
  // Worked out once, before the first touch. The frame after Began may move or remove the node, so
  // it must not be asked again for Ended.
  const Point middle = node.worldBox().centre();
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) touch(phase, middle);
}

void Driver::drag(Point from, Point to) {
  touch(TouchPhase::Began, toWindow(from));
  // Moves from step 1 to 10, so the last one lands on `to` itself: from 0 to 50 they fall on 5, 10
  // and so on up to 50. With Began and Ended a drag takes 12 frames. The cast keeps the division
  // from being done in integers.
  for (int step = 1; step <= kDragSteps; ++step)
    touch(TouchPhase::Moved, toWindow(from + (to - from) * (static_cast<float>(step) / kDragSteps)));
  touch(TouchPhase::Ended, toWindow(to));
}

void Driver::type(std::string_view text) {
  app().insertText(text);
  frame();
}

void Driver::frame() {
  if (Clock::isVirtual()) {
    Clock::advance(kFrame);
  } else {
    std::this_thread::sleep_for(kFrame);
  }
  _game->step();
  if (_watcher) _watcher();
}

void Driver::wait(double seconds) {
  // The condition never holds, so only the limit ends it and the result means nothing.
  waitUntil([] { return false; }, seconds);
}

bool Driver::waitUntil(const std::function<bool()>& done, double limitSeconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(limitSeconds);
  // `done` is asked before the first frame and again after each one, ahead of the limit. A
  // condition that comes true in the very last frame therefore still counts.
  while (!done()) {
    if (Clock::now() >= end) return false;
    frame();
  }
  return true;
}

bool Driver::open(const std::string& name) {
  const auto found = Samples::all().find(name);
  if (found == Samples::all().end()) return false;
  // The sheets come before the opener, as a sample can be opened without the logo screen having
  // loaded them.
  Samples::loadCommonSheets();
  found->second(*this);
  frame();
  return true;
}

bool Driver::connectGl(std::string& error) {
  // May be called again at no cost: an open window is kept, and after a failure the next call
  // tries once more.
  if (!_window) _window = Window::open(Window::Kind::Offscreen, _size, error);
  return _window != nullptr;
}

int Driver::draw() {
  // A failure here goes to the log and gives 0, so callers that need the reason call `connectGl`
  // first.
  if (std::string error; !connectGl(error)) {
    Log::error("Driver::draw {}", error);
    return 0;
  }
  app().draw();
  return Director::get().drawCalls();
}

Screenshot Driver::screenshot() {
  draw();
  return _window ? _window->capture() : Screenshot{};
}

void Driver::loseContext() {
  // The new context has to exist before the app sets itself up again on it. Without a window only
  // the app's part runs.
  if (_window) _window->renewContext();
  app().nativeInit(_size.width, _size.height);
}

std::string Driver::screen() const {
  const Scene* scene = Director::get().runningScene();
  switch (scene ? scene->tag() : kNoTag) {
    case UI_Logo: return "logo";
    case UI_Menu: return "hall";
    case UI_Room: return "rooms";
    case UI_Game: return "table";
    case UI_PersonalInfo: return "account";
    case UI_Shop: return "shop";
    default: return {};
  }
}

std::vector<std::string> Driver::texts() const {
  std::vector<std::string> texts;
  collectTexts(Director::get().runningScene(), texts);
  // The message box is reached through the Director, apart from the scene, so its texts are added
  // last. A null box adds none.
  collectTexts(Director::get().messageBox(), texts);
  return texts;
}

bool Driver::shows(std::string_view text) const {
  // Matches any part of a label: "12" is also found in "128".
  return std::ranges::any_of(texts(),
                             [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

bool Driver::showsPicture(std::string_view name) const {
  return findNode([&](const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->frameName() == name && sprite->isShown();
  });
}

Node* Driver::findNode(const std::function<bool(const Node&)>& matches) const {
  // Covers the running scene alone, without the message box that `texts` includes.
  return search(Director::get().runningScene(), matches);
}

}  // namespace landlord
