// What the links cost, idle and on a round trip.
#include "bench/Figures.h"
#include "bench/Measure.h"
#include "net/link/EncTcp.h"
#include "tests/support/LoopbackPeer.h"

namespace landlord {
namespace {

wire::Bytes request() {
  return *wire::longFrame(wire::Cmd::RefreshBeans, wire::Bytes(8));
}

/// As the game loop would, but without waiting for its next frame.
void awaitNext(CEncTcp& link) {
  while (!link.GetFirstRecv()) std::this_thread::yield();
}

void twoIdleLinks(benchmark::State& state) {
  const test::Listener listener;
  CEncTcp plaza(CEncTcp::Kind::Plaza), room(CEncTcp::Kind::Room);
  for (CEncTcp* link : {&plaza, &room}) {
    link->Connect(listener.endpoint);
    awaitNext(*link);
  }

  const Seconds cpuBefore = processCpuTime();
  const Seconds elapsed = timed([&] {
    for ([[maybe_unused]] auto iteration : state) std::this_thread::sleep_for(std::chrono::seconds(1));
  });
  report(state, kIdleLinkCpu, (processCpuTime() - cpuBefore) / elapsed);
}

BENCHMARK(twoIdleLinks)->Iterations(2)->UseRealTime()->Unit(benchmark::kSecond);

test::Peer dial(Endpoint peer) {
  test::Peer caller(socket(AF_INET, SOCK_STREAM, 0));
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(peer.port), .sin_addr = {peer.address}};
  if (connect(caller.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return test::Peer();
  return caller;
}

/// The two kinds of round trip take turns, so that both meet the same load.
void roundTrip(benchmark::State& state) {
  const test::Listener listener;
  const wire::Bytes frame = request();
  std::jthread bareEcho, linkEcho;  // each ends when its caller, declared below, has hung up

  const test::Peer bare = dial(listener.endpoint);
  bareEcho = std::jthread([&, peer = listener.accept()] {
    for (wire::Bytes got; !(got = peer.receiveRaw(frame.size())).empty();) peer.sendRaw(got);
  });
  CEncTcp link(CEncTcp::Kind::Room);
  link.Connect(listener.endpoint);
  linkEcho = std::jthread([peer = listener.accept()]() mutable {
    for (wire::Bytes got; !(got = peer.receive()).empty();) peer.send(got);
  });
  awaitNext(link);

  Timings bareTrips, linkTrips;
  for ([[maybe_unused]] auto iteration : state) {
    bareTrips.add(timed([&] {
      bare.sendRaw(frame);
      benchmark::DoNotOptimize(bare.receiveRaw(frame.size()));
    }));
    linkTrips.add(timed([&] {
      link.Write(request());
      awaitNext(link);
    }));
  }
  state.counters["floor_seconds"] = bareTrips.median().count();
  report(state, kRoundTripVsBareTcp, linkTrips.median() / bareTrips.median());
}

BENCHMARK(roundTrip)->MinTime(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace landlord
