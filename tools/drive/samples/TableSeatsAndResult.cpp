// The seats, the info bar, the end of a hand and the chat window.
#include "core/GlobalData.h"
#include "core/UserManager.h"
#include "core/pay/PropertyManager.h"
#include "core/rooms/Match.h"
#include "core/rooms/RoomManager.h"
#include "table/controller/CGameView.h"
#include "table/layers/chat/LayerNetChat.h"
#include "table/layers/result/BoxPrize.h"
#include "table/layers/result/GameResult.h"
#include "table/layers/seats/HeadItem.h"
#include "table/layers/seats/LayerHead.h"
#include "table/layers/seats/LayerMark.h"
#include "table/screen/SceneNetGame.h"
#include "tools/drive/samples/AddTable.h"

namespace landlord {
namespace {

// Builds seats, results and chat from a hand that playHand prepares, which showResult then
// finishes to get the result layer. Part of the state goes into the table's snapshot and part into
// shared objects such as CGameView, GlobalData, Match and UserManager. In general both are filled
// before the call that starts or finishes the hand. The samples in kSamples receive a finished
// table object, while the last one builds its own because a setting must be made beforehand.
constexpr int kMe = SampleTable::kMe, kLeft = SampleTable::kLeft, kRight = SampleTable::kRight;

/// A hand with two bombs and a doubling, up to its last play.
void playHand(SampleTable& table, int landlord, int winner) {
  // The seat next to the landlord is the one that doubled, so the doubler is always a farmer.
  const int doubler = ClockWise(landlord);
  // The common multiple is the rob times the bombs, 2 × 4 = 8. The doubling concerns one player
  // and is kept apart from it.
  table.snapshot.nMultiple = 8;
  // The doubling is written twice: here for the running view, and below in the end-of-hand data.
  CGameView::getGameView()->m_cPlayers[doubler].cbDoubleState = 2;
  table.snapshot.sGameEndInfor.cbDoubleMultiple[doubler] = 2;
  table.snapshot.sGameEndInfor.cbRobMultiple[landlord] = 2;
  table.snapshot.sGameEndInfor.cbBombMultiple = 4;
  for (wire::SnapshotSeat& seat : table.snapshot.seats) seat.nBeanCost = -50;
  table.setHand(kMe, "AKQ98853");
  table.setHand(kLeft, "2QQ9874");
  table.setHand(kRight, "JJT77653");
  table.startPlay(landlord);
  // The last play is the winner's, even when another seat is the landlord who started.
  table.play(winner, "34567");
}

GameResult& showResult(SampleTable& table, int landlord, int winner) {
  playHand(table, landlord, winner);
  // finish comes after the whole hand is set up, and the result layer is fetched after that, so
  // callers can press its buttons at once.
  table.finish(winner);
  return *table.screen().getGameResult();
}

void setMission() {
  GlobalData::getGlobalData()->missionText = "再打3局即可获得一个金宝箱，可开出金豆或话费。";
  GlobalData::getGlobalData()->missionBoxKind = Property::kGoldBox;
  // 17 of 20 games leaves three, which is the number the text above names. Callers set this before
  // the result is shown.
  Match::getMatch()->rubyInfo.cbBoxGames = 17;
  Match::getMatch()->rubyInfo.cbBoxGamesNeeded = 20;
}

/// The match's state lasts only while the sample is built, so that the next one starts clean.
GameResult& showMatchResult(SampleTable& table, bool withDetails) {
  Match::getMatch()->setMatchType(enStationMatchType::Knockout);
  table.snapshot.seats[kMe].nMatchScore = 4850;
  table.snapshot.seats[kLeft].nMatchScore = -3150;
  table.snapshot.seats[kRight].nMatchScore = -1550;
  GameResult& result = showResult(table, kMe, kMe);
  // The details must open before the type goes back to Normal below, or they would open outside
  // the match.
  if (withDetails) result.jieSuanXiangQingClick();
  Match::getMatch()->setMatchType(enStationMatchType::Normal);
  return result;
}

LayerNetChat& openChat(SampleTable& table, ChatState page) {
  table.startPlay(kLeft);
  LayerNetChat& chat = *table.screen().getLayerNetChat();
  chat.onShow();
  // Set after onShow, so that the page asked for has the last word.
  chat.SetChatState(page);
  return chat;
}

void say(SampleTable& table, const char* own, const char* left, const char* right) {
  // The chat lines go straight to the seat layer, over a hand that is already in play.
  playHand(table, kLeft, kLeft);
  LayerHead& heads = *table.screen().getLayerHead();
  heads.onChat(kMe, own);
  heads.onChat(kLeft, left);
  heads.onChat(kRight, right);
}

// The two chairs in the result samples are the landlord and the winner. With the left seat as
// landlord and the right as winner the own player wins as a farmer, and with the right seat as
// both he loses as one.
const AddTable kSamples[] = {
    {"GameResult", [](SampleTable& table, Driver&) { showResult(table, kMe, kMe); }},
    {"GameResult.loss", [](SampleTable& table, Driver&) { showResult(table, kMe, kLeft); }},
    {"GameResult.farmerWin", [](SampleTable& table, Driver&) { showResult(table, kLeft, kRight); }},
    {"GameResult.farmerLoss", [](SampleTable& table, Driver&) { showResult(table, kRight, kRight); }},
    {"GameResult.match", [](SampleTable& table, Driver&) { showMatchResult(table, false); }},
    {"GameResult.flee",
     [](SampleTable& table, Driver&) {
       table.startPlay(kLeft);
       // Marked after the play has started and before finish, so the hand ends with the left seat
       // gone and the right one as winner.
       table.snapshot.seats[kLeft].bFlee = 1;
       table.finish(kRight);
     }},
    {"GameResult.box",
     [](SampleTable& table, Driver& driver) {
       setMission();
       showResult(table, kMe, kMe).continuePlay20Set(Property::kGoldBox);
       // Lets time run on with the box offered. The next sample answers it at once instead.
       driver.wait(1.5);
     }},
    {"GameResult.prize",
     [](SampleTable& table, Driver&) {
       setMission();
       GameResult& result = showResult(table, kMe, kMe);
       // The box is offered first and its content arrives second. The prizeUnheld sample leaves
       // this step out, so there the prize comes without a box on offer.
       result.continuePlay20Set(Property::kGoldBox);
       result.onBoxOpenRet({.lChange = -1, .cbPrizeKind = kPrizeBeans, .lPrizeAmount = 2500});
     }},
    {"GameResult.prizeUnheld",
     [](SampleTable& table, Driver&) {
       setMission();
       showResult(table, kMe, kMe)
           .onBoxOpenRet({.lChange = -1, .cbPrizeKind = kPrizeBeans, .lPrizeAmount = 2500});
     }},
    {"GameResult.shownLoss",
     [](SampleTable& table, Driver&) {
       // playHand gives its doubling to the seat after the landlord, which is not the own one
       // here, so this 4 stays.
       CGameView::getGameView()->m_cPlayers[kMe].cbDoubleState = 4;
       table.snapshot.seats[kMe].bMingPai = 1;
       playHand(table, kMe, kLeft);
       // playHand sets the multiple to 8, so the larger one has to be written after it and before
       // finish.
       table.snapshot.nMultiple = 64;
       table.finish(kLeft);
     }},
    {"LayerResultMore",
     [](SampleTable& table, Driver&) {
       setMission();
       showResult(table, kLeft, kMe).jieSuanXiangQingClick();
     }},
    {"LayerResultMore.match", [](SampleTable& table, Driver&) { showMatchResult(table, true); }},

    {"LayerNetChat",
     [](SampleTable& table, Driver&) { openChat(table, ChatState::Phrases).SetText("这把我来当地主"); }},
    {"LayerNetChat.emoticons", [](SampleTable& table, Driver&) { openChat(table, ChatState::Emoticons); }},
    {"LayerNetChat.history",
     [](SampleTable& table, Driver&) {
       LayerNetChat& chat = openChat(table, ChatState::History);
       // Twelve records in all. The three lines cover plain text, an emoticon code alone and one
       // in the middle of a sentence.
       for (int round = 0; round < 4; ++round)
         for (const char* line :
              {"钱多多说:大家好,很高兴见到各位。", "小桃说:[10]", "玩家1024说:好牌[44]再来一局"})
           chat.AddChatRecord(line);
     }},

    {"ChatItem",
     [](SampleTable& table, Driver&) {
       say(table, "和你合作真是太愉快了！", "你的牌风好熟悉，我们是不是在哪见过？", "不要走，再斗几局！");
     }},
    {"ChatItem.emoticon", [](SampleTable& table, Driver&) { say(table, "[3]", "[10]", "[24]"); }},
    {"HeadItem.info",
     [](SampleTable& table, Driver&) {
       playHand(table, kLeft, kLeft);
       // Two heads are clicked, the own one and the right one, so both sorts of seat show their
       // details.
       table.screen().getLayerHead()->head(kMe)->headClick();
       table.screen().getLayerHead()->head(kRight)->headClick();
     }},
    {"HeadItem.longName",
     [](SampleTable& table, Driver&) {
       for (const int chair : {kLeft, kRight})
         UserManager::getUserManager()->getUserByLogicChair(chair)->setNickName("ALEXANDERWANG");
       table.startPlay(kLeft);
     }},
    {"LayerHead",
     [](SampleTable& table, Driver&) {
       CGameView::getGameView()->m_cPlayers[kMe].cbDoubleState = 4;
       table.snapshot.seats[kMe].bMingPai = 1;
       playHand(table, kLeft, kLeft);
       NetUser& right = *UserManager::getUserManager()->getUserByLogicChair(kRight);
       // The handler below is given just the dbid, so the new status has to be on the user before
       // the call.
       right.status = wire::kUserOffline;
       table.screen().getLayerHead()->onNetUserStatus(right.dbid);
       table.screen().getLayerHead()->playAlarm(kLeft);
     }},
    {"LayerHead.doubledLord",
     [](SampleTable& table, Driver&) {
       for (const int chair : {kMe, kLeft, kRight})
         CGameView::getGameView()->m_cPlayers[chair].cbDoubleState = chair == kRight ? 2 : 4;
       table.setHand(kLeft, "2QQ9874");
       table.snapshot.seats[kLeft].bMingPai = 1;
       table.startPlay(kLeft);
     }},
    {"LayerMark.match",
     [](SampleTable& table, Driver&) {
       // The figures, the wins and the rank are stored before the rank button is added and the
       // hand starts.
       GlobalData::getGlobalData()->matchInfo.cbShowFigures = 1;
       GlobalData::getGlobalData()->accumulatedWins = 12;
       Match::getMatch()->myRank.lRank = 108;
       table.screen().getLayerMark()->addRankButton();
       table.snapshot.nMultiple = 128;
       table.startPlay(kMe);
     }},
};

const Samples::Add kShakeRoom("LayerHead.shake", [](Driver&) {
  // The way of entering must be set before the table is built, which is why this sample cannot
  // take a ready one. It is put back right after, so that later samples do not inherit it.
  RoomManager::getRoomManager()->enterType = enEnterRoomType::Shake;
  SampleTable table;
  RoomManager::getRoomManager()->enterType = enEnterRoomType::Chosen;
  for (NetUser* user : UserManager::getUserManager()->users()) {
    // The distance grows with the chair number: 0 for chair 0, 1234.9 for chair 1 and 2469.8 for
    // chair 2. The head layer is then told about each user in turn.
    user->distance = 1234.9 * user->chair;
    table.screen().getLayerHead()->onNetUserStatus(user->dbid);
  }
  table.screen().getLayerHead()->head(kRight)->changeToLord();
});

}  // namespace
}  // namespace landlord
