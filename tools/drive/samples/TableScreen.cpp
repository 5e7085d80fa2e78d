// The table screen, and the boxes that are its own.
#include "core/rooms/Match.h"
#include "table/screen/SceneNetGame.h"
#include "tools/drive/SampleTable.h"
#include "tools/drive/Samples.h"

namespace landlord {
namespace {

// Brings up the table screen's own boxes by calling its handlers directly, with messages made up
// on the spot. Each sample builds a SampleTable, often as a temporary that lives just to the end
// of its statement. Data that a handler may look up in Match is stored there before the call.
const Samples::Add tooFewBeans("SceneNetGame.tooFewBeans",
                               [](Driver&) { SampleTable().screen().onNetUserBuyGoldTip(); });

const Samples::Add rubies("SceneNetGame.rubies", [](Driver&) {
  Match::getMatch()->rubyShortageText = "红宝石不足";
  SampleTable().screen().onCMD_CM_SPC_SysMsg({.dwMsgID = SYSMSGTYPE_RUBY_NOTENOUGH}, {});
});

const Samples::Add prize("SceneNetGame.prize", [](Driver&) {
  // Fields that are not named here keep their default values.
  SampleTable().screen().onChangeMyProp(
      {.cbPropID = 3, .lChange = -1, .cbPrizeKind = 2, .lPrizeAmount = 5000});
});

const Samples::Add connectionLost("LayerMsgBoxOnConnectClose", [](Driver&) {
  SampleTable sample;
  // The hand is started first, so that the connection is lost in the middle of play.
  sample.startPlay(SampleTable::kMe);
  sample.screen().onRoomConnectTimeOut();
});

const Samples::Add ranking("RankingBox", [](Driver&) {
  const char* const names[] = {"积分",     "钱多多", "小桃",     "一个名字特别特别长的斗地主高手",
                               "茶馆掌柜", "阿福",   "玩家1024", "春天",
                               "老周",     "Lucky",  "顺子王"};
  std::vector<CMD_GR_Match_User_Rank_Info> rows;
  for (const char* name : names) {
    // The size before the row is added serves as its rank, so the list begins with rank 0 and ends
    // with 10. Scores fall by 9350 a step: rank 6 has 63900 and rank 10 still 26500.
    const int rank = static_cast<int>(rows.size());
    rows.push_back({.lRank = rank, .dwUserID = 10'000'000 + rank * 7919, .lScore = 120'000 - rank * 9350});
    rows.back().szName.set(name);
  }
  // The own rank is a copy of a listed row, set before the handler opens the box.
  Match::getMatch()->myRank = rows[6];
  SampleTable().screen().onMatchRecv10TopRank(rows);
});

}  // namespace
}  // namespace landlord
