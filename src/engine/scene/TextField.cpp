/*
 * Keeps the typed text in `_input`, apart from what the label shows: the placeholder while the
 * input is empty, display(_input) otherwise. Insertions and deletions go through setString, which
 * keeps the two in step. Which field is attached is known only to Input, so there is no flag here
 * that could disagree with it.
 */
#include "engine/scene/TextField.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Utf8.h"
#include "engine/render/Renderer.h"

namespace landlord {
namespace {

constexpr float kPlaceholderAlpha = 0.5f;
constexpr float kCaretWidth = 2;
constexpr float kCaretHeight = 1.1f;  // In font sizes.
constexpr std::chrono::milliseconds kCaretBlink{600};

}  // namespace

Ref<TextField> TextField::create(std::string_view placeholder, std::string_view font, float size) {
  return make<TextField>(placeholder, font, size);
}

TextField::TextField(std::string_view placeholder, std::string_view font, float size)
    : Label(placeholder, font, size), _placeholder(placeholder) {}

// Input would otherwise go on pointing at a field that is gone.
TextField::~TextField() {
  detachWithIME();
}

void TextField::setString(std::string_view input) {
  _input = std::string(input);
  Label::setString(_input.empty() ? _placeholder : display(_input));
}

int TextField::charCount() const {
  // Each character has exactly one byte that is no continuation: "a豆" has 4 bytes, 2 of them
  // continuations, and counts as 2.
  return static_cast<int>(_input.size() - std::ranges::count_if(_input, Utf8::isContinuation));
}

void TextField::setPlaceholder(std::string_view placeholder) {
  _placeholder = placeholder;
  if (_input.empty()) Label::setString(_placeholder);
}

void TextField::attachWithIME() {
  Input::setAttachedField(this);
}

void TextField::detachWithIME() {
  // The test keeps a field that is not attached from detaching another one.
  if (isAttached()) Input::setAttachedField(nullptr);
}

bool TextField::isAttached() const {
  return Input::attachedField() == this;
}

void TextField::insertText(std::string_view typed) {
  const auto refused = [this](std::string_view text) { return refusesInsert && refusesInsert(text); };
  const size_t newline = typed.find('\n');
  // Without a newline, substr takes the whole text. Of "ab\ncd", "ab" is added, the newline
  // detaches and "cd" is dropped.
  if (const std::string_view added = admit(typed.substr(0, newline)); !added.empty()) {
    // A refusal ends the call before the newline is looked at, so the field stays attached.
    if (refused(added)) return;
    setString(_input + std::string(added));
  }
  if (newline != std::string_view::npos && !refused("\n")) detachWithIME();
}

void TextField::deleteBackward() {
  size_t length = _input.size();
  // Steps back to the character's first byte, so that "a豆" shrinks from 4 bytes to 1. The length
  // is tested before it is lowered, which leaves an empty input alone.
  while (length > 0 && Utf8::isContinuation(_input[--length])) {
  }
  setString(_input.substr(0, length));
}

void TextField::draw(Renderer& renderer, const Transform& toWorld, float alpha) const {
  Label::draw(renderer, toWorld, _input.empty() ? alpha * kPlaceholderAlpha : alpha);
  // The caret shows during the even stretches of 600 ms and is hidden during the odd ones.
  if (!isAttached() || Clock::now() / kCaretBlink % 2 != 0) return;
  const float height = fontSize() * kCaretHeight;
  // With no input the caret stands just left of the placeholder instead of after it.
  const float x = _input.empty() ? -kCaretWidth : textEnd();
  renderer.fill(toWorld, {x, (contentSize().height - height) / 2, kCaretWidth, height}, {color(), alpha});
}

}  // namespace landlord
