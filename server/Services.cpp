/*
 * Joins the parts of the server and drives them in rounds: poll the network, run due timers, flush
 * the answers. Frames come back from the network through onFrame, which parses them and picks the
 * hall or the rooms by the kind of link. The parts have no locks here; once runInBackground has
 * started the thread, other threads must go through run.
 */
#include "server/Services.h"

#include <future>
#include <limits>

namespace landlord::server {

// Members are built in the order of their declaration, not of this list: accounts needs the
// database, and house needs accounts and timers.
Services::Services(const ServerOptions& options, Database opened)
    : database(std::move(opened)),
      accounts(database, options.passwordRounds),
      timers(options.now),
      house{accounts, timers, Dice(options.seed ? *options.seed : std::random_device()())},
      hall(accounts, options.wallTime),
      rooms(house),
      network({.onOpen = [this](Link& link) { onOpen(link); },
               .onFrame = [this](Link& link, const wire::Bytes& frame) { onFrame(link, frame); },
               .onClose = [this](Link& link) { rooms.onClose(link); }}) {}

Services::~Services() {
  if (!_thread.joinable()) return;
  // The flag is a plain bool, so it is set by a posted task rather than from this thread.
  network.post([this] { _quits = true; });
  _thread.join();
}

bool Services::listen(const ServerOptions& options, std::string& error) {
  constexpr int kRooms = kStations.size();
  // The sum is an int and cannot wrap: 65529 still fits, as the last room gets 65535, while 65530
  // is refused.
  if (options.port + kRooms > std::numeric_limits<std::uint16_t>::max()) {
    error = "no ports for the rooms above port " + std::to_string(options.port);
    return false;
  }
  for (int station = Link::kHall; station < kRooms; ++station) {
    const std::uint16_t port =
        options.port == 0 ? listenOnAnyPort(options.listenAddress, station, error)
                          : network.listen(options.listenAddress, options.port + 1 + station, station, error);
    if (port == 0) return false;
    if (station == Link::kHall)
      hallPort = port;
    else
      hall.setRoomPort(station, port);
  }
  return true;
}

std::uint16_t Services::listenOnAnyPort(const std::string& address, int station, std::string& error) {
  // Keeps the failure of the remembered port out of `error`, since a new port is tried next.
  std::string takenMeanwhile;
  const auto last = database.row("SELECT port FROM ports WHERE station = ?", {station});
  std::uint16_t port = last ? network.listen(address, last->number(0), station, takenMeanwhile) : 0;
  if (port != 0) return port;
  port = network.listen(address, 0, station, error);
  database.run("INSERT OR REPLACE INTO ports VALUES (?, ?)", {station, int{port}});
  return port;
}

void Services::serve(std::chrono::microseconds patience) {
  // Sleeps no longer than the next timer allows: with a minute of patience and a timer due in 200
  // ms, it waits at most 200 ms.
  network.poll(std::min(patience, timers.untilNext().value_or(patience)));
  timers.runDue();
  network.flush();
}

void Services::runInBackground() {
  _thread = std::thread([this] {
    while (!_quits) serve(std::chrono::minutes(1));
  });
}

// Without a thread the caller is the one who serves, so the task runs at once. Otherwise the wait
// keeps `task` alive for the reference in the posted closure. Calling this from the serving thread
// would make it wait for itself.
void Services::run(const std::function<void()>& task) {
  if (!_thread.joinable()) return task();
  const auto done = std::make_shared<std::promise<void>>();
  const std::future<void> finished = done->get_future();
  network.post([&task, done] {
    task();
    done->set_value();
  });
  finished.wait();
}

void Services::onOpen(Link& link) {
  // extract removes the plan, so it strikes one link and not the ones after it.
  if (const auto planned = nextLinkFaults.extract(link.kind()))
    link.breakAfter(planned.mapped().fault, planned.mapped().afterFrames, house.linksBroken);
}

void Services::onFrame(Link& link, const wire::Bytes& frame) {
  // Recorded before parsing, so a frame that gets its link closed is in the record too.
  if (recordedFrames) recordedFrames->push_back(frame);
  const std::optional<wire::Message> message = wire::parseFrame(frame);
  if (!message) return link.close();
  if (link.kind() == LinkKind::Hall)
    hall.onMessage(link, *message);
  else
    rooms.onMessage(link, *message);
}

}  // namespace landlord::server
