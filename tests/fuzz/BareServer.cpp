/*
 * Runs the game's services in memory, with no sockets and with a clock that moves only in pass().
 * What a client sends goes through its link to the services, and each action ends in flush(),
 * which collects the replies of all clients, deciphers them and keeps them in heard. A test can
 * therefore look at the answers as soon as a call returns.
 */
#include "tests/fuzz/BareServer.h"

#include "tests/fuzz/Damage.h"
#include "wire/PlazaRecords.h"
#include "wire/RoomRecords.h"

namespace landlord::fuzz {
namespace {

using namespace std::chrono_literals;
using wire::Cmd;

server::Database emptyDatabase() {
  std::string error;
  return server::Database::open({}, error).value();
}

}  // namespace

std::optional<wire::Bytes> registerFrame(std::string_view account) {
  CMD_GP_Register request{.wFaceID = 1047};
  request.szAccount.set(account);
  request.szNickName.set("小明");
  request.szPassword.set(BareServer::kPassword);
  return wire::longFrame(Cmd::Register, wire::bytesOf(request));
}

std::optional<wire::Bytes> roomLogonFrame(int32_t id) {
  CMD_GR_Logon logon{.dwUserDBID = id};
  logon.szPassword.set(BareServer::kPassword);
  return wire::longFrame(Cmd::RoomLogon, wire::bytesOf(logon));
}

// The services ask for the time through these functions at every use, so they see each change of
// _now; it must not be replaced by a copy.
BareServer::BareServer(uint64_t seed)
    : _services({.seed = seed,
                 .now = [this] { return _now; },
                 .wallTime = [this] { return _now / 1s; },
                 .passwordRounds = 1},
                emptyDatabase()) {}

BareServer::Client& BareServer::connect(int station) {
  // The reference must stay valid when more clients join: seatNewPlayer() still uses its first
  // client after adding the second.
  return _clients.emplace_back(Client{server::Link({.station = station})});
}

void BareServer::send(Client& client, std::optional<wire::Bytes> frame) {
  // Encrypts in place and then sends; a frame that could not be built or encrypted is dropped.
  // sendRaw() takes bytes as they are.
  if (frame && client.cipher.EncryptData(*frame)) sendRaw(client, *frame);
}

void BareServer::sendRaw(Client& client, wire::ByteSpan bytes) {
  client.link.receive(bytes, [&](const wire::Bytes& frame) { _services.onFrame(client.link, frame); });
  flush();
}

void BareServer::hangUp(Client& client) {
  client.link.close();
  flush();
}

void BareServer::pass(std::chrono::seconds time) {
  // Goes second by second and runs the timers before each step. pass(3s) runs them at 0, 1 and 2
  // and leaves the clock at 3.
  for (const auto end = _now + time; _now < end; _now += 1s) _services.timers.runDue();
  flush();
}

void BareServer::flush() {
  for (Client& client : _clients) {
    // The exchange sets the mark while reading it, so the rooms hear of each closing just once,
    // however often flush() runs.
    if (client.link.isClosing() && !std::exchange(client.isGone, true)) _services.rooms.onClose(client.link);
    client.cutter.append(std::exchange(client.link.outbox(), {}));
    while (auto frame = client.cutter.next())
      if (client.cipher.DecryptData(*frame)) client.heard.push_back(std::move(*frame));
    // Whatever a client sent, the server's own output must remain divisible into frames.
    require(!client.cutter.broken());
  }
}

BareServer::Client& BareServer::seatNewPlayer(int station) {
  Client& inHall = connect(server::Link::kHall);
  send(inHall, registerFrame({}));
  Client& client = connect(station);
  // The id comes from the hall link, where registering has put it, so the registration has to be
  // complete before this frame is built.
  send(client, roomLogonFrame(inHall.link.player));
  send(client, wire::longFrame(Cmd::Sit, wire::bytesOf(CMD_GR_Sit())));
  send(client, wire::gameCommandFrame(wire::GameCmd::Version));
  send(client, wire::longFrame(Cmd::Ready));
  return client;
}

}  // namespace landlord::fuzz
