/*
 * Turns box ids and the server's property changes into pictures and messages for the result panel.
 * The functions keep no state of their own, but `acceptBoxPrize` sets `rewardPending` in the
 * shared `Match` when the prize is phone credit.
 */
#include "table/layers/result/BoxPrize.h"

#include <fmt/core.h>

#include "core/pay/PropertyManager.h"
#include "core/rooms/Match.h"

namespace landlord {
namespace {

const char* boxName(int boxKind) {
  switch (boxKind) {
    case Property::kSilverBox: return "银";
    case Property::kGoldBox: return "金";
    case Property::kDiamondBox: return "钻石";
    case Property::kMysteryBox: return "神秘";
    default: return "";
  }
}

}  // namespace

std::string boxPicture(int boxKind) {
  // The range test relies on the box ids lying together, from silver up to mystery.
  const bool isBox = boxKind >= Property::kSilverBox && boxKind <= Property::kMysteryBox;
  return PropertyManager::getFromAllListByID(isBox ? boxKind : Property::kSilverBox).picture;
}

std::string boxEarnedText(int boxKind) {
  return fmt::format("恭喜您，打满{}局获得一个{}宝箱，\n摇动手机可打开宝箱，获得话费、金豆等奖励！",
                     +Match::getMatch()->rubyInfo.cbBoxGamesNeeded, boxName(boxKind));
}

bool isBoxPrize(const CMD_GR_GameProp_Change& change) {
  // The count must have dropped by exactly one; the prize kind then tells an opened box from
  // another property that was used up.
  return change.lChange == -1 &&
         (change.cbPrizeKind == kPrizeBeans || change.cbPrizeKind == kPrizePhoneCredit);
}

std::string acceptBoxPrize(const CMD_GR_GameProp_Change& change, int boxKind) {
  Match* match = Match::getMatch();
  // Any kind other than beans is treated as phone credit, so callers must check `isBoxPrize`
  // first.
  if (change.cbPrizeKind == kPrizeBeans)
    return fmt::format("恭喜，您从{}宝箱中开出{}金豆奖励！\n再打{}局即可再获得一个宝箱。", boxName(boxKind),
                       +change.lPrizeAmount, +match->rubyInfo.cbBoxGamesNeeded);
  match->rewardPending = true;
  return fmt::format("恭喜，您从{}宝箱中开出{}元话费奖励！\n请退出游戏房间领取奖励。", boxName(boxKind),
                     +change.lPrizeAmount);
}

}  // namespace landlord
