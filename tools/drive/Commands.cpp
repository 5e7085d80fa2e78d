/*
 * Turns one line of text into calls on the Driver and one line of answer. `runCommand` splits off
 * the first word, finds its handler in a table and passes on the trimmed rest of the line. The
 * handlers share one signature, parse their own arguments and report failure in the answer text.
 * They keep no game state themselves: what one command leaves for the next lives in the driver and
 * the game behind it, so the order of the lines matters.
 */
#include "tools/drive/Commands.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/NetUser.h"
#include "engine/Assets.h"
#include "table/controller/CGameView.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Samples.h"

namespace landlord {

const char* const kCommandHelp =
    R"(Plays the game with no window: one command a line in, one answer a line out.
  key enter|back|menu|left|up|right|down
  tap X Y    drag X1 Y1 X2 Y2    design points, from the top left
  type TEXT
  wait SECONDS                   game time
  open [NAME]                    a screen or dialog with sample data; alone, their names
  shot FILE.png
  state
)";

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kOk = "ok";
// Bounds every number read. It keeps points well inside the range of int, to which the driver
// rounds them, and caps a single `wait` at 100'000 seconds.
constexpr float kLargestNumber = 100'000;

// Indent -1 puts everything on one line, and line breaks inside strings are escaped, so an answer
// cannot spill onto a second line. Invalid UTF-8 is replaced, where the default handler would
// throw.
std::string oneLine(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Exactly `count` numbers, or none.
std::vector<float> numbers(const std::string& text, size_t count) {
  std::istringstream words(text);
  std::vector<float> values(count);
  for (float& value : values)
    if (!(words >> value) || std::abs(value) > kLargestNumber) return {};
  // Tries to read one word too many: "1 2 3" fails for a count of 2, and so does "1 2x", which
  // leaves "x" behind. Callers take the empty vector as the error sign, which works because they
  // never ask for zero numbers.
  std::string rest;
  return words >> rest ? std::vector<float>() : values;
}

std::string key(Driver& driver, const std::string& name) {
  static const std::map<std::string, Key> keys{
      {"enter", Key::Enter}, {"back", Key::Back},   {"menu", Key::Menu}, {"left", Key::Left},
      {"up", Key::Up},       {"right", Key::Right}, {"down", Key::Down}};
  if (!keys.contains(name)) return "error: no such key: " + name;
  driver.key(keys.at(name));
  return kOk;
}

std::string tap(Driver& driver, const std::string& arguments) {
  const auto at = numbers(arguments, 2);
  if (at.empty()) return "error: expected tap X Y";
  driver.tap(Point{at[0], at[1]});
  return kOk;
}

std::string drag(Driver& driver, const std::string& arguments) {
  const auto at = numbers(arguments, 4);
  if (at.empty()) return "error: expected drag X1 Y1 X2 Y2";
  driver.drag({at[0], at[1]}, {at[2], at[3]});
  return kOk;
}

std::string type(Driver& driver, const std::string& text) {
  if (!Input::attachedField()) return "error: no text field is attached";
  driver.type(text);
  return kOk;
}

std::string wait(Driver& driver, const std::string& arguments) {
  const auto seconds = numbers(arguments, 1);
  // Zero is allowed and runs no frame, since the limit has then been reached before the first one.
  if (seconds.empty() || seconds[0] < 0) return "error: expected wait SECONDS";
  driver.wait(seconds[0]);
  return kOk;
}

std::string open(Driver& driver, const std::string& name) {
  if (!name.empty()) return driver.open(name) ? kOk : "error: no such screen or dialog: " + name;
  // The names come from a std::map, so they are listed in sorted order.
  Json names = Json::array();
  for (const auto& sample : Samples::all()) names.push_back(sample.first);
  return oneLine(names);
}

std::string shot(Driver& driver, const std::string& file) {
  if (file.empty()) return "error: expected shot FILE.png";
  return driver.screenshot().savePng(file) ? kOk : "error: cannot write " + file;
}

std::string state(Driver& driver, const std::string& /*arguments*/) {
  // Drawing comes first, so the missing assets and the texts are read after the picture whose draw
  // calls are reported. No game time passes.
  const int drawCalls = driver.draw();
  const CGameView& view = *CGameView::getGameView();
  const bool atTable = driver.screen() == "table";
  Json hand = Json::array();
  // Away from the table, or while no hand is being played, `hand` stays an empty array. Otherwise
  // each card becomes a pair, [value, colour].
  if (atTable && view.isPlaying())
    for (const SSlandlordCard& card : view.player(view.m_myChair).m_lstHoldCards)
      hand.push_back({card.cbValue, card.cbColor});
  return oneLine({{"screen", driver.screen()},
                  {"phase", atTable ? view.m_sEnvironment.nGameState : int{enGame_Free}},
                  {"myTurn", atTable && view.IsMeOutCard() && view.isFaPaiOver()},
                  {"hand", hand},
                  {"beans", NetUser::getMyNetUser()->getBean()},
                  {"texts", driver.texts()},
                  {"missing", Assets::missing()},
                  {"drawCalls", drawCalls}});
}

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
  using Command = std::string (*)(Driver&, const std::string& arguments);
  static const std::map<std::string, Command> commands{{"key", key},   {"tap", tap},    {"drag", drag},
                                                       {"type", type}, {"wait", wait},  {"open", open},
                                                       {"shot", shot}, {"state", state}};
  std::istringstream words(line);
  std::string name, arguments;
  // Skipping the blanks before reading the rest lets "tap   10 20" yield "10 20". After a lone
  // command the stream is at its end, and `arguments` stays empty.
  std::getline(words >> name >> std::ws, arguments);
  // Drops trailing blanks and the carriage return of a CRLF line, so "key enter\r" still finds
  // "enter". If nothing but blanks is left, npos + 1 is 0 and the whole string goes.
  arguments.erase(arguments.find_last_not_of(" \t\r") + 1);
  const auto command = commands.find(name);
  return command == commands.end() ? "error: no such command: " + name : command->second(driver, arguments);
}

}  // namespace landlord
