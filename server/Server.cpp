/*
 * Opens a server and passes its calls on to Services, which does the work. The default clocks are
 * filled in first, then the database and the ports are opened; if either fails, the caller gets
 * null, so a Server exists only once its ports are open.
 */
#include "server/Server.h"

#include "server/Services.h"

namespace landlord::server {
namespace {

std::chrono::microseconds realTime() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

std::unique_ptr<Server> Server::open(ServerOptions options, std::string& error) {
  if (!options.now) options.now = realTime;
  if (!options.wallTime) options.wallTime = [] { return std::time(nullptr); };
  std::optional<Database> database = Database::open(options.dataDir, error);
  if (!database) return nullptr;
  auto services = std::make_unique<Services>(options, std::move(*database));
  if (!services->listen(options, error)) return nullptr;
  return std::unique_ptr<Server>(new Server(std::move(services)));
}

Server::Server(std::unique_ptr<Services> services) : _services(std::move(services)) {}

Server::~Server() = default;

std::uint16_t Server::port() const {
  return _services->hallPort;
}

void Server::runInBackground() {
  _services->runInBackground();
}

void Server::step() {
  // Zero patience, so the poll does not wait for traffic or timers.
  _services->serve({});
}

std::vector<LinkTraffic> Server::traffic() {
  std::vector<LinkTraffic> traffic;
  // The list of links belongs to the serving thread, hence the detour through run.
  _services->run([&] {
    for (const Link* link : _services->network.links()) traffic.push_back(link->traffic());
  });
  return traffic;
}

}  // namespace landlord::server
