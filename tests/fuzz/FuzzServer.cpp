// Hostile clients at the stand-in server. The input seats up to three players, and is then a list of moves.
#include "server/game/Robot.h"
#include "tests/fuzz/BareServer.h"
#include "tests/fuzz/Damage.h"
#include "wire/PlazaRecords.h"

namespace landlord::fuzz {
namespace {

using namespace wire;
using server::Accounts;

/// One for each request.
std::vector<Bytes> soundFrames() {
  // The requests name the first account, and one room logon names the next, so a client can also
  // speak for an id that is not its own.
  constexpr int32_t kId = Accounts::kFirstId;
  CMD_GP_Logon_ByID byId{.dwUserDBID = kId};
  byId.szPassword.set(BareServer::kPassword);
  CMD_GP_Logon_ByAccount byName;
  byName.szAccount.set("name");
  byName.szPassword.set(BareServer::kPassword);
  CMD_GP_ChangeInfo change{.dwUserDBID = kId};
  change.szNickName.set("小红");

  std::vector<Bytes> frames = {*registerFrame("name"),
                               *roomLogonFrame(kId),
                               *roomLogonFrame(kId + 1),
                               *longFrame(Cmd::IdLogin, bytesOf(byId)),
                               *longFrame(Cmd::AccountLogin, bytesOf(byName)),
                               *longFrame(Cmd::ChangeInfo, bytesOf(change)),
                               *shortFrame(Main::Chat, encode(Chat{.text = "[img]1.gif[/img]"})),
                               *shortFrame(Cmd::Ping, bytesOf(kId)),
                               *shortFrame(Cmd::LeaveTable)};
  // These requests share one record, which holds just the player's id.
  for (const Cmd request : {Cmd::UserGameInfo, Cmd::Ranking, Cmd::GiftAmounts, Cmd::FreeBeans,
                            Cmd::StationAddInfo, Cmd::Sit, Cmd::Ready, Cmd::RefreshBeans})
    frames.push_back(*longFrame(request, bytesOf(CMD_GP_AddOnRequest{.dwUserDBID = kId})));
  using enum GameCmd;
  // Each command carries the same number, whether or not it reads one; doubling gets a second
  // frame with another value below.
  for (const GameCmd command : {Bid, GameCmd::Rob, JiaBei, Pass, MingPai, DealFinished, Version})
    frames.push_back(*gameCommandFrame(command, bytesOf(kBidCall)));
  frames.push_back(*gameCommandFrame(JiaBei, bytesOf(kSuperDouble)));
  return frames;
}

/// Some of the cards that the player holds, wild ones at any value: only such plays get far with the referee.
Cards heldCards(const server::Hand& hand, int chair, Reader& input) {
  Cards cards;
  // One bit for each card, lowest first: 5, binary 101, picks the first and the third.
  auto chosen = input.get<uint32_t>();
  for (Card card : server::toWire(hand.cards(chair))) {
    // The value is read for each wild card, chosen or not, so the choice does not shift what later
    // input bytes mean.
    if (card.cbColor == CARDTYPE_GUID) card.cbValue = input.get<uint8_t>();
    if (std::exchange(chosen, chosen / 2) % 2) cards.push_back(card);
  }
  return cards;
}

Cards somePlay(BareServer& bare, const BareServer::Client& client, Reader& input) {
  enum Kind { kAnything, kHeld, kSensible, kKinds };
  // A client may have no chair, and a table may have no hand; both cases end in arbitrary cards.
  const server::Rooms::Chair chair = bare.services().rooms.chairOf(client.link.player);
  const server::Hand* hand = chair ? chair.table->hand() : nullptr;
  const size_t kind = below(input, kKinds);
  if (kind == kAnything || !hand) return someCards(input);
  // The robot's choice is made from this player's chair, even when it is another's turn. Before
  // the playing starts there is nothing for it to choose, so held cards are sent instead.
  if (kind == kSensible && hand->state() == enGame_OutCard)
    return server::toWire(server::Robot::choosePlay(server::Robot::viewOf(*hand, chair.index)));
  return heldCards(*hand, chair.index, input);
}

// Carries out one move for the client picked by the caller. The client is a reference to the
// caller's pointer because a new connection takes over that place in the list.
void move(BareServer& bare, BareServer::Client*& client, Reader& input) {
  constexpr size_t kLongestPause = 40, kMostRawBytes = 32;
  enum Move { kSound, kDamaged, kPlay, kPause, kConnect, kHangUp, kRaw, kSetBeans, kMoves };
  static const std::vector<Bytes> kFrames = soundFrames();
  switch (below(input, kMoves)) {
    case kSound: return bare.send(*client, pick(input, kFrames));
    case kDamaged: return bare.send(*client, damaged(pick(input, kFrames), input));
    case kPlay:
      return bare.send(
          *client, gameCommandFrame(GameCmd::OutCard, encode(Play{.cards = somePlay(bare, *client, input)})));
    case kPause: return bare.pass(std::chrono::seconds(below(input, kLongestPause)));
    case kConnect:
      // Offset 0 is the hall. The client replaced here is not hung up: it stays on the server, but
      // no further moves are made for it.
      client =
          &bare.connect(server::Link::kHall + static_cast<int>(below(input, server::kStations.size() + 1)));
      return;
    case kHangUp: return bare.hangUp(*client);
    case kRaw: return bare.sendRaw(*client, someBytes(input, kMostRawBytes));
    default:
      // The remainder keeps the balance from 0 to kMostBeans, so a balance outside those bounds at
      // the end of the run did not come from here.
      bare.services().accounts.setBeans(client->link.player,
                                        input.get<uint32_t>() % (Accounts::kMostBeans + 1));
  }
}

// Builds a server for this input alone, so no accounts or tables carry over. The first bytes
// choose its seed, the station and the number of players; the rest are moves.
void run(Reader input) {
  BareServer bare(input.get<uint8_t>());
  // Gives station 0 or the wild station, 3.
  const int station = below(input, 2) * BareServer::kWildStation;
  const size_t players = 1 + below(input, kChairs);
  std::vector<BareServer::Client*> clients;
  while (clients.size() < players) clients.push_back(&bare.seatNewPlayer(station));
  // One client starts in the hall without having logged on, so requests from a stranger are
  // covered from the first move.
  clients.push_back(&bare.connect(server::Link::kHall));

  while (input.remaining() > 0) move(bare, pick(input, clients), input);
  // Checked once the moves are over, for up to 255 accounts.
  for (const server::Account& account : bare.services().accounts.richest(UINT8_MAX))
    require(account.beans >= 0 && account.beans <= Accounts::kMostBeans);
}

}  // namespace
}  // namespace landlord::fuzz

// libFuzzer calls this for each input; a result of 0 lets it keep the input in its corpus.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  landlord::fuzz::run(landlord::wire::Reader(std::as_bytes(std::span(data, size))));
  return 0;
}
