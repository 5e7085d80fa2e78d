/*
 * Reads the command line into `Options` and tells the caller whether to go on or exit. The size
 * and hall options have no variable of their own: their check callbacks both judge the text and
 * store the parsed value, while the others are bound to fields directly. A returned number is the
 * exit code, and an empty result means that the program should start.
 */
#include "desktop/Options.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>

#include "core/BuildSettings.h"

namespace landlord {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

// The whole text must be a number, so "80a" gives nothing, as does one too large for an int.
// Malformed and out of range look the same to the caller.
std::optional<int> numberBetween(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end() || value < low || value > high) return std::nullopt;
  return value;
}

// Each reader answers what is wrong with the text, or nothing.

std::string readSize(std::string_view text, Options& options) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return "expected WxH, such as 1280x720";
  const auto width = numberBetween(text.substr(0, cross), kSmallestSide, kLargestSide);
  const auto height = numberBetween(text.substr(cross + 1), kSmallestSide, kLargestSide);
  const auto isWhole = [](std::string_view side) {
    return !side.empty() &&
           std::ranges::all_of(side, [](char digit) { return digit >= '0' && digit <= '9'; });
  };
  // Tells the two kinds of error apart. "32x720" is well formed and gets the range message below;
  // "-5x720" has a character that is no digit and gets this one.
  if (!isWhole(text.substr(0, cross)) || !isWhole(text.substr(cross + 1)))
    return "expected WxH, such as 1280x720";
  if (!width || !height)
    return fmt::format("the width and the height must each be from {} to {} pixels", kSmallestSide,
                       kLargestSide);
  options.size = {*width, *height};
  return {};
}

std::string readHall(std::string_view text, Options& options) {
  const size_t colon = text.find(':');
  // The first colon splits the text, so "a:b:1" fails on the port "b:1". Port 0 is refused too,
  // and without a colon the default port is used.
  const auto port = colon == std::string_view::npos ? BuildSettings::kDefaultHallPort
                                                    : numberBetween(text.substr(colon + 1), 1, UINT16_MAX);
  options.hallHost = text.substr(0, colon);
  if (options.hallHost.empty() || !port) return "expected HOST or HOST:PORT";
  options.hallPort = *port;
  return {};
}

std::string defaultDataDir() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/landlord";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/landlord";
}

}  // namespace

std::optional<int> parseOptions(int argc, char** argv, const std::string& name,
                                const std::string& description, Options& options, Shown shown) {
  // Comes first because the help text below quotes it, and because an absent --data-dir leaves the
  // field alone.
  options.dataDir = defaultDataDir();
  CLI::App parser(description, name);
  parser.set_version_flag("--version", name + " " + BuildSettings::get().version);
  const bool hasWindow = shown == Shown::InAWindow;
  parser.add_option("--size")
      ->description(hasWindow ? "The window's size in pixels (1280x720)"
                              : "The size in pixels of the frames that are drawn and shot (1280x720)")
      ->type_name("WxH")
      ->check([&](const std::string& text) { return readSize(text, options); });
  parser.add_flag("--fullscreen", options.fullscreen)
      ->description(hasWindow ? "Fill the screen"
                              : "Taken as the game takes it; with no window it changes nothing");
  parser
      .add_option("--data-dir", options.dataDir,
                  "Where settings and accounts are kept (" + options.dataDir + ")")
      ->type_name("DIR");
  parser.add_option("--hall", "Play on this hall server, not on the built-in one")
      ->type_name("HOST[:PORT]")
      ->check([&](const std::string& text) { return readHall(text, options); });
  parser.add_option("--host-profile", options.hostProfile, "JSON that scripts the device's answers")
      ->type_name("FILE");
  parser.add_option("--seed", options.seed, "Makes deals and robots repeat")->type_name("N");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& done) {
    // Asking for help or the version also arrives as an exception. It derives from `ParseError`,
    // so this handler must stand first; `exit` prints the text and gives the exit code.
    return parser.exit(done);
  } catch (const CLI::ParseError& problem) {
    std::cerr << name << ": " << problem.what() << " (see --help)\n";
    return kUsageError;
  }
  return std::nullopt;
}

}  // namespace landlord
