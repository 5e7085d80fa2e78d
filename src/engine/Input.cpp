/*
 * Routes the host's events to registered layers and to the attached text field. Keys go down their
 * list until one is consumed. A touch is offered to the layers when it begins, and those that
 * claim it get its later phases. A visible message box takes keys and new touches before the
 * layers do. The callbacks run inside a `Dispatch`, so they may remove layers, their own included.
 */
#include "engine/Input.h"

#include <algorithm>
#include <vector>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/TextField.h"

namespace landlord {

Point Touch::locationInView() const {
  return {location.x, winSize().height - location.y};
}

namespace Input {
namespace {

/// A dispatch walks a copy of the list, so a registration that ends meanwhile only loses its layer.
struct Registration {
  Layer* layer;
  int priority = 0;
  bool swallows = false;
  // Set by the answer of `ccTouchBegan`; while it holds, the layer gets the touch's later phases.
  bool claimed = false;
};
using Registrations = std::vector<std::shared_ptr<Registration>>;

struct State {
  Registrations keys;
  Registrations touches;
  bool keyConsumed = false;
  Touch touch;
  TextField* field = nullptr;
};

/// Never destroyed: layers with static storage may outlive every other static.
State& state() {
  static auto* instance = new State;
  return *instance;
}

Registrations::iterator find(Registrations& list, const Layer& layer) {
  return std::ranges::find_if(list, [&](const auto& entry) { return entry->layer == &layer; });
}

// Clears the layer in the shared entry before erasing it, since a walk under way still holds that
// entry and checks for null.
void remove(Registrations& list, const Layer& layer) {
  const auto found = find(list, layer);
  if (found == list.end()) return;
  (*found)->layer = nullptr;
  list.erase(found);
}

/// The registrations of the layers that run now.
Registrations running(const Registrations& list) {
  Registrations copy = list;
  // Needs no null check: `remove` clears and erases together, so only copies can hold an entry
  // without a layer.
  std::erase_if(copy, [](const auto& entry) { return !entry->layer->isRunning(); });
  return copy;
}

void beginTouch() {
  Ref<Node> swallower;
  for (const auto& entry : running(state().touches)) {
    Layer* layer = entry->layer;
    if (!layer) continue;
    // Once the touch is swallowed, only ancestors of the swallower that watch their descendants
    // are still asked.
    if (swallower && !(layer->watchesDescendants() && layer->isAncestorOf(*swallower))) continue;
    const Ref<Node> alive = layer->shared_from_this();
    entry->claimed = layer->ccTouchBegan(state().touch);
    // The first swallower stays; an ancestor that claims the touch as well does not replace it.
    if (entry->claimed && entry->swallows && !swallower) swallower = alive;
  }
}

void continueTouch(TouchPhase phase, const Layer* except = nullptr) {
  for (const auto& entry : running(state().touches)) {
    Layer* layer = entry->layer;
    if (!layer || !entry->claimed || layer == except) continue;
    // Cleared before the callback of an end or a cancel, so a `takeTouch` called from there does
    // not cancel this layer a second time.
    entry->claimed = phase == TouchPhase::Moved;
    if (phase == TouchPhase::Moved) layer->ccTouchMoved(state().touch);
    if (phase == TouchPhase::Ended) layer->ccTouchEnded(state().touch);
    if (phase == TouchPhase::Cancelled) layer->ccTouchCancelled(state().touch);
  }
}

}  // namespace

void key(Key key) {
  const Dispatch dispatch;
  if (MessageBox* box = Director::get().messageBox()) {
    if (key == Key::Enter || key == Key::Back) box->setVisible(false);
    return;
  }
  // `consumeKey` sets it from within `onKey`; without the reset, one consumed key would stop the
  // next after its first layer.
  state().keyConsumed = false;
  for (const auto& entry : running(state().keys)) {
    if (entry->layer) entry->layer->onKey(key);
    if (state().keyConsumed) break;
  }
}

void touch(TouchPhase phase, Point location) {
  const Dispatch dispatch;
  Touch& touch = state().touch;
  if (phase != TouchPhase::Began) {
    // The new value is built before it is assigned, so `touch.location` is still the last place.
    // For a touch that goes from x = 10 to 14 to 20, the last event has previous 14 and start 10.
    touch = {location, touch.location, touch.start};
    return continueTouch(phase);
  }
  continueTouch(TouchPhase::Cancelled);  // A touch whose end the host never reported.
  // Only after the cancel above, whose receivers are still given the old touch.
  touch = {location, location, location};
  if (MessageBox* box = Director::get().messageBox()) return box->setVisible(false);
  beginTouch();
}

void insertText(std::string_view text) {
  const Dispatch dispatch;
  if (state().field) state().field->insertText(text);
}

void deleteBackward() {
  const Dispatch dispatch;
  if (state().field) state().field->deleteBackward();
}

TextField* attachedField() {
  return state().field;
}

void addKeyLayer(Layer& layer) {
  Registrations& keys = state().keys;
  if (find(keys, layer) == keys.end()) keys.push_back(std::make_shared<Registration>(Registration{&layer}));
}

void removeKeyLayer(const Layer& layer) {
  remove(state().keys, layer);
}

void consumeKey() {
  state().keyConsumed = true;
}

void addTouchLayer(Layer& layer, int priority, bool swallows) {
  Registrations& touches = state().touches;
  // Adding a layer again changes neither its priority nor its swallowing; it has to be removed
  // first.
  if (find(touches, layer) != touches.end()) return;
  // Stops at an equal priority, so of two equals the later one is asked first: a new 0 in -128, 0
  // goes between them.
  const auto place =
      std::ranges::find_if(touches, [&](const auto& other) { return other->priority >= priority; });
  touches.insert(place, std::make_shared<Registration>(Registration{&layer, priority, swallows}));
}

void removeTouchLayer(const Layer& layer) {
  remove(state().touches, layer);
}

void takeTouch(const Layer& layer) {
  // Also works from inside a walk: the entries are shared, so layers further down find their claim
  // gone and are skipped.
  continueTouch(TouchPhase::Cancelled, &layer);
}

void setAttachedField(TextField* field) {
  state().field = field;
}

}  // namespace Input
}  // namespace landlord
