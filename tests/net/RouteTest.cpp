// Which way the hall is dialled, by channel and host.
#include "tests/net/Session.h"

namespace landlord::test {
namespace {

constexpr char kHall[] = "127.0.0.1", kNobody[] = "127.0.0.2";
constexpr uint16_t kProxyPort = 51080;

class Route : public Session {
 protected:
  // The default hall is an address without a listener, so a login arrives only if the route under
  // test leads it elsewhere.
  Route() { BuildSettings::overrideHall(kNobody, listener.endpoint.port); }

  /// The proxies' port is fixed, so each process gives them loopback addresses of its own.
  Listener proxy(int index) {
    build.proxyAddresses[index] =
        fmt::format("127.{}.{}.{}", 1 + index, getpid() / 256 % 256, getpid() % 256);
    return Listener({*parseAddress(build.proxyAddresses[index]), kProxyPort});
  }

  // Plays the proxy's side of SOCKS5: a greeting that offers no authentication, then a request to
  // connect to the hall, with the port high byte first. The login must come only after both
  // answers.
  void expectLoginThrough(const Listener& proxy) {
    net.login();
    ASSERT_TRUE(runUntil([&] { return proxy.hasCaller(); }));
    server = proxy.accept();
    EXPECT_EQ(hex(server.receiveRaw(3)), hex(bytes("05 01 00")));
    server.sendRaw(bytes("05 00"));
    EXPECT_EQ(hex(server.receiveRaw(10)),
              hex(bytes(fmt::format("05 01 00 01 7f000002 {:04x}", build.hallPort))));
    server.sendRaw(bytes("05 00 00 01 00*6"));
    expectLogin();
  }

  void expectDirectLogin() {
    net.login();
    // A failed ASSERT leaves only the function it stands in, so it is passed on here before a
    // frame is read.
    ASSERT_NO_FATAL_FAILURE(acceptLink());
    expectLogin();
  }

  void expectLogin() { EXPECT_THAT(hex(nextSent()), testing::StartsWith(hex(bytes("64 49")))); }

  BuildSettings& build = const_cast<BuildSettings&>(BuildSettings::get());
};

TEST_F(Route, OneChannelHasAHallOfItsOwn) {
  device.channel = "7041";
  build.fixedHallAddress = kHall;
  expectDirectLogin();
}

TEST_F(Route, ADebugHostGoesToTheTestHallWhateverItsChannel) {
  device.debug = true;
  build.testHallAddress = kHall;
  for (const char* channel : {"7001", "7020", "7041"}) {
    device.channel = channel;
    expectDirectLogin();
  }
}

TEST_F(Route, OneChannelTakesTheSecondProxyAndTheFirstOnceEveryAddressHasFailed) {
  device.channel = "7020";
  // Both listen from the start, so the first caller at the second proxy shows a preference and not
  // a fallback.
  const Listener first = proxy(0), second = proxy(1);
  expectLoginThrough(second);
  passSeconds(11);
  expectLoginThrough(first);

  net.ConnectToRoom(listener.endpoint.address, listener.endpoint.port);
  acceptLink();  // Rooms are always dialled directly.
}

}  // namespace
}  // namespace landlord::test
