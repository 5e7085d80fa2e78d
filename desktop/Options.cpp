#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "core/BuildSettings.h"

namespace landlord {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

std::optional<int> numberBetween(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end() || value < low || value > high) return std::nullopt;
  return value;
}

// Each reader answers what is wrong with the text, or nothing.

std::string readSize(std::string_view text, Options& options) {
  const size_t cross = text.find('x');
  const auto width = numberBetween(text.substr(0, cross), kSmallestSide, kLargestSide);
  const auto height = numberBetween(text.substr(cross + 1), kSmallestSide, kLargestSide);
  if (cross == std::string_view::npos || !width || !height) return "expected WxH, such as 1280x720";
  options.size = {*width, *height};
  return {};
}

std::string readHall(std::string_view text, Options& options) {
  const size_t colon = text.find(':');
  const auto port = colon == std::string_view::npos ? BuildSettings::kDefaultHallPort
                                                    : numberBetween(text.substr(colon + 1), 1, UINT16_MAX);
  options.hallHost = text.substr(0, colon);
  if (options.hallHost.empty() || !port) return "expected HOST or HOST:PORT";
  options.hallPort = *port;
  return {};
}

std::string defaultDataDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/landlord";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/landlord";
}

}  // namespace

std::optional<int> parseOptions(int argc, char** argv, const std::string& name,
                                const std::string& description, Options& options) {
  options.dataDir = defaultDataDir();
  CLI::App parser(description, name);
  parser.set_version_flag("--version", name + " " + BuildSettings::get().version);
  parser.add_option("--size", "The size in pixels (1280x720)")
      ->type_name("WxH")
      ->check([&](const std::string& text) { return readSize(text, options); });
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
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
    return parser.exit(done);
  } catch (const CLI::ParseError& problem) {
    std::cerr << name << ": " << problem.what() << " (see --help)\n";
    return kUsageError;
  }
  return std::nullopt;
}

}  // namespace landlord
