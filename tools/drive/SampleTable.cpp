/*
 * Shows a chosen moment of a hand on the real table screen by editing one snapshot and handing it
 * whole to the controller. The constructor seats the players, starts a fresh screen and fills the
 * snapshot without sending it. From then on `startPlay`, `play`, `pass` and `finish` change it and
 * go through `enter` to `send`. As the snapshot carries everything from call to call, they must
 * come in the order of a real hand, with a landlord set before cards are played. The view and the
 * users are shared by the whole process, so a new table takes over from the one before.
 */
#include "tools/drive/SampleTable.h"

#include <algorithm>
#include <map>

#include "core/UserManager.h"
#include "engine/Director.h"
#include "table/controller/CGameView.h"
#include "table/controller/Snapshot.h"
#include "table/screen/SceneNetGame.h"

namespace landlord {
namespace {

// The place in this string plus one is the card value: '3' is 1, 'T' is 8, '2' is 13, 'x' is 14
// and 'X' is 15. The order must not change.
constexpr std::string_view kRanks = "3456789TJQKA2xX";
constexpr int kColors = 4;
constexpr int kBaseScore = 100;

struct Player {
  const char* name;
  uint16_t headId;
  int32_t beans;
  const char* hand;
};
// By rank, these hands and the three bottom cards of the constructor make one full deck: two kings
// here, one in the third hand and one at the bottom. A change to one hand needs a matching change
// elsewhere. Colours are dealt per hand, so two hands may hold the same card.
constexpr Player kPlayers[kChairCount] = {{"玩家1024", 1047, 36800, "X22AKKQJT98865543"},
                                          {"钱多多", 1049, 152600, "x2AAQQJT987765433"},
                                          {"小桃", 1048, 8900, "2AKQJJTT987766543"}};

wire::Cards onWire(const CardList& cards) {
  return toWire(CARD_SUIT{.lstCards = cards}).cards;
}

void seatPlayers() {
  for (uint8_t chair = 0; chair < kChairCount; ++chair) {
    NetUser& user = *UserManager::getUserManager()->users()[chair];
    user.setNickName(kPlayers[chair].name);
    user.setCity("杭州");
    user.dbid = 100024 + chair;
    user.headId = kPlayers[chair].headId;
    user.beans = kPlayers[chair].beans;
    user.table = 0;
    user.chair = chair;
    user.status = chair == SampleTable::kLeft ? wire::kUserReady : wire::kUserSeated;
  }
}

}  // namespace

CardList SampleTable::cards(std::string_view ranks) {
  CardList list;
  std::map<char, int> repeats;
  for (const char sign : ranks) {
    // Has a meaning only for signs of `kRanks`; for '*' it is not used. A '*' recolours the last
    // card added, so it cannot come first.
    const int value = static_cast<int>(kRanks.find(sign)) + 1;
    if (sign == '*')
      list.GetTail().cbColor = CARDTYPE_GUID;
    else
      list.AddTail(SSlandlordCard(value, (value + repeats[sign]++) % kColors + 1));
  }
  return list;
}

SampleTable::SampleTable() {
  // A table that is still running frees the seats as it goes, so it goes first.
  Director& director = Director::get();
  director.replaceScene(Scene::create());
  director.step(0);

  seatPlayers();
  CGameView* view = CGameView::getGameView();
  // The view outlives the tables, so the seats are emptied and the settings filled in before the
  // new screen is created.
  for (SuperLandlordPlayer& seat : view->m_cPlayers) seat.Clear();
  view->m_sServerConfig = {.wCallTime = 15,
                           .wRobTime = 15,
                           .wDoubleTime = 10,
                           .wOutCardTime = 25,
                           .wBaseScore2 = kBaseScore,
                           .wSuperDoubleCost = 200,
                           .wRobGold = 100};
  director.replaceScene(SceneNetGame::scene());
  // The scene is run at once, before the view is asked for its screen on the next line.
  director.step(0);
  _screen = view->_pUI;

  for (int chair = 0; chair < kChairCount; ++chair) setHand(chair, kPlayers[chair].hand);
  snapshot.lstDiPai = {{kKing, CARDTYPE_CLUB}, {kNine, CARDTYPE_DIAMOND}, {kFour, CARDTYPE_SPADE}};
}

void SampleTable::setHand(int chair, std::string_view ranks) {
  const CardList hand = cards(ranks);
  snapshot.seats[chair].lstHoldCards = onWire(hand);
  // The wild rank belongs to the whole table, not to one seat. A hand without a '*' leaves the
  // rank set earlier as it is, and the last hand with one wins.
  for (const SSlandlordCard& card : hand)
    if (card.IsWild()) snapshot.sLaiziCard = {card.cbValue, CARDTYPE_SPADE};
}

void SampleTable::setLandlord(int chair) {
  snapshot.cbLandlordChair = static_cast<uint8_t>(chair);
  // Appends each time it is called: a hand of 17 becomes 20, and a second call would make it 23.
  // `startPlay` already calls this, so don't do both.
  for (const wire::Card& card : snapshot.lstDiPai) snapshot.seats[chair].lstHoldCards.push_back(card);
}

void SampleTable::send() {
  // `exchange` sets the flag and returns its old value, so the block runs only for the first send.
  if (!std::exchange(_started, true)) {
    for (NetUser* user : UserManager::getUserManager()->users()) user->status = wire::kUserPlaying;
    // A loop of its own, so all three already count as playing when the screen hears about the
    // first of them.
    for (NetUser* user : UserManager::getUserManager()->users())
      _screen->onNetUserStatus({.dwUserDBID = user->dbid});
    _screen->onNetFirstScene();
  }
  CGameView::getGameView()->OnSceneChanged(snapshot);
}

void SampleTable::enter(enGameState state, int chairToAct) {
  CGameView::getGameView()->m_sEnvironment.bDealDone = true;
  snapshot.nGameState = state;
  snapshot.cbCurrOutCard = static_cast<uint8_t>(chairToAct);
  send();
}

void SampleTable::startPlay(int landlord) {
  setLandlord(landlord);
  snapshot.cbRoundChair = snapshot.cbLandlordChair;
  // Marks the opening turn for this one send. It is cleared after `enter`, or every later snapshot
  // would announce an opening turn as well.
  snapshot.cbFirstOut = 1;
  enter(enGame_OutCard, landlord);
  snapshot.cbFirstOut = 0;
}

void SampleTable::play(int chair, std::string_view ranks) {
  CardList played = cards(ranks);
  CARD_SUIT typed;
  DudovOvaroverErove::ConstructCardSuit(played, typed, {});
  wire::SnapshotSeat& seat = snapshot.seats[chair];
  seat.sLastOut = toWire(typed);
  seat.bPass = 0;
  for (const SSlandlordCard& card : played) {
    // Compares ranks only, because the colours made by `cards` need not be those in the hand. Each
    // card played removes one match; a rank the hand lacks is still shown as played but removes
    // nothing.
    const auto held = std::ranges::find(seat.lstHoldCards, card.cbValue, &wire::Card::cbValue);
    if (held != seat.lstHoldCards.end()) seat.lstHoldCards.erase(held);
  }
  snapshot.cbRoundHasOut = 1;
  snapshot.cbLastOutChair = static_cast<uint8_t>(chair);
  // Runs after the cards are taken out, since an emptied hand is what selects the last-cards
  // state.
  enter(seat.lstHoldCards.empty() ? enGame_LastOutCard : enGame_OutCard, AntiClockWise(chair));
}

void SampleTable::pass(int chair) {
  snapshot.seats[chair].sLastOut = {};
  snapshot.seats[chair].bPass = 1;
  const int next = AntiClockWise(chair);
  // When the turn comes back to the chair that played last, both others have passed. That chair
  // then opens a new round, and its old cards are cleared from the table.
  if (next == snapshot.cbLastOutChair) {
    snapshot.cbRoundChair = snapshot.cbLastOutChair;
    snapshot.cbRoundHasOut = 0;
    snapshot.seats[next].sLastOut = {};
  }
  enter(enGame_OutCard, next);
}

void SampleTable::finish(int winner) {
  const int landlord = snapshot.cbLandlordChair;
  for (int chair = 0; chair < kChairCount; ++chair) {
    wire::SnapshotSeat& seat = snapshot.seats[chair];
    // True when both sides of the comparison agree. With landlord 1 and winner 2, chairs 0 and 2
    // win and chair 1 loses.
    seat.bWin = (chair == landlord) == (winner == landlord);
    // The landlord's share is double, so the three scores add up to zero: at a multiple of 2 a
    // losing landlord gets -400 and the others 200 each.
    seat.nScore = kBaseScore * snapshot.nMultiple * (chair == landlord ? 2 : 1) * (seat.bWin ? 1 : -1);
  }
  snapshot.seats[winner].lstHoldCards.clear();
  // Two sends, so the controller passes through the last-cards state before the end, with the
  // winner's hand already empty.
  enter(enGame_LastOutCard, kNoChair);
  enter(enGame_End, kNoChair);
}

}  // namespace landlord
