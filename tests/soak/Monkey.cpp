/*
 * Each call to act() makes one weighted draw and runs the chosen habit to its end, so the only
 * state carried between acts is the dice and the count of long pauses. Most habits go through the
 * driver, while a few reach the app or the touch input directly and then let the driver run on.
 * The dice belong to the caller, so every draw here shifts the ones that follow in the test.
 */
#include "tests/soak/Monkey.h"

#include "app/GameApp.h"
#include "core/Canvas.h"
#include "engine/scene/Menu.h"

namespace landlord {
namespace {

/// Back is rare enough for the deep screens to be reached.
constexpr Key kKeys[] = {Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Left, Key::Left,
                         Key::Left,  Key::Right, Key::Right, Key::Up,    Key::Up,   Key::Up,
                         Key::Down,  Key::Down,  Key::Back,  Key::Menu};
constexpr const char* kTexts[] = {
    "1", "13800000000", "abc123", "斗地主",   " ",
    "😀", "%s{}'\"",     "\n",     "\xE6\x96", "一个特别特别特别特别特别特别特别特别特别长的名字"};

GameApp& app() {
  return *GameApp::getGameApp();
}

}  // namespace

void Monkey::act() {
  struct Habit {
    int perThousand;
    const char* name;
    void (Monkey::*act)();
  };
  // The weights must add up to 1000: with a smaller sum, a high roll would match no entry and
  // act() would dereference the end of the table.
  static constexpr Habit kHabits[] = {{548, "key", &Monkey::pressKey},
                                      {30, "two keys", &Monkey::pressTwoKeys},
                                      {80, "tap", &Monkey::tapAnywhere},
                                      {80, "button", &Monkey::tapButton},
                                      {30, "drag", &Monkey::drag},
                                      {30, "hold", &Monkey::holdTouch},
                                      {40, "type", &Monkey::type},
                                      {140, "wait", &Monkey::waitBriefly},
                                      {6, "long wait", &Monkey::waitLong},
                                      {5, "pause", &Monkey::pause},
                                      {2, "broken link", &Monkey::breakLink},
                                      {8, "draw", &Monkey::draw},
                                      {1, "lost context", &Monkey::loseContext}};
  // Each weight is taken off the roll until it falls below zero. A roll of 600 leaves 52, then 22,
  // then -58, which picks "tap".
  int roll = _dice.below(1000);
  const Habit& habit =
      *std::ranges::find_if(kHabits, [&](const Habit& h) { return (roll -= h.perThousand) < 0; });
  Log::debug("Monkey: {} on \"{}\"", habit.name, _game.screen());
  (this->*habit.act)();
}

Point Monkey::anyPoint() {
  const auto upTo = [this](float limit) { return static_cast<float>(_dice.below(static_cast<int>(limit))); };
  return {upTo(kDesignSize.width), upTo(kDesignSize.height)};
}

void Monkey::pressKey() {
  const Key key = _dice.pick(kKeys);
  Log::debug("Monkey: key {}", static_cast<int>(key));
  _game.key(key);
}

void Monkey::pressTwoKeys() {
  app().key(_dice.pick(kKeys));
  pressKey();
}

void Monkey::tapAnywhere() {
  _game.tap(anyPoint());
}

void Monkey::tapButton() {
  std::vector<const Node*> buttons;
  // Answering false for each node keeps the search from stopping at the first button.
  _game.findNode([&](const Node& node) {
    if (dynamic_cast<const MenuItem*>(&node) && node.isShown()) buttons.push_back(&node);
    return false;
  });
  // A pick from an empty list would divide by zero, hence the tap elsewhere.
  buttons.empty() ? tapAnywhere() : _game.tap(*_dice.pick(buttons));
}

void Monkey::drag() {
  const Point from = anyPoint();
  _game.drag(from, anyPoint());
}

void Monkey::holdTouch() {
  const Point at = anyPoint();
  Input::touch(TouchPhase::Began, at);
  _dice.oneIn(2) ? pressKey() : waitBriefly();
  Input::touch(_dice.oneIn(3) ? TouchPhase::Cancelled : TouchPhase::Ended, at);
  _game.frame();
}

void Monkey::type() {
  if (!app().wantsText()) return pressKey();
  _dice.oneIn(3) ? app().deleteBackward() : _game.type(_dice.pick(kTexts));
}

void Monkey::waitBriefly() {
  _game.wait(_dice.below(100) / 100.0);
}

void Monkey::waitLong() {
  _game.wait(_dice.below(35));
}

void Monkey::pause() {
  constexpr int kOverlaySeconds = 30;
  app().applicationDidEnterBackground();
  const int seconds = _dice.oneIn(4) ? _dice.below(120) : _dice.below(5);
  _game.wait(seconds);
  // Only the longer draw, 0 to 119 seconds, can count here; exactly 30 does not.
  if (seconds > kOverlaySeconds) ++_longPauses;
  if (_dice.oneIn(10)) _game.loseContext();
  app().applicationWillEnterForeground();
  _game.frame();
}

void Monkey::breakLink() {
  using namespace server;
  const LinkFault fault = _dice.oneIn(4) ? LinkFault::Silence : LinkFault::Drop;
  _game.server().breakLink(LinkKind::Room, fault);
}

void Monkey::draw() {
  _game.draw();
}

void Monkey::loseContext() {
  _game.loseContext();
  // A failure here does not end the act, but rampage() in the test stops before the next one.
  EXPECT_GT(_game.draw(), 0);
}

}  // namespace landlord
