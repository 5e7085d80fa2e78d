/*
 * Builds the frames that describe one user, each from an account and, where needed, a place. The
 * score header gives the column types once, and the later score blocks are bare numbers in that
 * same order. Nothing is kept between calls, and a result is empty if `longFrame` gives none.
 */
#include "server/room/UserMessages.h"

#include "wire/Frame.h"

namespace landlord::server {
namespace {

using Column = tagScoreColumnDesc;

// `scoreBlockOf` must write its values in this order: a block carries no types, so a column moved
// here alone would show under the wrong title.
constexpr Column::Type kColumns[] = {Column::kScore, Column::kBeans, Column::kWins, Column::kLosses};

// The score is derived, not stored: 7 wins and 3 losses give 4, and more losses than wins give a
// negative score. Each value has to take four bytes, the width the header announces.
wire::Bytes scoreBlockOf(const Account& account) {
  return wire::Writer()
      .put(account.wins - account.losses)
      .put(account.beans)
      .put(account.wins)
      .put(account.losses)
      .finish();
}

}  // namespace

// The remainder stays below `kOwnPlayer`, but ids that differ by a multiple of it share an index.
// The whole id travels in `dwUserDBID`.
std::uint16_t userIndexOf(const Account& account) {
  return account.id % wire::Chat::kOwnPlayer;
}

std::optional<wire::Bytes> scoreHeaderFrame() {
  std::vector<Column> columns;
  for (const Column::Type type : kColumns) columns.push_back({sizeof(std::int32_t), type});
  return wire::longFrame(wire::Cmd::ScoreHeader, wire::bytesOf(columns));
}

// The account name stays out of it: half of a login is no business of the table-mates.
std::optional<wire::Bytes> userComeFrame(const Account& account, const Place& place) {
  wire::UserCome user;
  user.dwUserDBID = account.id;
  user.wUserIndex = userIndexOf(account);
  user.wFaceID = account.faceId;
  user.wTable = place.table;
  user.cbChair = place.chair;
  user.cbStatus = place.status;
  user.name = std::to_string(account.id);
  user.scoreBlock = scoreBlockOf(account);
  user.nickname = wire::utf8ToGbk(account.nickname);
  return wire::longFrame(wire::Cmd::UserCome, wire::encode(user));
}

std::optional<wire::Bytes> userStatusFrame(const Account& account, const Place& place) {
  const CMD_GR_BroadCast_UserStatus status{
      .dwUserDBID = account.id, .cbStatus = place.status, .wTable = place.table, .cbChair = place.chair};
  return wire::longFrame(wire::Cmd::UserStatus, wire::bytesOf(status));
}

std::optional<wire::Bytes> userScoreFrame(const Account& account) {
  return wire::longFrame(wire::Cmd::UserScore,
                         wire::encode(CMD_GR_BroadCast_UserScore{account.id, scoreBlockOf(account)}));
}

}  // namespace landlord::server
