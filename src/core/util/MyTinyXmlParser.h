// The two packaged XML lists. Both are read by the order of their elements, never by their names; a
// missing file or element gives empty texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace landlord {

/// Another game to advertise.
struct MOREGAME {
  uint8_t id = 0;
  std::string name;
  std::string description;
  std::string address;
};

namespace MyTinyXmlParser {

/// The first ten entries of "moregames.xml", read once.
const std::vector<MOREGAME>& GetMoreGame();

/// Text 0 to 3 of "help.xml", with its line breaks and blanks; any other page gives text 0.
std::string GetHelp(int page);

}  // namespace MyTinyXmlParser
}  // namespace landlord
