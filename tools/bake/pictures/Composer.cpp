/*
 * Expands a picture's layers into one SVG string. The constructor parses the drawings and the
 * theme once; compose() then runs a Composition, which goes through place(), addChildren() and
 * addElement(). These call each other for nested drawings and fill in the braces on the way.
 * open() notes the ids that the output defines and refers to, and once the layers are done,
 * addThemeDefinitions() appends the theme's elements that are still wanted.
 */
#include "bake/pictures/Composer.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace landlord::bake {
namespace {
using tinyxml2::XMLElement;

// Drawings that place each other in a loop would recurse without end; place() fails at the 17th
// level instead.
constexpr int kDeepestPlacing = 16;
constexpr std::string_view kUrl = "url(#";

void collectIds(const XMLElement& element, std::vector<std::string>& ids) {
  if (const char* id = element.Attribute("id")) ids.emplace_back(id);
  for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
    collectIds(*child, ids);
}

/// "a=b" holds if the sides are alike; anything else unless it is empty or 0.
bool holds(const std::string& condition) {
  // A comparison in braces gives 1 or 0, so "{k<3}" works as a condition by itself, while "{i}=on"
  // compares text once {i} is filled in.
  const auto sides = split(condition, '=');
  return sides.size() == 2 ? sides[0] == sides[1] : !condition.empty() && condition != "0";
}

}  // namespace

/// One picture while it is being composed.
class Composer::Composition {
 public:
  Composition(const Composer& composer, const Picture& picture) : _composer(composer), _picture(picture) {}

  std::string run() {
    // The names that layer arguments may use: the picture's size, its member and its index, then
    // the theme's colours through the outer scope.
    const Scope scope{{{"w", fmt::format("{}", _picture.width)},
                       {"h", fmt::format("{}", _picture.height)},
                       {"i", _picture.member},
                       {"n", std::to_string(_picture.index)}},
                      &_composer._palette};
    // Without an aspect ratio the picture fills the whole bitmap, whose sides paint() rounds up:
    // 10.3 points at density 2 are 20.6 pixels, stretched to 21.
    open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                 {"viewBox", substitute("0 0 {w} {h}", scope, _picture.where)},
                 {"preserveAspectRatio", "none"}});
    for (const Layer& layer : _picture.layers) {
      Attributes arguments = layer.arguments;
      for (auto& [name, value] : arguments) value = substitute(value, scope, _picture.where);
      place(substitute(layer.drawing, scope, _picture.where), std::move(arguments), scope, _picture.where);
    }
    // This has to follow the layers, since _referenced is complete only after they are written.
    addThemeDefinitions();
    _out.CloseElement(true);
    return _out.CStr();
  }

 private:
  /// One use of a drawing. Its ids get a suffix, so that two uses do not share their gradients and clips.
  struct Use {
    const Drawing& drawing;
    std::string suffix;
  };

  void open(const char* name, const Attributes& attributes) {
    _out.OpenElement(name, true);
    for (const auto& [key, value] : attributes) {
      _out.PushAttribute(key.c_str(), value.c_str());
      // For "url(#gold)" the bracket is at 9 and the prefix is 5 long, so the 4 characters of
      // "gold" are noted.
      if (value.starts_with(kUrl))
        _referenced.insert(value.substr(kUrl.size(), value.find(')') - kUrl.size()));
      if (key == "href" && value.starts_with('#')) _referenced.insert(value.substr(1));
      if (key == "id") _defined.insert(value);
    }
  }

  std::string whereIs(const XMLElement& element, const Use& use) const {
    return fmt::format("{}:{} (for {} at {})", use.drawing.file, element.GetLineNum(), _picture.name,
                       _picture.where);
  }

  // Renames an id, or a reference to one, if this drawing defines it: in the second use "clip"
  // becomes "clip-2". References to other ids stay as they are, so that addThemeDefinitions() can
  // look them up in the theme.
  static std::string withSuffix(const std::string& key, std::string value, const Use& use) {
    for (const std::string& id : use.drawing.ids) {
      if ((key == "id" && value == id) || (key == "href" && value == "#" + id)) return value + use.suffix;
      if (value == fmt::format("url(#{})", id)) return fmt::format("url(#{}{})", id, use.suffix);
    }
    return value;
  }

  // Writes one use of a drawing. The arguments are already substituted in the caller's scope and
  // are used up step by step: size and position, then group attributes, then the drawing's own
  // parameters. Whatever is left at the end is an error.
  void place(const std::string& name, Attributes arguments, const Scope& parent, const std::string& where) {
    const auto found = _composer._drawings.find(name);
    if (found == _composer._drawings.end()) fail(where, fmt::format("there is no art/drawings/{}.svg", name));
    if (++_depth > kDeepestPlacing) fail(where, "a drawing places itself");
    const Use use{found->second, fmt::format("-{}", ++_uses)};
    const XMLElement& root = *use.drawing.document.RootElement();

    // Without a size of its own, the drawing takes that of the box it is placed in.
    const std::string w = take(arguments, "w", *parent.find("w")),
                      h = take(arguments, "h", *parent.find("h"));
    const auto corner = [&](const char* edge, const char* centre, const char* side,
                            const std::string& length) {
      // In a parent 100 wide, a drawing 40 wide gets the centre 50 and so x = 50 - 20 = 30. The
      // centre is taken out even if an edge is given and wins, or it would be reported as an
      // unknown parameter.
      const std::string middle =
          take(arguments, centre, fmt::format("{}", toNumber(*parent.find(side), where) / 2));
      return take(arguments, edge, fmt::format("{}", toNumber(middle, where) - toNumber(length, where) / 2));
    };
    const std::string x = corner("x", "cx", "w", w), y = corner("y", "cy", "h", h);
    Attributes group;
    // These go on an outer group, so that they work in the parent's coordinates and not in those
    // of the moved and turned drawing.
    for (const char* key : {"transform", "opacity", "filter", "clip-path", "mask"})
      if (auto entry = arguments.extract(key)) group.insert(std::move(entry));
    open("g", group);
    // The drawing is first turned about the middle of its box and then moved.
    open("g",
         {{"transform", fmt::format("translate({} {}) rotate({} {} {})", x, y, take(arguments, "rotate", "0"),
                                    toNumber(w, where) / 2, toNumber(h, where) / 2)}});

    // The outer scope is the palette and not `parent`: a drawing sees nothing of its user's
    // parameters but what is passed to it.
    Scope scope{{{"w", w}, {"h", h}}, &_composer._palette};
    Attributes viewport{{"width", w}, {"height", h}, {"overflow", "visible"}};
    // emplace() keeps entries that exist, so the width and height of this use win over the
    // drawing's own.
    for (const auto* attribute = root.FirstAttribute(); attribute; attribute = attribute->Next())
      if (!std::string_view(attribute->Name()).starts_with("xmlns"))
        viewport.emplace(attribute->Name(), attribute->Value());
    // Inside the drawing {w} and {h} are in viewBox units: with "0 0 64 32" they are 64 and 32,
    // however large the drawing is placed. bindParameters() comes after this because defaults may
    // use them.
    if (const auto box = split(root.Attribute("viewBox") ? viewport["viewBox"] : "", ' '); box.size() == 4)
      scope.values = {{"w", box[2]}, {"h", box[3]}};
    bindParameters(root, use, arguments, scope);
    if (!arguments.empty())
      fail(where, fmt::format("{} has no parameter '{}'", name, arguments.begin()->first));

    open("svg", viewport);
    addChildren(root, scope, use);
    constexpr int kOpened = 3;  // The two groups and the viewport.
    for (int level = 0; level < kOpened; ++level) _out.CloseElement(true);
    --_depth;
  }

  /// Takes the declared parameters out of the arguments; a default may use the parameters before it.
  void bindParameters(const XMLElement& root, const Use& use, Attributes& arguments, Scope& scope) const {
    for (const auto* list = root.FirstChildElement("params"); list; list = list->NextSiblingElement("params"))
      for (const auto* parameter = list->FirstAttribute(); parameter; parameter = parameter->Next()) {
        const std::string name = parameter->Name();
        // An argument may name an id of the drawing that passes it, and addElement() has suffixed
        // it there. A default names ids of this drawing, so it gets this use's suffix.
        const std::string value =
            arguments.contains(name)
                ? take(arguments, name)
                : withSuffix(name, substitute(parameter->Value(), scope, whereIs(*list, use)), use);
        scope.values[name] = value;
      }
  }

  void addChildren(const XMLElement& parent, const Scope& scope, const Use& use) {
    // Nodes that are neither elements nor text, such as comments, are dropped.
    for (const auto* child = parent.FirstChild(); child; child = child->NextSibling()) {
      if (const XMLElement* element = child->ToElement())
        addElement(*element, scope, use);
      else if (child->ToText())
        _out.PushText(substitute(child->Value(), scope, whereIs(parent, use)).c_str());
    }
  }

  void addElement(const XMLElement& element, const Scope& scope, const Use& use) {
    const std::string_view kind = element.Name();
    const std::string where = whereIs(element, use);
    if (kind == "params") return;
    // Conditions come before the other attributes, so an element that is left out may hold
    // expressions that cannot be worked out, such as a division by a zero count. With both "if"
    // and "unless", both must let it pass.
    if (const char* condition = element.Attribute("if");
        condition && !holds(substitute(condition, scope, where)))
      return;
    if (const char* condition = element.Attribute("unless");
        condition && holds(substitute(condition, scope, where)))
      return;

    Attributes attributes;
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
      // The output declares no xlink namespace, so the prefix would be unbound there. The plain
      // name also lets withSuffix() and open() recognise the reference.
      const std::string key =
          attribute->Name() == std::string_view("xlink:href") ? "href" : attribute->Name();
      if (key != "if" && key != "unless")
        attributes[key] = withSuffix(key, substitute(attribute->Value(), scope, where), use);
    }
    if (kind == "place") {
      const std::string name = take(attributes, "art");
      place(name, attributes, scope, where);
    } else if (kind == "repeat") {
      // The counter runs from 0 while it is below the count: 2.5 gives 0, 1 and 2, and 0 or less
      // gives nothing. "as" renames it, so that an inner repeat need not hide the counter of an
      // outer one.
      const double count = toNumber(take(attributes, "count"), where);
      const std::string counter = take(attributes, "as", "k");
      for (int k = 0; k < count; ++k) addChildren(element, {{{counter, std::to_string(k)}}, &scope}, use);
    } else {
      open(element.Name(), attributes);
      addChildren(element, scope, use);
      _out.CloseElement(true);
    }
  }

  /// Only those that the picture uses, so that a change to the theme rebakes no more than it must.
  void addThemeDefinitions() {
    open("defs", {});
    // Adding a definition may bring new references through open(), such as a gradient based on
    // another, hence a set that is emptied rather than a single pass. Ids already in the output
    // are skipped, which also ends circular references.
    while (!_referenced.empty()) {
      const std::string id = _referenced.extract(_referenced.begin()).value();
      if (_defined.contains(id)) continue;
      const XMLElement* definition = _composer._theme.document.RootElement()->FirstChildElement();
      while (definition && !definition->Attribute("id", id.c_str()))
        definition = definition->NextSiblingElement();
      if (!definition)
        fail(_picture.where, fmt::format("{} uses #{}, which is not defined", _picture.name, id));
      // Theme elements see the palette alone, without any picture's size or parameters.
      addElement(*definition, _composer._palette, {_composer._theme, ""});
    }
    _out.CloseElement(true);
  }

  const Composer& _composer;
  const Picture& _picture;
  tinyxml2::XMLPrinter _out{nullptr, true};
  // Ids as they stand in the output, suffixes included.
  std::set<std::string> _referenced, _defined;
  // _uses keeps growing, so that each suffix is new; _depth goes down again when a drawing is
  // done.
  int _uses = 0, _depth = 0;
};

void Composer::Drawing::load(const fs::path& path) {
  // Set before parsing, since the error message needs it.
  file = path;
  if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement())
    fail(fmt::format("{}:{}", file, document.ErrorLineNum()),
         fmt::format("bad XML ({})", document.ErrorName()));
  collectIds(*document.RootElement(), ids);
}

Composer::Composer(const fs::path& art) {
  const fs::path folder = art / "drawings";
  // The key is the path below the folder without its extension: "cards/back.svg" is placed as
  // "cards/back". operator[] builds the Drawing inside the map, as an XMLDocument cannot be
  // copied.
  for (const fs::path& file : filesBelow(folder, ".svg"))
    _drawings[file.lexically_relative(folder).replace_extension()].load(file);
  _theme.load(art / "theme.svg");
  const XMLElement& root = *_theme.document.RootElement();
  // Colours are kept as written, with no braces worked out; if a name comes twice, the later value
  // wins.
  for (const auto* list = root.FirstChildElement("params"); list; list = list->NextSiblingElement("params"))
    for (const auto* colour = list->FirstAttribute(); colour; colour = colour->Next())
      _palette.values[colour->Name()] = colour->Value();
}

std::string Composer::compose(const Picture& picture) const {
  // A new Composition each time starts the suffixes and id sets afresh, so a picture's document
  // does not depend on those composed before it.
  return Composition(*this, picture).run();
}

}  // namespace landlord::bake
