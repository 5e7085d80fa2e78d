/*
 * Reads the two lists through one chain of helpers: a file is parsed, a child is picked by
 * position, and its text is copied and cut. A null element passes down that chain and ends as an
 * empty text, so the callers need no checks of their own. The parsed document owns its elements,
 * so each reader keeps it alive until the texts are copied out.
 */
#include "core/util/MyTinyXmlParser.h"

#include <tinyxml2.h>

#include "core/util/Text.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace landlord::MyTinyXmlParser {
namespace {

using tinyxml2::XMLElement;

constexpr size_t kMaxGames = 10, kMaxTextBytes = 49, kMaxAddressBytes = 254;
constexpr int kHelpPages = 4;

/// Null when the file is missing or malformed.
const XMLElement* readRoot(tinyxml2::XMLDocument& document, std::string_view file) {
  // An absent file becomes an empty text, which tinyxml2 reports as an error, so it ends as null
  // just like a malformed one.
  const std::string content = Assets::read(file).value_or("");
  return document.Parse(content.data(), content.size()) == tinyxml2::XML_SUCCESS ? document.RootElement()
                                                                                 : nullptr;
}

const XMLElement* childAt(const XMLElement* parent, size_t index) {
  const XMLElement* child = parent ? parent->FirstChildElement() : nullptr;
  for (; child && index > 0; --index) child = child->NextSiblingElement();
  return child;
}

std::string textAt(const XMLElement* parent, size_t index, size_t maxBytes = wire::kNoLimit) {
  const XMLElement* child = childAt(parent, index);
  // GetText is null for an element that is empty or starts with another element; a std::string
  // must not be built from that.
  return std::string(wire::cutUtf8(child && child->GetText() ? child->GetText() : "", maxBytes));
}

std::vector<MOREGAME> readGames() {
  tinyxml2::XMLDocument document;
  const XMLElement* root = readRoot(document, "moregames.xml");
  std::vector<MOREGAME> games;
  for (const XMLElement* entry = childAt(root, 0); entry && games.size() < kMaxGames;
       entry = entry->NextSiblingElement()) {
    games.push_back({static_cast<uint8_t>(leadingNumber(textAt(entry, 0))), textAt(entry, 1, kMaxTextBytes),
                     textAt(entry, 2, kMaxTextBytes), textAt(entry, 3, kMaxAddressBytes)});
    Log::debug("MyTinyXmlParser::GetMoreGame url = {}", games.back().address);
  }
  return games;
}

}  // namespace

const std::vector<MOREGAME>& GetMoreGame() {
  static const std::vector<MOREGAME> games = readGames();
  return games;
}

std::string GetHelp(int page) {
  tinyxml2::XMLDocument document;
  // Any page outside 1 to 3 falls back to 0, which also keeps a negative page from turning into a
  // huge index.
  return textAt(readRoot(document, "help.xml"), page > 0 && page < kHelpPages ? page : 0);
}

}  // namespace landlord::MyTinyXmlParser
