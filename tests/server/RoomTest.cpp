/*
 * Plays whole hands through a room over real sockets and checks what each client hears, in which
 * order and when. A usual test makes a player, sits down, gets ready and passes time on the
 * stepped clock; robots fill empty chairs, and the server plays for those who are silent or gone.
 * TestControls fixes deals, breaks links and shows the server's own state, which is compared with
 * what the clients were told. heard() empties its record, so each expected string covers what came
 * since the call before.
 */
#include <gmock/gmock.h>

#include <random>

#include "server/Stations.h"
#include "server/game/Hand.h"
#include "tests/server/BareClient.h"
#include "tests/support/Cards.h"
#include "tests/support/LongForm.h"
#include "wire/CommonRecords.h"

namespace landlord::server {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using wire::Cmd;
using wire::GameCmd;

class RoomServer : public ServerTest {
 protected:
  static void getReady(BareClient& client) { client.send(wire::longFrame(Cmd::Ready)); }
  // The choice travels as a single byte after the command.
  static void decide(BareClient& client, GameCmd command, std::uint8_t choice) {
    client.command(command, wire::bytesOf(choice));
  }
  static void play(BareClient& client, const CardList& cards) {
    client.command(GameCmd::OutCard, wire::encode(wire::Play{.cards = toWire(cards)}));
  }

  /// A player alone with robots, at the moment when the first snapshot has come.
  BareClient& startHand(std::int32_t id, int station = kFirstStation) {
    // One player needs robots in the other two chairs, and three seconds are enough for them to
    // sit and for the deal. Reading heard() here also clears it, so a test starts its own
    // expectations after the first snapshot.
    BareClient& client = sitDown(id, station);
    getReady(client);
    pass(3s);
    EXPECT_THAT(client.heard(), EndsWith("g113 g114 g131:2"));
    return client;
  }

  void waitForResult() {
    const int before = controls().handsFinished();
    // Waits up to 600 seconds of the server's time, one at a time, so it stops less than a second
    // or so after the result. The failure below leaves only this helper; a caller that must stop
    // as well has to check for it.
    for (int second = 0; second < 600 && controls().handsFinished() == before; ++second) pass(1s);
    ASSERT_GT(controls().handsFinished(), before);
  }
};

TEST_F(RoomServer, SendsAHandInTheOrderThatTheClientNeeds) {
  // Seventeen cards and the bottom three give the player 20: the chain from 7 to A and the triples
  // from 3 to 6. The hand is then over in two plays, while the robots pass throughout.
  ASSERT_TRUE(controls().fixNextDeal({.hands = {"333444555666 789TJ"},
                                      .bottom = "QKA",
                                      .firstCaller = 0,
                                      .robotBids = {false, false, false},
                                      .robotDoubles = {wire::kNoDouble, wire::kDouble, wire::kNoDouble},
                                      .robotsAlwaysPass = true}));
  const std::int32_t id = newPlayer();
  const std::int32_t beans = controls().player()->beans;
  BareClient& client = sitDown(id);
  EXPECT_EQ(client.heard(), "151/2 152/1 150/51 152/3 4/2 g113");
  // Half a minute without getting ready: the robots arrive, and nothing else may come.
  pass(30s);
  EXPECT_EQ(client.heard(), "152/1 152/3 152/1 152/3") << "robots sit down, and do not hurry the player";
  getReady(client);
  pass(4s);
  EXPECT_EQ(client.heard(), "152/4 152/3 152/3 152/3 152/3 152/3 152/3 g113 g114 g131:2");
  client.command(GameCmd::DealFinished);
  decide(client, GameCmd::Bid, wire::kBidCall);
  pass(8s);
  EXPECT_EQ(client.heard(), "g129:2 g129:3 g95 g129:3 g95 g129:4 g111 g111 g129:5");

  const CardList hand = controls().player()->cards;
  // The highest and the lowest card, an ace and a 3, are no play together. This is the one refused
  // command that the last line counts.
  play(client, {hand.GetHead(), hand.GetTail()});
  EXPECT_EQ(client.heard(), "g129:5") << "a refused play gets the snapshot again";
  // The cards are sorted from high to low, so the eight of the chain, A down to 7, come before the
  // twelve of the triples.
  const auto firstTriple = std::next(hand.begin(), 8);
  play(client, CardList(hand.begin(), firstTriple));
  pass(4s);
  play(client, CardList(firstTriple, hand.end()));
  pass(3s);
  EXPECT_EQ(client.heard(), "g129:5 g98 g129:5 g98 g129:5 g129:6 g129:7 152/3 152/3 152/3 152/4 152/4 152/4");
  // The base score is 50. One robot doubled and pays twice, the other once, which gives 2 + 1
  // shares; neither played a card, so the spring multiplies them.
  EXPECT_EQ(controls().player()->beans, beans + 50 * SGameEndInfor::kSpring * (2 + 1));
  EXPECT_EQ(controls().commandsRefused(), 1);
}

TEST_F(RoomServer, DealsAgainWhenNobodyCalls) {
  // The turn runs 2, 1, 0, so both robots have declined before the player in chair 0 is asked. The
  // player's pass is the third, and a new deal follows.
  controls().fixNextDeal({.firstCaller = 2, .robotBids = {false, false, false}});
  BareClient& client = startHand(newPlayer());
  client.command(GameCmd::DealFinished);
  pass(4s);
  decide(client, GameCmd::Bid, wire::kBidPass);
  pass(5s);
  EXPECT_EQ(client.heard(), "g129:2 g93 g129:2 g93 g129:2 g101 g129:2");
}

TEST_F(RoomServer, PlaysForASilentPlayerAndNeverShowsAHiddenCard) {
  // The robots are set to bid, and the player sends nothing after getting ready, so each of the
  // player's decisions has to come from the server.
  controls().fixNextDeal({.hands = {"77"}, .wildValue = kSeven, .robotBids = {true, true, true}});
  BareClient& client = startHand(newPlayer(), kWildStation);
  waitForResult();
  client.catchUp();
  for (const wire::Snapshot& snapshot : client.snapshots) {
    // The bottom cards and the wild rank become known together, when the landlord is settled.
    // Until then the player's own sevens must look like plain ones, or they would give the rank
    // away.
    const bool isRevealed = snapshot.nGameState >= enGame_Double;
    EXPECT_EQ(snapshot.lstDiPai.size(), isRevealed ? 3u : 0u);
    for (const SSlandlordCard& card : fromWire(snapshot.seats[0].lstHoldCards))
      EXPECT_EQ(card.IsWild(), isRevealed && card.cbValue == kSeven);
    // The cards of the other two may be counted but not read before the result.
    for (const int other : {1, 2})
      for (const SSlandlordCard& card : fromWire(snapshot.seats[other].lstHoldCards))
        EXPECT_EQ(card.IsValid(), snapshot.nGameState == enGame_End);
  }
}

TEST_F(RoomServer, APlayerWhoLeftHearsNothingAndMayComeBackOnlyToThatRoom) {
  const std::int32_t id = newPlayer();
  BareClient& first = startHand(id);
  first.send(wire::shortFrame(Cmd::LeaveTable));
  // The server plays on in the empty chair meanwhile, so the hand has reached the play (state 5)
  // when the player returns.
  pass(20s);
  EXPECT_EQ(first.heard(), "");
  // The hand still runs in the first room, so the wild room turns the player away and names the
  // other server.
  EXPECT_THAT(logOnToRoom(id, kWildStation).lastServerText(), HasSubstr("您已在服务器"));

  BareClient& second = sitDown(id);
  EXPECT_EQ(second.heard(), "151/2 152/1 150/51 152/3 152/1 152/1 4/2 g113 g114 g131:5");
  EXPECT_EQ(second.last<CMD_GR_BroadCast_UserStatus>(Cmd::UserStatus).cbStatus, wire::kUserPlaying);
  EXPECT_EQ(fromWire(second.snapshots.back().seats[0].lstHoldCards), controls().player()->cards);
  first.catchUp();
  EXPECT_TRUE(first.wasClosed);

  // This time the player drops out and stays away. The hand must still be finished, count as one
  // win or loss, and leave the player without a chair.
  second.hangUp();
  waitForResult();
  EXPECT_EQ(controls().player()->chair, wire::kNoChair);
  EXPECT_EQ(controls().player()->wins + controls().player()->losses, 1);
}

// Two copies of the game with one account: the newer takes the chair once, the older is told so for good,
// and the turn runs on from where it was, however often the chair changes hands.
TEST_F(RoomServer, ASecondLogonTakesTheChairOnceAndTheTurnKeepsItsTime) {
  controls().fixNextDeal({.firstCaller = 0});
  const std::int32_t id = newPlayer();
  BareClient& older = startHand(id);
  older.command(GameCmd::DealFinished);  // the player's call begins: 15 s and the grace of 4
  pass(6s);

  BareClient& newer = sitDown(id);
  EXPECT_EQ(newer.heard(), "151/2 152/1 150/51 152/3 152/1 152/1 4/2 g113 g114 g131:2");
  // Reads up to the end of the link, so that the notice sent just before the close is still heard.
  older.catchUp();
  EXPECT_TRUE(older.wasClosed);
  EXPECT_THAT(older.heard(), EndsWith("g129:2 200/21")) << "told once, as the last word";
  const auto notice = older.last<CMD_CM_SPC_SysMsg>(Cmd::SpecialSystemMessage);
  EXPECT_EQ(notice.dwMsgID, SYSMSGTYPE_NOT_MATCHTIME);
  EXPECT_THAT(wire::gbkToUtf8(notice.szText.raw()), HasSubstr("别处"));

  // The three clients share one call. If its time began anew with each logon, the third would have
  // used only 7 of the 19 seconds by the end and would hear nothing.
  pass(6s);
  BareClient& again = sitDown(id);  // a crashed copy restarted: its seat back at once
  EXPECT_THAT(again.heard(), EndsWith("4/2 g113 g114 g131:2"));
  pass(5s);
  EXPECT_EQ(again.heard(), "") << "1 s of the call is left";
  pass(2s);
  EXPECT_THAT(again.heard(), HasSubstr("g129")) << "the call ran out at 19 s, and the hand went on";
}

// The result names who played the hand, so nobody takes a chair that was left while a result may be up.
TEST_F(RoomServer, AChairLeftAtTheEndOfAHandStaysEmptyUntilTheNextHandIsMadeReady) {
  BareClient& leaver = sitDown(newPlayer());
  BareClient& stayer = sitDown(newPlayer());
  pass(3s);
  getReady(leaver);
  getReady(stayer);
  pass(3s);
  leaver.send(wire::shortFrame(Cmd::LeaveTable));
  // Called only to drop what came so far, so that the next check sees just what follows the
  // departure.
  stayer.heard();
  waitForResult();
  pass(20s);
  EXPECT_THAT(stayer.heard(), Not(HasSubstr("152/1"))) << "no robot while the result may be up";
  getReady(stayer);
  pass(3s);
  const std::string next = stayer.heard();
  EXPECT_THAT(next, HasSubstr("152/1 152/3"));
  EXPECT_THAT(next, EndsWith("g131:2")) << "and the hand begins";
}

TEST_F(RoomServer, ThreePlayersShareATableChatAndOutliveABadLink) {
  const std::int32_t ids[] = {newPlayer(), newPlayer(), newPlayer()};
  const std::int32_t beans = controls().player()->beans;
  std::vector<BareClient*> clients;
  for (const std::int32_t id : ids) {
    clients.push_back(&sitDown(id));
    pass(5s);
  }
  clients[1]->send(wire::shortFrame(wire::Main::Chat, wire::encode(wire::Chat{.text = "[img]12.gif[/img]"})));
  for (BareClient* client : clients) getReady(*client);
  EXPECT_THAT(clients[0]->heard(), EndsWith("g113 g131:2"));
  EXPECT_EQ(clients[0]->chat.at(0).text, "<img src='file://%local_directory%/images/12.gif'>");

  // Plain text that never went through the cipher is no frame to the server, which closes this
  // link. The chair is kept: the others see its player as offline, and the hand still reaches a
  // result.
  clients[1]->sendRaw(wire::bytesOfText("GET / HTTP/1.1\r\n"));
  EXPECT_TRUE(clients[1]->wasClosed);
  EXPECT_EQ(clients[0]->last<CMD_GR_BroadCast_UserStatus>(Cmd::UserStatus).cbStatus, wire::kUserOffline);
  waitForResult();
  EXPECT_THAT(clients[2]->heard(), HasSubstr("g129:7"));
  EXPECT_NE(controls().player(ids[0])->beans, beans);
  // All three accounts started with the same beans, and nobody but these three played, so what one
  // lost the others must have won.
  EXPECT_EQ(
      controls().player(ids[0])->beans + controls().player(ids[1])->beans + controls().player(ids[2])->beans,
      3 * beans);
}

TEST_F(RoomServer, ADeadLinkLosesItsChairButAPlayerWhoOnlyDawdlesKeepsIt) {
  BareClient& dead = sitDown(newPlayer());
  BareClient& dawdler = sitDown(newPlayer());
  BareClient& eager = sitDown(newPlayer());
  getReady(eager);
  // For 100 seconds the dawdler sends a ping every 10 and does not get ready, while the dead
  // client sends nothing at all. The hand can begin as soon as the dawdler is ready, which shows
  // that its chair was kept.
  for (int ping = 0; ping < 10; ++ping) {
    pass(10s);
    dawdler.send(wire::shortFrame(Cmd::Ping, wire::bytesOf(ping)));
  }
  dead.catchUp();
  EXPECT_TRUE(dead.wasClosed);
  getReady(dawdler);
  EXPECT_THAT(eager.heard(), EndsWith("g113 g131:2"));
}

TEST_F(RoomServer, TurnsAwayWhoCannotAffordTheStationButLeavesNobodyPenniless) {
  const std::int32_t id = newPlayer();
  // Logging on is allowed and brings the refusal 152/104 with it; the attempt to sit is then
  // answered with no.
  EXPECT_EQ(logOnToRoom(id, kTopStation).heard(), "151/2 152/1 152/104 150/51");
  EXPECT_FALSE(sitDown(id, kTopStation).last<tagANS_SITDOWN>(Cmd::SitAnswer).cbResult);

  BareClient& client = sitDown(id, kWildStation);
  // The beans drop after the player has sat down, so getting ready has to check them again.
  controls().setBeans(1000);
  getReady(client);
  EXPECT_THAT(client.heard(), EndsWith("152/104"));
  // With nothing left, the player is still let in at the first station and is given beans on the
  // way.
  controls().setBeans(0);
  EXPECT_THAT(sitDown(id).heard(), Not(HasSubstr("152/104")));
  EXPECT_GT(controls().player()->beans, 0);
}

TEST_F(RoomServer, FinishesAHandUnderAHailOfRandomCommands) {
  BareClient& client = startHand(newPlayer(), kWildStation);
  // The fixed seed repeats the same commands in each run: numbers from 71 to 82 with up to seven
  // bytes of values 0 to 5. At 300 ms a round the limit is 1500 seconds of the server's time.
  // Whatever they hit, the hand must finish and the link must hold.
  std::mt19937 random(3);
  for (int round = 0; round < 5000 && controls().handsFinished() == 0; ++round) {
    wire::Bytes data(random() % 8);
    for (std::byte& byte : data) byte = std::byte(random() % 6);
    client.command(static_cast<GameCmd>(71 + random() % 12), data);
    pass(300ms);
  }
  EXPECT_EQ(controls().handsFinished(), 1);
  EXPECT_FALSE(client.wasClosed);
}

TEST_F(RoomServer, TestsCanInjectFramesAndBreakLinks) {
  // Five threes cannot come from one deck, so the deal is refused.
  EXPECT_FALSE(controls().fixNextDeal({.hands = {"333", "33"}}));
  const std::int32_t id = newPlayer();
  // The link breaks after two frames, so the rest of the usual greeting, with 150/51, does not
  // arrive.
  controls().breakNextLink(LinkKind::Room, LinkFault::Drop, 2);
  BareClient& dropped = logOnToRoom(id);
  EXPECT_EQ(dropped.heard(), "151/2 152/1");
  EXPECT_TRUE(dropped.wasClosed);

  BareClient& client = logOnToRoom(id);
  client.heard();
  controls().send(LinkKind::Room, wire::longFrame(Cmd::MatchInfo));
  // After one more frame the server falls silent but keeps the link. The injected frame came
  // before that, so of the two pings only the first is answered, with 22/6.
  controls().breakLink(LinkKind::Room, LinkFault::Silence, 1);
  for (int ping = 0; ping < 2; ++ping) client.send(wire::shortFrame(Cmd::Ping));
  EXPECT_EQ(client.heard(), "152/122 22/6");
  EXPECT_FALSE(client.wasClosed);
}

/// A player who only ever gets ready, so that robots and the stand-in play every hand of a table.
class StandIn : public RoomServer, public testing::WithParamInterface<int> {
 protected:
  /// The cards of one deal that the player's snapshots account for: those played and those left.
  static int cardsAccountedFor(const std::vector<wire::Snapshot>& snapshots) {
    // Adds the play named by each snapshot to the cards left in the last one, which must be the
    // result, since only there are all hands open. A total of 54 therefore needs each play to show
    // up exactly once and the player to have been connected for the whole hand.
    int played = 0;
    for (const wire::Snapshot& snapshot : snapshots) {
      if (snapshot.nGameState == enGame_Bid) played = 0;  // dealt again
      if ((snapshot.nGameState == enGame_OutCard || snapshot.nGameState == enGame_LastOutCard) &&
          snapshot.cbLastOutChair != wire::kNoChair)
        played += static_cast<int>(snapshot.seats[snapshot.cbLastOutChair].sLastOut.cards.size());
      if (snapshot.nGameState == enGame_LastOutCard) break;  // the result repeats the last play
    }
    for (const wire::SnapshotSeat& seat : snapshots.back().seats)
      played += static_cast<int>(fromWire(seat.lstHoldCards).GetCount());
    return played;
  }
};

TEST_P(StandIn, FinishesHandAfterHandWithCardsAndBeansConserved) {
  constexpr int kDeckSize = 54;
  const int hands = isLongForm() ? 1500 : 12;
  const int station = GetParam();
  const std::int32_t id = newPlayer();
  BareClient& client = sitDown(id, station);
  for (int hand = 0; hand < hands; ++hand) {
    SCOPED_TRACE(testing::Message() << "hand " << hand);
    // Losses may bring the player below the station's minimum, and getting ready would then be
    // refused. The top-up comes before the balance is noted, so it does not disturb the sum below.
    if (controls().player()->beans < kStations[station].fewestBeans) controls().setBeans(50'000);
    const std::int32_t beans = controls().player()->beans;
    client.heard();
    // The count of cards must see the snapshots of this hand alone.
    client.snapshots.clear();
    getReady(client);
    // waitForResult() can only leave itself when it fails; this stops the test too, before it
    // reads a result that never came.
    ASSERT_NO_FATAL_FAILURE(waitForResult());
    client.catchUp();
    ASSERT_FALSE(client.wasClosed);

    const wire::Snapshot& result = client.snapshots.back();
    ASSERT_EQ(result.nGameState, enGame_End);
    EXPECT_EQ(cardsAccountedFor(client.snapshots), kDeckSize);
    int scores = 0;
    for (const wire::SnapshotSeat& seat : result.seats) scores += seat.nScore;
    EXPECT_EQ(scores, 0);
    const wire::SnapshotSeat& mine = result.seats[controls().player()->chair];
    // The balance must change by exactly what the result told the client: the score and any fee,
    // such as that for a super double.
    EXPECT_EQ(controls().player()->beans, beans + mine.nScore + mine.nBeanCost);
    EXPECT_EQ(controls().player()->wins + controls().player()->losses, hand + 1);
  }
  EXPECT_EQ(controls().handsFinished(), hands);
  // The client sends nothing but Ready during the hands, so no command should have been refused.
  EXPECT_EQ(controls().commandsRefused(), 0);
}

// The first station, and the one with wild cards.
INSTANTIATE_TEST_SUITE_P(BothGames, StandIn, testing::Values(0, 3));

}  // namespace
}  // namespace landlord::server
