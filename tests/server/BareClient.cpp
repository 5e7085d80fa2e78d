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
    : m_server(server), m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  const int on = 1;
  setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
  m_traffic = {.peerPort = ntohs(address.sin_port), .localPort = port};
  stepUntil(m_server, [this] { return serversEnd().has_value(); });
}

std::optional<LinkTraffic> BareClient::serversEnd() {
  for (const LinkTraffic& end : m_server.traffic())
    if (end.peerPort == m_traffic.peerPort && end.localPort == m_traffic.localPort) return end;
  return std::nullopt;
}

void BareClient::send(std::optional<wire::Bytes> frame) {
  ASSERT_TRUE(frame && m_cipher.EncryptData(*frame));
  sendRaw(*frame);
}

void BareClient::sendRaw(wire::ByteSpan bytes) {
  ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  m_traffic.bytesReceived += bytes.size();
  catchUp();
}

void BareClient::hangUp() {
  if (m_socket < 0) return;
  close(std::exchange(m_socket, -1));
  stepUntil(m_server, [this] { return !serversEnd(); });
}

void BareClient::catchUp() {
  stepUntil(m_server, [this] {
    std::array<std::byte, 4096> buffer;
    const ssize_t size = recv(m_socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
    wasClosed = size == 0 || (size < 0 && errno != EAGAIN);
    if (size > 0) {
      m_traffic.bytesSent += size;
      m_cutter.append(std::span(buffer).first(size));
    }
    const std::optional<LinkTraffic> end = serversEnd();
    return end ? end->bytesReceived == m_traffic.bytesReceived && end->bytesSent == m_traffic.bytesSent
               : wasClosed;
  });
  while (std::optional<wire::Bytes> frame = m_cutter.next()) keep(std::move(*frame));
}

void BareClient::keep(wire::Bytes frame) {
  ASSERT_TRUE(m_cipher.DecryptData(frame));
  const wire::Message message = wire::parseFrame(m_frames.emplace_back(std::move(frame))).value();
  if (!m_heard.empty()) m_heard += ' ';
  if (message.info.main == wire::Main::Chat) chat.push_back(wire::decodeChat(message.payload).value());
  if (message.info.main != wire::Main::Game) {
    m_heard += fmt::format("{}/{}", static_cast<int>(message.info.main), message.info.sub);
    return;
  }
  const wire::GameMessage game = wire::parseGameMessage(message.payload).value();
  m_heard += fmt::format("g{}", static_cast<int>(game.id));
  if (!wire::isNotification(game.id))
    m_heard += fmt::format(":{}", snapshots.emplace_back(wire::decodeSnapshot(game.data).value()).nGameState);
}

std::string BareClient::heard() {
  catchUp();
  return std::exchange(m_heard, {});
}

wire::ByteSpan BareClient::lastBody(Cmd command) {
  catchUp();
  for (auto frame = m_frames.rbegin(); frame != m_frames.rend(); ++frame)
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
  m_clients.clear();
  m_server.reset();
  std::string error;
  m_server = Server::open({.dataDir = m_dataDir.path(),
                           .seed = 1,
                           .now = [this] { return m_now; },
                           .wallTime = [this] { return kFirstDay + m_now / 1s; },
                           .passwordRounds = 10},
                          error);
  ASSERT_TRUE(m_server) << error;
}

void ServerTest::pass(std::chrono::milliseconds time) {
  for (const auto end = m_now + time; m_now < end; m_server->step()) m_now += 100ms;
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
  m_rooms = wire::readAll<tagGameServer>(client.lastBody(Cmd::ServerList));
  return client.last<CMD_GP_Logon_Success_Ex>(Cmd::LogonSuccess).dwUserDBID;
}

BareClient& ServerTest::logOnToRoom(std::int32_t id, int station, const char* password) {
  CMD_GR_Logon logon{.dwUserDBID = id};
  logon.szPassword.set(password);
  BareClient& client = connect(m_rooms.at(station).wPort);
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
