/*
 * Runs a server in the game's process, either on its own thread or in steps on the game's clock.
 * In stepped mode `settle` alternates server steps with a comparison of both ends' byte counts,
 * and returns when nothing is under way or the time is up. In threaded mode it returns at once.
 */
#include "desktop/LocalServer.h"

#include <algorithm>
#include <thread>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "net/LinkProbe.h"

namespace landlord {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestSettling = 5s;
constexpr auto kPauseBetweenLooks = 50us;
/// Stepped runs are tests, whose accounts guard nothing.
constexpr int kSteppedPasswordRounds = 100;

/// Every open link of the client has its other end, each end has all that the other sent, and the server
/// holds no further link.
bool isQuiet(const LinkProbe::Snapshot& client, const std::vector<server::LinkTraffic>& served) {
  std::size_t open = 0;
  for (const LinkProbe::Link& link : client.links) {
    // The server may not know of this link yet, so there is no count to compare.
    if (link.phase == LinkProbe::Phase::Connecting) return false;
    if (link.phase != LinkProbe::Phase::Open) continue;
    ++open;
    const auto isItsQuietEnd = [&](const server::LinkTraffic& end) {
      // If the client queued 120 bytes and this end has received 100, the link is still busy.
      return end.peerPort == link.localPort && end.bytesReceived == link.bytesQueued &&
             end.bytesSent == link.bytesDelivered;
    };
    if (std::ranges::none_of(served, isItsQuietEnd)) return false;
  }
  // A surplus at the server is a link that the client no longer has open.
  return !client.resolving && open == served.size();
}

}  // namespace

std::unique_ptr<LocalServer> LocalServer::start(Mode mode, const std::filesystem::path& dataDir,
                                                std::optional<std::uint64_t> seed) {
  server::ServerOptions options{.listenAddress = kAddress, .dataDir = dataDir, .seed = seed};
  if (mode == Mode::Stepped) {
    // The server's timers must follow the game's clock, or stepped runs would depend on real time.
    options.now = Clock::now;
    options.wallTime = Clock::wallTime;
    options.passwordRounds = kSteppedPasswordRounds;
  }
  std::string error;
  auto server = server::Server::open(std::move(options), error);
  if (!server) {
    Log::error("LocalServer::start {}", error);
    return nullptr;
  }
  if (mode == Mode::Threaded) server->runInBackground();
  return std::unique_ptr<LocalServer>(new LocalServer(mode, std::move(server)));
}

bool LocalServer::settle() {
  if (_mode == Mode::Threaded) return true;
  // Real time, because the game's clock may stand still during the loop.
  const auto deadline = std::chrono::steady_clock::now() + kLongestSettling;
  do {
    _server->step();
    if (isQuiet(LinkProbe::snapshot(), _server->traffic())) return true;
    std::this_thread::sleep_for(kPauseBetweenLooks);
  } while (std::chrono::steady_clock::now() < deadline);
  Log::error("LocalServer::settle the links did not get quiet");
  return false;
}

}  // namespace landlord
