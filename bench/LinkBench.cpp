// What the links cost. Budgets: two idle links take under 1% of a core, and a round trip through the client
// at most four times a bare loopback echo. Both are timings between threads, so they need a quiet machine.
#include <benchmark/benchmark.h>

#include <ctime>

#include "net/link/EncTcp.h"
#include "tests/support/LoopbackPeer.h"

namespace landlord {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double kIdleBudgetPercent = 1;
constexpr double kRoundTripBudget = 4;

wire::Bytes request() {
  return *wire::longFrame(wire::Cmd::RefreshBeans, wire::Bytes(8));
}

/// As the game loop would, but without waiting for its next frame.
void awaitNext(CEncTcp& link) {
  while (!link.GetFirstRecv()) std::this_thread::yield();
}

Seconds timed(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

void report(benchmark::State& state, const char* name, double value, double budget) {
  state.counters[name] = value;
  state.SetLabel(value <= budget ? "within budget" : "OVER BUDGET");
}

void twoIdleLinks(benchmark::State& state) {
  const test::Listener listener;
  CEncTcp plaza(CEncTcp::Kind::Plaza), room(CEncTcp::Kind::Room);
  for (CEncTcp* link : {&plaza, &room}) {
    link->Connect(listener.endpoint);
    awaitNext(*link);
  }

  const std::clock_t cpuBefore = std::clock();
  const Seconds elapsed = timed([&] {
    for ([[maybe_unused]] auto iteration : state) std::this_thread::sleep_for(std::chrono::seconds(1));
  });
  const double cpu = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
  report(state, "percent_of_a_core", 100 * cpu / elapsed.count(), kIdleBudgetPercent);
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

  Seconds bareTotal{}, linkTotal{};
  for ([[maybe_unused]] auto iteration : state) {
    bareTotal += timed([&] {
      bare.sendRaw(frame);
      benchmark::DoNotOptimize(bare.receiveRaw(frame.size()));
    });
    const Seconds trip = timed([&] {
      link.Write(request());
      awaitNext(link);
    });
    linkTotal += trip;
    state.SetIterationTime(trip.count());
  }
  report(state, "times_a_bare_echo", linkTotal / bareTotal, kRoundTripBudget);
}

BENCHMARK(roundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace landlord
