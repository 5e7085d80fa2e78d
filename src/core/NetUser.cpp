/*
 * Holds the behaviour of one player's record as it is filled, moved between chairs and freed for
 * reuse. Clearing and copying both assemble a complete record aside and then move it over this
 * one, so a field that they don't name takes its default or the incoming value. Status changes
 * leave behind the previous place and a sit state, which UserManager reads to tell who has stood
 * up.
 */
#include "core/NetUser.h"

#include "core/CommonFunction.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace landlord {
namespace {

constexpr size_t kUserNameBytes = 31, kPasswordBytes = 15, kNickNameBytes = 127, kPlaceBytes = 15;
constexpr std::string_view kPartnerPrefix = "Quelp@";

}  // namespace

NetUser* NetUser::getMyNetUser() {
  static NetUser me;
  return &me;
}

// The sit state falls back to None here; copyData keeps it, so the next player in this record
// would otherwise inherit it.
void NetUser::clear() {
  NetUser cleared;
  cleared._password = std::move(_password);
  cleared.descriptorText = std::move(descriptorText);
  cleared.scoreColumns = scoreColumns;
  cleared.wins = wins;
  cleared.losses = losses;
  cleared.memberGrade = memberGrade;
  cleared.rubies = rubies;
  cleared.longitude = longitude;
  cleared.latitude = latitude;
  cleared.distance = distance;
  *this = std::move(cleared);
}

void NetUser::copyData(const NetUser& from) {
  NetUser copy = from;
  // Called for its side effect: an unknown head id is replaced in the copy before that is stored.
  copy.getFaceID();
  copy._password = _password;
  copy.areaRank = areaRank;
  copy.allRank = allRank;
  copy.rubies = rubies;
  copy.lastStatus = lastStatus;
  copy.sitState = sitState;
  copy.longitude = copy.latitude = copy.distance = 0;
  *this = std::move(copy);
  Log::debug("copyData  用户 :{} ,分数是:{}", _nickName, score);
}

void NetUser::changeStatus(const CMD_GR_BroadCast_UserStatus& broadcast) {
  // Both tests compare the old status with the new one, so they must run before the assignments
  // below. Other changes leave the sit state alone.
  if (status == wire::kUserFree && broadcast.cbStatus == wire::kUserSeated) sitState = SitState::FreeToSit;
  if (status >= wire::kUserSeated && broadcast.cbStatus == wire::kUserFree) sitState = SitState::SitToFree;
  lastStatus = {table, chair, status};
  table = broadcast.wTable;
  chair = broadcast.cbChair;
  status = broadcast.cbStatus;
}

uint16_t NetUser::getFaceID() {
  if (headId < kFirstHeadId || headId > kLastHeadId)
    headId = static_cast<uint16_t>(Random::between(kFirstHeadId, kLastHeadId - 1));
  return headId;
}

void NetUser::setUserName(std::string_view text) {
  _userName = wire::cutUtf8(text, kUserNameBytes);
  // Without the name: a short launch text from the partner hall puts its password here.
  Log::debug("NetUser::setUserName name = {},len = {}", "(left out)", _userName.size());
}

void NetUser::setNickName(std::string_view text) {
  _nickName = wire::cutUtf8(text, kNickNameBytes);
}

void NetUser::setPassword(std::string_view text) {
  _password = wire::cutUtf8(text, kPasswordBytes);
}

void NetUser::setProvince(std::string_view text) {
  _province = wire::cutUtf8(text, kPlaceBytes);
}

void NetUser::setCity(std::string_view text) {
  _city = wire::cutUtf8(text, kPlaceBytes);
}

std::string NetUser::getName() const {
  std::string_view name = _nickName.empty() ? _userName : _nickName;
  // Everything up to the end of the prefix goes: "abQuelp@Tom" becomes "Tom".
  if (const size_t prefix = name.find(kPartnerPrefix); prefix != std::string_view::npos) {
    name.remove_prefix(prefix + kPartnerPrefix.size());
    Log::debug("名字里面有Quelp@,去掉，去掉名字是:{}", name);
  }
  return CommonFunction::ChangeName(name);
}

std::string NetUser::getWinRateStr() const {
  // Widened before adding, so that two large counts can't overflow. 3 wins and 1 loss give
  // "75.00%".
  const auto played = static_cast<float>(int64_t{wins} + losses);
  return fmt::format("{:.2f}%", played > 0 ? static_cast<float>(wins) / played * 100 : 0.0f);
}

std::string NetUser::getMemberStr() const {
  if (memberGrade == kOrdinaryMember) return "普通会员";
  return memberGrade == kDiamondMember ? "钻石会员" : "非会员";
}

}  // namespace landlord
