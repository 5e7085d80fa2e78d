/*
 * Builds a tree of nodes from a JSON description and finds the button under a touch. The Layout
 * constructor parses the file, loads its sprite sheets, then hands the root to
 * `LayoutReader::addChildren`, which makes, places and adds a node for each entry before recursing
 * into it. Named nodes also go into `_named`, where `find` looks them up. A value of the wrong
 * kind falls back to a default, so it does not stop the rest from being built. Press, move and
 * release stay in Menu, which asks `itemForTouch` for the item.
 */
#include "engine/scene/Layout.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Utf8.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextField.h"

namespace landlord {
namespace {

using Json = nlohmann::json;

constexpr Size kDesignSize{1280, 720};
constexpr float kDefaultFontSize = 28;

// A key that is absent or of the wrong kind gives its default.

const Json& member(const Json& widget, const char* key) {
  // Null suits the callers: it is no string, number or array, and a loop over it runs zero times,
  // so a widget without children needs no check.
  static const Json none;
  return widget.contains(key) ? widget[key] : none;
}

std::string text(const Json& widget, const char* key) {
  const Json& value = member(widget, key);
  return value.is_string() ? value.get<std::string>() : "";
}

float number(const Json& widget, const char* key, float fallback) {
  const Json& value = member(widget, key);
  return value.is_number() ? value.get<float>() : fallback;
}

template <class Pair>
Pair pair(const Json& widget, const char* key, Pair fallback = {}) {
  const Json& value = member(widget, key);
  // Both halves must be numbers: [40] or [40, "x"] gives the whole fallback, not half of it.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    return fallback;
  return {value[0].get<float>(), value[1].get<float>()};
}

Color colorOf(const Json& widget) {
  const std::string hex = text(widget, "color");
  if (!hex.starts_with('#')) return kWhite;
  // "#ffe9a3" becomes 0xffe9a3; each cast keeps the low byte after its shift, which gives 255, 233
  // and 163.
  const unsigned long rgb = std::strtoul(hex.c_str() + 1, nullptr, 16);
  return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

/// A field that shows the end of an input too long for its box.
class BoxedField : public TextField {
 public:
  BoxedField(const Json& widget, Size box)
      : TextField(landlord::text(widget, "placeholder"), landlord::text(widget, "font"),
                  number(widget, "size", kDefaultFontSize)) {
    setBox(box, Align::Left, VAlign::Centre);
    auto* area = addChild(make<MenuItem>([this] { attachWithIME(); }), box.centre());
    area->setContentSize(box);
  }

 protected:
  std::string display(const std::string& input) const override {
    std::string_view shown = input;
    // Drops bytes from the front until the rest fits. The continuation test comes first, so the
    // rest of a cut character goes unmeasured and the result never starts inside one: a three-byte
    // character takes one measured step and two unmeasured ones.
    while (!shown.empty() &&
           (Utf8::isContinuation(shown[0]) || measure(shown, "Bold", fontSize()) > contentSize().width))
      shown.remove_prefix(1);
    return std::string(shown);
  }
};

Ref<Node> makeImage(const Json& widget, Size box) {
  const std::string file = text(widget, "file");
  auto image = file.empty() ? Sprite::create(text(widget, "frame")) : Sprite::createFromFile(file);
  if (box.width > 0) image->setContentSize(box);
  return image;
}

Ref<Node> makeLabel(const Json& widget, Size box) {
  const std::string align = text(widget, "align");
  return Label::create(text(widget, "text"), text(widget, "font"), number(widget, "size", kDefaultFontSize),
                       box,
                       align == "left"    ? Align::Left
                       : align == "right" ? Align::Right
                                          : Align::Centre,
                       VAlign::Centre);
}

Ref<Node> makeButton(const Json& widget, Size box) {
  auto button = make<MenuItem>();
  button->setContentSize(box);
  // Must follow the sizing: a normal look replaces the box with its own size, so the box counts
  // only without one.
  button->setFrames(text(widget, "normal"), text(widget, "pressed"), text(widget, "disabled"));
  return button;
}

Ref<Node> makeWidget(const Json& widget) {
  const std::string type = text(widget, "type");
  const auto box = pair<Size>(widget, "box");
  if (type == "image") return makeImage(widget, box);
  if (type == "label") return makeLabel(widget, box);
  if (type == "digits") return BitmapLabel::create(text(widget, "text"), text(widget, "font"));
  if (type == "button") return makeButton(widget, box);
  if (type == "field") return make<BoxedField>(widget, box);
  if (type != "panel") Assets::noteMissing("widget type " + type);
  return Node::create();
}

/// Where a widget goes in its parent's space.
Point placeOf(const Json& widget, const Node& parent, bool topLevel) {
  const auto at = pair<Point>(widget, "at");
  const Size size = parent.contentSize();
  // In a window of 1600 by 720, "at" [80, 50] gives x = 80 * 1600 / 1280 = 100 and y = 720 - 50 =
  // 670.
  if (topLevel)
    return {at.x * size.width / kDesignSize.width, size.height - at.y * size.height / kDesignSize.height};
  // Unstretched, from the parent's anchor point: in a centred button of 200 by 60, [40, 0] lands
  // at (140, 30).
  return {parent.anchor().x * size.width + at.x, parent.anchor().y * size.height - at.y};
}

/// The frontmost button under a point.
MenuItem* buttonAt(const Node& parent, Point point) {
  for (auto child = parent.children().rbegin(); child != parent.children().rend(); ++child) {
    // A hidden child hides its whole subtree from the search. A nested Menu is passed over because
    // it registers for touches itself.
    if (!(*child)->isVisible() || dynamic_cast<Menu*>(child->get())) continue;
    // Descendants go before the child itself, so a button inside a button wins. A disabled button
    // does not block the ones behind it.
    if (MenuItem* inner = buttonAt(**child, point)) return inner;
    auto* button = dynamic_cast<MenuItem*>(child->get());
    if (button && button->isEnabled() && button->hitTest(point)) return button;
  }
  return nullptr;
}

}  // namespace

// Stands outside the unnamed namespace because Layout befriends `landlord::LayoutReader`, which
// gives it access to `_named`.
class LayoutReader {
 public:
  static void addChildren(Layout& layout, Node& parent, const Json& description) {
    for (const Json& widget : member(description, "children")) {
      const Ref<Node> node = makeWidget(widget);
      node->setAnchor(pair<Point>(widget, "anchor", node->anchor()));
      node->setPosition(placeOf(widget, parent, &parent == &layout));
      node->setScale(number(widget, "scale", 1));
      node->setColor(colorOf(widget));
      node->setVisible(member(widget, "visible") != false);
      if (member(widget, "fill") == true) {
        node->setContentSize(winSize());
        node->setPosition(winSize().centre());
      }
      parent.addChild(node, static_cast<int>(number(widget, "depth", 0)),
                      static_cast<int>(number(widget, "tag", kNoTag)));
      // With a repeated name, `emplace` keeps the first widget; later ones are still in the tree
      // but not found by name.
      if (const std::string name = text(widget, "name"); !name.empty()) layout._named.emplace(name, node);
      // Comes last because `placeOf` reads the parent's size and anchor, which "fill" and "anchor"
      // may just have changed.
      addChildren(layout, *node, widget);
    }
  }
};

Ref<Layout> Layout::create(const std::string& file) {
  return make<Layout>(file);
}

Layout::Layout(const std::string& file) : Menu(0), _file(file) {
  // With exceptions off, a parse error gives a discarded value, which fails the object test below
  // just as an array would.
  const Json description = Json::parse(Assets::read(file).value_or(""), nullptr, false);
  if (!description.is_object()) {
    Assets::noteMissing(file);
    return;
  }
  // Sheets go first, since the widgets look up their frames while they are being made.
  for (const Json& sheet : member(description, "sheets"))
    if (sheet.is_string()) SpriteFrameCache::loadSheet(sheet.get<std::string>());
  LayoutReader::addChildren(*this, *this, description);
}

Node* Layout::find(const std::string& name) const {
  const auto found = _named.find(name);
  return found == _named.end() ? nullptr : found->second.get();
}

Node& Layout::standIn(const std::string& name, Ref<Node> blank) {
  Assets::noteMissing(_file + ": " + name);
  // The blank is held by the map alone and never joins the tree, so it is not drawn. Storing it
  // means that the next request for the same name and kind finds it and notes nothing.
  return *(_named[name] = std::move(blank));
}

bool Layout::ccTouchBegan(const Touch& touch) {
  TextField* field = Input::attachedField();
  // Only a field inside this layout is let go, and before the menu looks for a button, so a tap on
  // empty space also ends the input.
  if (field && isAncestorOf(*field) && !field->hitTest(touch.location)) field->detachWithIME();
  return Menu::ccTouchBegan(touch);
}

MenuItem* Layout::itemForTouch(const Touch& touch) {
  return buttonAt(*this, touch.location);
}

}  // namespace landlord
