// The transport and the enciphered link over real loopback sockets. CI also runs these under the thread
// sanitizer.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tests/net/Session.h"

namespace landlord {
namespace {

using namespace std::chrono_literals;
using test::bytes;
using test::eventually;
using test::Listener;
using test::Peer;
using Kind = Buffer::Kind;
using Phase = LinkProbe::Phase;

// Waits for the next event and removes it from the link, so each event can be looked at once.
// After a time-out the test has already failed, and an empty buffer lets the caller carry on to
// its own checks.
Buffer nextOf(CEncTcp& link) {
  std::optional<Buffer> buffer;
  EXPECT_TRUE(eventually([&] { return (buffer = link.GetFirstRecv()).has_value(); }));
  return buffer.value_or(Buffer{});
}

// The body is the four bytes of the number and then `padding` zeros. The number lets the far end
// check order, the padding sets the size.
std::optional<wire::Bytes> numbered(uint32_t number, size_t padding = 0) {
  return wire::longFrame(wire::Cmd::MsgBox, wire::Writer().put(number).append(wire::Bytes(padding)).finish());
}

// A frame that does not parse gives no number, which is unequal to whatever number a test expects.
std::optional<uint32_t> numberIn(const wire::Bytes& frame) {
  const auto message = wire::parseFrame(frame);
  return message ? wire::read<uint32_t>(message->body) : std::nullopt;
}

/// A link that is up and has sent its first frame.
struct OpenLink {
  explicit OpenLink(std::optional<Proxy> proxy = {}) {
    // Before the connection a write is refused and not kept for later: the first frame the peer
    // receives below is 1, not 0.
    EXPECT_FALSE(link->Write(numbered(0)));
    link->Connect(listener.endpoint, std::move(proxy));
    peer = listener.accept();
    EXPECT_EQ(nextOf(*link).kind(), Kind::Connected);
    EXPECT_TRUE(link->Write(numbered(1)));
    EXPECT_EQ(numberIn(peer.receive()), 1u);
  }

  Listener listener;
  std::unique_ptr<CEncTcp> link = std::make_unique<CEncTcp>(CEncTcp::Kind::Room);
  Peer peer;
};

TEST(Link, ABufferTakesOnlyWhatFitsAndDropsOnlyWhatItHolds) {
  Buffer buffer(4);
  EXPECT_TRUE(buffer.add(bytes("01 02 03")));
  // Three bytes are held and two more would pass the capacity of four. The refusal takes neither
  // of them, so the single byte after it still fits.
  EXPECT_FALSE(buffer.add(bytes("04 05")));
  EXPECT_TRUE(buffer.add(bytes("04")));
  EXPECT_FALSE(buffer.del(5));
  // Bytes are dropped from the front, which leaves the last one added.
  EXPECT_TRUE(buffer.del(3));
  EXPECT_EQ(buffer.getbuf(), bytes("04"));
  EXPECT_TRUE(buffer.del(1));
  EXPECT_EQ(buffer.getlen(), 0u);
}

TEST(Link, DeliversFramesThatTrickleInThenTheClose) {
  OpenLink open;
  wire::Bytes frame = *numbered(2);
  ASSERT_TRUE(open.peer.cipher.EncryptData(frame));
  for (const std::byte& byte : frame) {
    // Checked before each byte, the last one included: nothing may be handed out until the frame
    // is complete.
    EXPECT_FALSE(open.link->GetFirstRecv());
    open.peer.sendRaw({&byte, 1});
    std::this_thread::sleep_for(1ms);
  }
  open.peer.send(numbered(3, 4087));
  // Replacing the peer closes its socket with frame 3 perhaps still unread. The link has to
  // deliver what came before the close, and only then report it.
  open.peer = Peer();

  EXPECT_EQ(numberIn(nextOf(*open.link).getbuf()), 2u);
  EXPECT_EQ(numberIn(nextOf(*open.link).getbuf()), 3u);
  EXPECT_EQ(nextOf(*open.link).kind(), Kind::Closed);
  EXPECT_FALSE(open.link->GetTcpAlive());

  ASSERT_TRUE(eventually([] { return LinkProbe::snapshot().links.at(0).phase == Phase::Closed; }));
  // Frame 1 alone is counted, as 16 bytes; the refused frame 0 is not. The delivered frames are
  // each 8 bytes longer than their bodies: 8 + 4 = 12 for frame 2 and 8 + 4 + 4087 = 4099 for
  // frame 3.
  EXPECT_EQ(LinkProbe::snapshot().links[0].bytesQueued, 16u);
  EXPECT_EQ(LinkProbe::snapshot().links[0].bytesDelivered, 12u + 4099u);
  open.link.reset();
  EXPECT_TRUE(LinkProbe::snapshot().links.empty());
}

TEST(Link, KeepsOrderThroughPartialSendsWhileReceiving) {
  constexpr uint32_t kFrames = 2500;  // 10 MB, more than the socket buffers hold
  OpenLink open;
  // The peer reads nothing until all is written, so the link has to queue whatever the socket will
  // not take, and resume in the middle of a frame, while small frames arrive from the other side.
  for (uint32_t i = 0; i < kFrames; ++i) {
    ASSERT_TRUE(open.link->Write(numbered(i, 4001)));
    open.peer.send(numbered(i));
  }
  for (uint32_t i = 0; i < kFrames; ++i) {
    ASSERT_EQ(numberIn(open.peer.receive()), i);
    ASSERT_EQ(numberIn(nextOf(*open.link).getbuf()), i);
  }
}

TEST(Link, ClosesWhenFramingOrTheChecksumIsLost) {
  // A changed first byte spoils the framing; a changed last byte leaves the frame's shape intact
  // but no longer matches the checksum. Either way the bytes after it cannot be relied on, so the
  // link has to close and not skip the frame.
  for (const bool garble : {false, true}) {
    OpenLink open;
    wire::Bytes frame = *numbered(2);
    ASSERT_TRUE(open.peer.cipher.EncryptData(frame));
    (garble ? frame.back() : frame.front()) ^= std::byte{1};
    open.peer.sendRaw(frame);
    EXPECT_EQ(nextOf(*open.link).kind(), Kind::Closed);
    EXPECT_FALSE(open.link->GetTcpAlive());
    EXPECT_TRUE(open.peer.seesClose());
  }
}

TEST(Link, ARefusedConnectIsClosedAndNeverConnected) {
  CEncTcp link(CEncTcp::Kind::Room);
  // The temporary listener is gone at the end of this line, which leaves an address where nobody
  // accepts.
  const Endpoint nobody = Listener().endpoint;
  link.Connect(nobody);
  EXPECT_EQ(nextOf(link).kind(), Kind::Closed);
}

TEST(Link, SurvivesWritingToAPeerThatHasGone) {
  OpenLink open;
  open.peer = Peer();
  // The results are ignored because the link may notice the loss at whichever write comes after
  // the peer's reset.
  for (uint32_t i = 0; i < 200; ++i) open.link->Write(numbered(i, 4000));
  EXPECT_EQ(nextOf(*open.link).kind(), Kind::Closed);
}

TEST(Link, ASendAfterThePeerHasGoneRaisesNoSignal) {
  const Listener listener;
  FdPack socket;
  ASSERT_TRUE(socket.startConnect(listener.endpoint, 10s));
  ASSERT_TRUE(socket.finishConnect());
  listener.accept();  // and hung up at once
  ASSERT_TRUE(socket.waitForTraffic(false));
  // The first send draws the peer's reset; a later one would raise SIGPIPE and end the process.
  EXPECT_TRUE(eventually([&] { return !socket.sendSome(bytes("00")); }));
  EXPECT_FALSE(socket.sendSome(bytes("00")));
}

TEST(Link, ClosingWaitsNeitherForAFullSocketNorForASilentProxy) {
  OpenLink full;
  // The peer never reads, so the socket fills and most of these frames are still queued when the
  // link is closed.
  for (uint32_t i = 0; i < 2500; ++i) full.link->Write(numbered(i, 4001));
  const Listener proxy;
  auto shaking = std::make_unique<CEncTcp>(CEncTcp::Kind::Plaza);
  shaking->Connect(full.listener.endpoint, Proxy{proxy.endpoint});
  const Peer silent = proxy.accept();
  // Seeing the greeting proves that the handshake is under way. It is never answered, so `shaking`
  // is waiting for the proxy when the clock starts.
  ASSERT_EQ(silent.receiveRaw(3), bytes("05 01 00"));

  const auto start = std::chrono::steady_clock::now();
  full.link.reset();
  shaking.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
}

TEST(Link, ShakesHandsWithScriptedProxies) {
  struct Case {
    const char* what;
    Proxy proxy;
    std::vector<std::pair<const char*, const char*>> talk;  // what the proxy hears, and its answer
    Kind outcome;
  };
  const char* const request = "05 01 00 01 0a010203 1f40";
  // The proxy's last answer varies in length with the kind of address: a name of two letters or
  // sixteen bytes of IPv6, each followed by a port. The client must read it to its exact end, or
  // the rest would be taken for the server's first data. The refused target sends just three
  // bytes, so the client must give up on the code without waiting for an address.
  const Case cases[] = {
      {"a bound name", {}, {{"05 01 00", "05 00"}, {request, "05 00 00 03 02 'ab' 0001"}}, Kind::Connected},
      {"a bound IPv6 address", {}, {{"05 01 00", "05 00"}, {request, "05 00 00 04 00*18"}}, Kind::Connected},
      {"SOCKS4", {.socks5 = false}, {{"04 01 1f40 0a010203 00", "00 5a 00*6"}}, Kind::Connected},
      {"a method not offered", {}, {{"05 01 00", "05 02"}}, Kind::Closed},
      {"a refused login",
       {.user = "u", .password = "pw"},
       {{"05 01 02", "05 02"}, {"01 01 'u' 02 'pw'", "01 01"}},
       Kind::Closed},
      {"a refused target", {}, {{"05 01 00", "05 00"}, {request, "05 05 00"}}, Kind::Closed},
      {"silence", {}, {{"05 01 00", "05"}}, Kind::Closed},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    const Listener listener;
    c.proxy.endpoint = listener.endpoint;
    CAsynTcp transport;
    const bool silent = c.what == std::string_view("silence");
    // Only the silent proxy should run into the time limit. Elsewhere it is a minute, so that a
    // close seen by the test comes from the refusal and not from the clock.
    ASSERT_TRUE(transport.Connect({*parseAddress("10.1.2.3"), 8000}, c.proxy, silent ? 500ms : 60s));
    const Peer proxy = listener.accept();
    for (const auto& [heard, answer] : c.talk) {
      ASSERT_EQ(proxy.receiveRaw(bytes(heard).size()), bytes(heard));
      // One byte at a time, so that the handshake has to put each answer together from several
      // reads.
      for (const std::byte& byte : bytes(answer)) {
        proxy.sendRaw({&byte, 1});
        std::this_thread::sleep_for(1ms);
      }
    }
    // A refusal ends the talk at once, without a further request.
    if (c.outcome == Kind::Closed) {
      EXPECT_TRUE(proxy.seesClose());
    }
    ASSERT_EQ(transport.Read().kind(), c.outcome);
    if (c.outcome == Kind::Closed) continue;
    // Bytes sent right after the handshake must come out unchanged, with nothing of the proxy's
    // answer before them.
    proxy.sendRaw(bytes("ff 0100 2a"));
    EXPECT_EQ(transport.Read().getbuf(), bytes("ff 0100 2a"));
  }
}

// Runs the microsocks program as a child process for the lifetime of the object. It asks for a
// login only when `proxy` names a user.
class Microsocks {
 public:
  explicit Microsocks(const Proxy& proxy) {
    const std::string port = std::to_string(proxy.endpoint.port);
    std::vector<const char*> arguments = {"microsocks", "-i", "127.0.0.1", "-p", port.c_str()};
    if (!proxy.user.empty())
      arguments.insert(arguments.end(), {"-u", proxy.user.c_str(), "-P", proxy.password.c_str()});
    arguments.push_back(nullptr);
    EXPECT_EQ(
        posix_spawnp(&_pid, arguments[0], nullptr, nullptr, const_cast<char**>(arguments.data()), environ),
        0);
    // The child needs a moment before it listens. Knocking until a connection succeeds keeps the
    // tests from being refused by a proxy that is still starting.
    EXPECT_TRUE(eventually([&] {
      CAsynTcp knock;
      return knock.Connect(proxy.endpoint) && knock.Read().kind() == Kind::Connected;
    }));
  }

  ~Microsocks() {
    // Without the check, a failed start would leave the number 0, and `kill` would then hit the
    // whole process group, this test included. Waiting afterwards reaps the child.
    if (_pid > 0 && kill(_pid, SIGKILL) == 0) waitpid(_pid, nullptr, 0);
  }

 private:
  pid_t _pid = 0;
};

TEST(Link, TalksThroughARealProxy) {
  for (Proxy proxy : {Proxy{}, Proxy{.user = "player", .password = "secret"}}) {
    // Borrows a free port: the temporary listener gives it up again at once, for the proxy to
    // take.
    proxy.endpoint = Listener().endpoint;
    const Microsocks running(proxy);
    OpenLink open(proxy);
    open.peer.send(numbered(2));
    EXPECT_EQ(numberIn(nextOf(*open.link).getbuf()), 2u);
  }
}

}  // namespace
}  // namespace landlord
