// Bakes art/ and sound/ into the game's assets. See docs/pictures.md and docs/sounds.md.
#include "bake/pictures/Pictures.h"
#include "bake/sounds/Sounds.h"

using namespace landlord::bake;

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 3 && arguments[0] == "all") {
    const fs::path source = arguments[1];
    // The plans share this oven, and bake must come after both: it removes the outputs that no job
    // claims, so a plan left out would lose its files.
    Oven oven(arguments[2]);
    planSounds(source / "sound", oven);  // First, because the music takes longest.
    planPictures(source / "art", oven);
    oven.bake();
  } else if (arguments.size() >= 3 && arguments[0] == "preview") {
    constexpr std::string_view kZoom = "--zoom=";
    double zoom = 1;
    // Zoom is recognised only as the last argument. It is taken off before the patterns are
    // collected, so "preview out.png --zoom=2" leaves an empty list of them.
    if (arguments.back().starts_with(kZoom)) {
      zoom = toNumber(arguments.back().substr(kZoom.size()), kZoom);
      arguments.pop_back();
    }
    // The folder is relative to the current directory here, whereas "all" is given its source.
    previewPictures("art", {arguments.begin() + 2, arguments.end()}, zoom, arguments[1]);
  } else {
    fail("bake", "usage: bake all SOURCE ASSETS | bake preview OUT.png PATTERN... [--zoom=2]");
  }
}
