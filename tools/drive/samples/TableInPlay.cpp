// The table in each phase of a hand, its effects, and the layers that no control opens.
#include "net/SysMsgQueue.h"
#include "table/layers/cards/LayerAnimation.h"
#include "table/layers/cards/LayerMyCards.h"
#include "table/layers/controls/GameMenu.h"
#include "table/layers/controls/LayerDelegate.h"
#include "table/layers/notices/LayerBid.h"
#include "table/layers/notices/LayerMission.h"
#include "table/screen/SceneNetGame.h"
#include "tools/drive/samples/AddTable.h"

namespace landlord {
namespace {

// Puts a table into a chosen moment of a hand. The usual path is to edit the snapshot and the
// hands first, then enter a phase with startPlay, enter or send, and then add plays and passes or
// call a layer of the screen directly. Small helpers build the common positions and kSamples
// combines them under names. Cards are written one character each, with T for ten and X and x for
// the two jokers.
constexpr int kMe = SampleTable::kMe, kLeft = SampleTable::kLeft, kRight = SampleTable::kRight;

/// The left seat leads, so the own player has these cards to beat.
void lead(SampleTable& table, std::string_view hand, std::string_view ranks) {
  table.setHand(kLeft, hand);
  table.startPlay(kLeft);
  table.play(kLeft, ranks);
}

/// The own turn in the second round of a trick.
void midHand(SampleTable& table) {
  table.snapshot.nMultiple = 6;
  table.startPlay(kMe);
  // Turns go from the own seat to the right and on to the left. After 55, a pass and 77 the turn
  // is back at the own seat, which has to beat a pair of sevens.
  table.play(kMe, "55");
  table.pass(kRight);
  table.play(kLeft, "77");
}

/// With every hand shown, the right seat passes on a long straight that the left seat then beats.
void longTrickShown(SampleTable& table) {
  // Taken by reference, so that the flag lands in the snapshot itself, and set before startPlay,
  // which begins the hand.
  for (wire::SnapshotSeat& seat : table.snapshot.seats) seat.bMingPai = 1;
  table.setHand(kMe, "X2AKQJT98765443");
  table.setHand(kLeft, "x2AKQJT98765543");
  table.startPlay(kMe);
  // Ten cards from 3 to Q. The left seat's answer runs from 4 to K: a straight is beaten by one of
  // the same length that starts higher.
  table.play(kMe, "3456789TJQ");
  table.pass(kRight);
  table.play(kLeft, "456789TJQK");
}

/// Plays the whole of a hand that has two readings.
void playWildHand(SampleTable& table, std::string_view hand) {
  table.setHand(kMe, hand);
  // The own seat is both the landlord and the one to move, so it is free to lead whatever it
  // likes.
  table.snapshot.cbLandlordChair = table.snapshot.cbRoundChair = kMe;
  table.enter(enGame_OutCard, kMe);
  // Plays through the own card layer and not through table.play. OutCard takes no cards as an
  // argument, so the whole hand has to be selected first.
  table.screen().getLayerMyCards()->SelectMyCardByTip(SampleTable::cards(hand));
  table.screen().getLayerMyCards()->OutCard();
}

void announce(Driver& driver, std::string_view text) {
  CMD_CM_MB_Sys_Msg message;
  message.szText.set(text);
  SysMsgQueue* queue = SysMsgQueue::getSysMsgQueue();
  // Handing over the message does not mean that it is on show yet, so the driver runs on until the
  // queue reports it as playing.
  queue->onRecvSysMsg(message);
  driver.waitUntil([queue] { return queue->isCurPlayingSysMsg(); });
}

// Each entry is a name and a function that receives the table and the driver. The first function
// is empty and leaves the table as it was handed over.
const AddTable kSamples[] = {
    {"SceneNetGame", [](SampleTable&, Driver&) {}},
    {"SceneNetGame.dealing",
     [](SampleTable& table, Driver&) {
       // Sends the bidding state by itself. The calling sample uses enter for the same state,
       // which also names the chair whose turn it is.
       table.snapshot.nGameState = enGame_Bid;
       table.send();
     }},
    {"SceneNetGame.calling",
     [](SampleTable& table, Driver&) {
       // The values are in chair order: one seat has yet to decide and the other two have passed.
       table.snapshot.cbCallState = {wire::kUndecided, wire::kBidPass, wire::kBidPass};
       table.enter(enGame_Bid, kMe);
     }},
    {"SceneNetGame.robbing",
     [](SampleTable& table, Driver&) {
       // The right seat has called and the left one has robbed, so the multiple stands at 2 and
       // the own seat decides next.
       table.snapshot.cbCallState[kRight] = wire::kBidCall;
       table.snapshot.cbRobMark[kLeft] = wire::kUndecided;
       table.snapshot.seats[kLeft].cbRobState = wire::kRob;
       table.snapshot.nMultiple = 2;
       table.enter(enGame_Rob, kMe);
     }},
    {"SceneNetGame.doubling",
     [](SampleTable& table, Driver&) {
       // The landlord is settled before the doubling phase starts. The right seat's choice is then
       // set on the live layer, so it has to follow enter.
       table.setLandlord(kLeft);
       table.enter(enGame_Double, kLeft);
       table.screen().getLayerBid()->setJiaBei(kRight, wire::kDouble);
     }},
    {"SceneNetGame.leading", [](SampleTable& table, Driver&) { table.startPlay(kMe); }},
    {"SceneNetGame.playing", [](SampleTable& table, Driver&) { midHand(table); }},
    {"SceneNetGame.longPlays",
     [](SampleTable& table, Driver&) {
       // Two straights of eleven cards, 3 to K and then 4 to A, from the two other seats, after
       // which the own seat is to move.
       table.startPlay(kRight);
       table.play(kRight, "3456789TJQK");
       table.play(kLeft, "456789TJQKA");
     }},
    {"SceneNetGame.shownHands",
     [](SampleTable& table, Driver&) {
       // The flags go first because midHand starts the play.
       for (wire::SnapshotSeat& seat : table.snapshot.seats) seat.bMingPai = 1;
       midHand(table);
     }},
    {"SceneNetGame.shownPass", [](SampleTable& table, Driver&) { longTrickShown(table); }},
    {"SceneNetGame.shownClock",
     [](SampleTable& table, Driver&) {
       longTrickShown(table);
       // Passing hands the turn on to the right seat while the long trick still lies on the table.
       table.pass(kMe);
     }},
    {"SceneNetGame.leaving",
     [](SampleTable& table, Driver&) {
       midHand(table);
       table.screen().getGameMenu()->tuichuClick();
     }},

    {"LayerAnimation.bomb", [](SampleTable& table, Driver&) { lead(table, "x2AAQJT9877776543", "7777"); }},
    {"LayerAnimation.rocket", [](SampleTable& table, Driver&) { lead(table, "Xx2AQQJT987765433", "Xx"); }},
    {"LayerAnimation.straight",
     [](SampleTable& table, Driver&) { lead(table, "x2AAQQJT987765433", "34567"); }},
    {"LayerAnimation.plane",
     [](SampleTable& table, Driver&) { lead(table, "x2AAQJT9777666433", "77766643"); }},
    {"LayerAnimation.spring",
     [](SampleTable& table, Driver&) {
       // The spring is marked in the end-of-hand data before lead starts the hand.
       table.snapshot.sGameEndInfor.cbSpring = SGameEndInfor::kSpring;
       lead(table, "QJT8765", "456789TJQK");
     }},
    {"LayerAnimation.wildCard",
     [](SampleTable& table, Driver&) {
       table.setHand(kMe, "X22AKKQJT9886*5543");
       table.setLandlord(kMe);
       table.enter(enGame_Double, kMe);
     }},
    {"LayerAnimation.flee",
     [](SampleTable& table, Driver&) {
       midHand(table);
       table.screen().getLayerAnimation()->playFlee(kRight, true);
     }},

    {"LayerMsgBoxChooseLaizi", [](SampleTable& table, Driver&) { playWildHand(table, "K*9876"); }},
    {"LayerMsgBoxChooseLaizi.twenty",
     [](SampleTable& table, Driver&) { playWildHand(table, "2*888777666555444KQJ9"); }},
    {"LayerDelegate",
     [](SampleTable& table, Driver&) {
       midHand(table);
       // The own seat has answered first, so the turn is with another player when the delegate
       // notice appears.
       table.pass(kMe);
       table.screen().getLayerDelegate()->ShowDelegate();
     }},
    {"LayerMyCards.touch",
     [](SampleTable& table, Driver&) {
       table.startPlay(kMe);
       table.screen().getLayerMyCards()->setTouchEnabled(true);
     }},
    {"GameOperation",
     [](SampleTable& table, Driver&) {
       midHand(table);
       table.screen().getGameMenu()->gongnengClick();
     }},
    {"LayerMission",
     [](SampleTable& table, Driver&) {
       table.startPlay(kLeft);
       table.screen().getLayerMission()->setText(
           "今日任务\n再赢 3 局，奖励 2000 金豆\n打出一次春天，奖励银宝箱");
     }},
    {"LayerSysMsg",
     [](SampleTable& table, Driver& driver) {
       // Announcing comes first, so the time spent waiting for the message passes before the hand
       // is set up.
       announce(driver, "恭喜玩家钱多多打出春天，赢得 9600 金豆！");
       midHand(table);
     }},
};

}  // namespace
}  // namespace landlord
