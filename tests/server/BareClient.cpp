/*
 * Drives a stepped server from the test's own thread, so that a client can wait for an effect
 * without guessing at delays. Each wait steps the server until a condition holds. For a client
 * that condition rests on byte counts: _traffic mirrors the LinkTraffic that the server keeps for
 * the link, and when both totals agree nothing is under way in either direction. Whole frames then
 * go through the cutter and the cipher into keep(), and heard() and the lookups read what it
 * stored. ServerTest owns the server, the clock it reads and the clients.
 */
#include "tests/server/BareClient.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "wire/CommonRecords.h"

namespace landlord::server {
namespace {

using namespace std::chrono_literals;
using wire::Cmd;

// The condition is tested after each step, so at least once. The limit is real time and not _now:
// a server that never gets there fails the test after 10 seconds instead of hanging it.
template <class Condition>
void stepUntil(Server& server, Condition done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  do {
    server.step();
    if (done()) return;
  } while (std::chrono::steady_clock::now() < deadline);
  ADD_FAILURE() << "the server did not get there in time";
}

}  // namespace

BareClient::BareClient(Server& server, std::uint16_t port)
    : _server(server), _socket(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  const int on = 1;
  setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  EXPECT_EQ(connect(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
  // The port that the system gave this socket is the peer port as the server sees it. Together
  // with the listening port it picks this link out of traffic().
  getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
  _traffic = {.peerPort = ntohs(address.sin_port), .localPort = port};
  stepUntil(_server, [this] { return serversEnd().has_value(); });
}

std::optional<LinkTraffic> BareClient::serversEnd() {
  for (const LinkTraffic& end : _server.traffic())
    if (end.peerPort == _traffic.peerPort && end.localPort == _traffic.localPort) return end;
  return std::nullopt;
}

void BareClient::send(std::optional<wire::Bytes> frame) {
  // An empty optional, from a frame that could not be built, fails the test here and sends
  // nothing. Encryption works in place, on this function's own copy.
  ASSERT_TRUE(frame && _cipher.EncryptData(*frame));
  sendRaw(*frame);
}

void BareClient::sendRaw(wire::ByteSpan bytes) {
  ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  // The totals are kept from the server's side: what the client sends counts as received.
  _traffic.bytesReceived += bytes.size();
  catchUp();
}

void BareClient::hangUp() {
  if (_socket < 0) return;
  // Leaving -1 behind makes a second call, such as the destructor's, return at once. The wait
  // below steps the server, which must therefore outlive its clients.
  close(std::exchange(_socket, -1));
  stepUntil(_server, [this] { return !serversEnd(); });
}

void BareClient::catchUp() {
  stepUntil(_server, [this] {
    std::array<std::byte, 4096> buffer;
    const ssize_t size = recv(_socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
    // Zero means that the server closed the link, and an error other than EAGAIN that the link
    // broke. EAGAIN itself says only that nothing has come yet.
    wasClosed = size == 0 || (size < 0 && errno != EAGAIN);
    if (size > 0) {
      _traffic.bytesSent += size;
      _cutter.append(std::span(buffer).first(size));
    }
    // While the server still lists the link, both totals must match. Once it has dropped the link
    // there is nothing to compare with, so reading goes on until recv reports the end; otherwise
    // the last frames before a close could be missed.
    const std::optional<LinkTraffic> end = serversEnd();
    return end ? end->bytesReceived == _traffic.bytesReceived && end->bytesSent == _traffic.bytesSent
               : wasClosed;
  });
  while (std::optional<wire::Bytes> frame = _cutter.next()) keep(std::move(*frame));
}

void BareClient::keep(wire::Bytes frame) {
  ASSERT_TRUE(_cipher.DecryptData(frame));
  // The frame is stored before it is parsed, because lastBody() hands out spans into it. A deque
  // does not move its elements when it grows at the end, so those spans stay valid.
  const wire::Message message = wire::parseFrame(_frames.emplace_back(std::move(frame))).value();
  if (!_heard.empty()) _heard += ' ';
  if (message.info.main == wire::Main::Chat) chat.push_back(wire::decodeChat(message.payload).value());
  if (message.info.main != wire::Main::Game) {
    _heard += fmt::format("{}/{}", static_cast<int>(message.info.main), message.info.sub);
    return;
  }
  const wire::GameMessage game = wire::parseGameMessage(message.payload).value();
  _heard += fmt::format("g{}", static_cast<int>(game.id));
  if (!wire::isNotification(game.id))
    _heard += fmt::format(":{}", snapshots.emplace_back(wire::decodeSnapshot(game.data).value()).nGameState);
}

std::string BareClient::heard() {
  catchUp();
  return std::exchange(_heard, {});
}

wire::ByteSpan BareClient::lastBody(Cmd command) {
  catchUp();
  for (auto frame = _frames.rbegin(); frame != _frames.rend(); ++frame)
    if (const wire::Message message = *wire::parseFrame(*frame); message.command() == command)
      return message.body;
  ADD_FAILURE() << "no such frame came";
  return {};
}

std::string BareClient::lastServerText() {
  return wire::gbkToUtf8(wire::decodeServerText(lastBody(Cmd::ServerText)).value_or(""));
}

void ServerTest::restart() {
  constexpr std::time_t kFirstDay = 1'700'000'000;
  // Clients go first, since each destructor steps the server to hang up. The old server goes next,
  // before another opens the same directory. _now is kept, so time runs on across a restart.
  _clients.clear();
  _server.reset();
  std::string error;
  _server = Server::open({.dataDir = _dataDir.path(),
                          .seed = 1,
                          .now = [this] { return _now; },
                          .wallTime = [this] { return kFirstDay + _now / 1s; },
                          .passwordRounds = 10},
                         error);
  ASSERT_TRUE(_server) << error;
}

void ServerTest::pass(std::chrono::milliseconds time) {
  // The server is stepped after every 100 ms and not once at the end. A time between two strides
  // is rounded up: 250 ms becomes 300.
  for (const auto end = _now + time; _now < end; _server->step()) _now += 100ms;
}

BareClient& ServerTest::signUp(const std::string& name) {
  CMD_GP_Register request{.wFaceID = 1047};
  request.szAccount.set(name);
  request.szNickName.set("小明");
  request.szPassword.set(kPassword);
  BareClient& client = connectToHall();
  client.send(Cmd::Register, request);
  return client;
}

BareClient& ServerTest::logIn(std::int32_t id, const char* password) {
  CMD_GP_Logon_ByID login{.dwUserDBID = id};
  login.szPassword.set(password);
  BareClient& client = connectToHall();
  client.send(Cmd::IdLogin, login);
  return client;
}

std::int32_t ServerTest::newPlayer() {
  BareClient& client = signUp("");
  // logOnToRoom() takes its port from this list, so a test must make a player before it enters a
  // room.
  _rooms = wire::readAll<tagGameServer>(client.lastBody(Cmd::ServerList));
  return client.last<CMD_GP_Logon_Success_Ex>(Cmd::LogonSuccess).dwUserDBID;
}

BareClient& ServerTest::logOnToRoom(std::int32_t id, int station, const char* password) {
  CMD_GR_Logon logon{.dwUserDBID = id};
  logon.szPassword.set(password);
  BareClient& client = connect(_rooms.at(station).wPort);
  client.send(Cmd::RoomLogon, logon);
  return client;
}

BareClient& ServerTest::sitDown(std::int32_t id, int station) {
  BareClient& client = logOnToRoom(id, station);
  client.send(Cmd::Sit, CMD_GR_Sit());
  client.command(wire::GameCmd::Version);
  return client;
}

}  // namespace landlord::server
