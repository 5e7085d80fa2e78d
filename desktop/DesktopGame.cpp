/*
 * Brings the game up on the desktop in a fixed order, then drives it one frame at a time.
 * Launching claims the data folder, creates the host and, when no hall is named, a server, then
 * points the build settings at the hall and initialises the app last. A failure on the way returns
 * null with its reason before that last step.
 */
#include "desktop/DesktopGame.h"

#include <malloc.h>

#include "app/GameApp.h"
#include "core/BuildSettings.h"
#include "desktop/DataFolder.h"
#include "engine/Random.h"

namespace landlord {
namespace {

/// Left to itself, glibc's heap keeps room for the largest pictures that were ever decoded.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
}

}  // namespace

std::unique_ptr<DesktopGame> DesktopGame::launch(const Options& options, LocalServer::Mode mode,
                                                 std::string& error) {
  const auto fail = [&error](std::string reason) {
    error = std::move(reason);
    return nullptr;
  };
  if (!holdDataFolder(options.dataDir, error)) return nullptr;
  returnLargeBlocksWhenFreed();
  GameApp& app = *GameApp::getGameApp();
  if (options.seed) Random::seed(*options.seed);
  if (std::string problem; !app.setFolders("", options.dataDir, &problem)) return fail(problem);

  auto host = DesktopHost::create(options.dataDir, options.hostProfile, error);
  if (!host) return nullptr;

  std::unique_ptr<LocalServer> server;
  if (options.hallHost.empty()) {
    server = LocalServer::start(mode, std::filesystem::path(options.dataDir) / "server", options.seed);
    if (!server) return fail("cannot start the built-in server");
    // The port is known only once the server has started, so the override waits for it.
    BuildSettings::overrideHall(LocalServer::kAddress, server->port());
  } else {
    BuildSettings::overrideHall(options.hallHost, options.hallPort);
  }

  app.setHost(host.get());
  app.nativeInit(options.size.width, options.size.height);
  return std::unique_ptr<DesktopGame>(new DesktopGame(std::move(host), std::move(server)));
}

DesktopGame::~DesktopGame() {
  // Runs before the members are destroyed, so the host and the server still exist during the
  // shutdown.
  GameApp::getGameApp()->shutdown();
}

void DesktopGame::step() {
  // The game steps last, so it finds what the host and the server delivered this frame.
  _host->update();
  if (_server) _server->settle();
  GameApp::getGameApp()->step();
}

}  // namespace landlord
