/*
 * Answers the hall's messages: registration, login, the daily gift, profile changes, rankings and
 * the lists of stations and rooms. The method onMessage picks a handler by command, which reads
 * its request, asks the accounts and replies on the same link. Registration and login both end in
 * welcome, which notes the address the player came from. Profile changes and gift claims are later
 * checked against that address, so they need an earlier login, while the additional information is
 * given only to a link that has a player.
 */
#include "server/Hall.h"

#include <algorithm>

#include "server/Logon.h"
#include "server/Stations.h"
#include "wire/PlazaRecords.h"

namespace landlord::server {
namespace {

using wire::Cmd;

constexpr std::uint16_t kRoomCapacity = 900;

// Decimal places of a station's fourth rule word. Its units would mark a wild-card station, but the room
// list shows only unmarked ones, so that one goes by its name alone.
constexpr int kSortKeyPlace = 10;
// Sits above any sort key in the same number, so the two can be added without touching each other.
constexpr int kNoQuickEntryPlace = 1'000'000'000;

int calendarDay(std::time_t time) {
  constexpr int kSecondsPerDay = 24 * 60 * 60;
  std::tm local{};
  localtime_r(&time, &local);
  // Shifting by the offset from UTC makes the number step at local midnight. At UTC+8, 57600
  // seconds plus 28800 make 86400, which is the start of day 1. The accounts rely on consecutive
  // days differing by exactly 1.
  return static_cast<int>((time + local.tm_gmtoff) / kSecondsPerDay);
}

std::vector<CMD_GP_Station_AddInfo> stationRules() {
  std::vector<CMD_GP_Station_AddInfo> records;
  int sortKey = kStations.size();
  for (const Station& station : kStations) {
    CMD_GP_Station_AddInfo& record = records.emplace_back();
    record.dwRule1 = station.fewestBeans;
    record.dwRule2 = station.baseScore;
    record.dwRule3 = 1;
    // The keys fall from the first station to the last. With four stations they would be 40, 30,
    // 20 and 10, and a wild-card station in second place would send 1,000,000,030.
    record.dwRule4 = sortKey-- * kSortKeyPlace + (station.withWildCards ? kNoQuickEntryPlace : 0);
    record.dwRule5 = station.mostBeans;
    record.szName.set(station.name);
  }
  return records;
}

CMD_GP_GiftAmounts giftAmounts() {
  CMD_GP_GiftAmounts amounts;
  // Counted from 0 here, while Gift::day counts from 1: index 0 holds the amount for day 1.
  for (std::size_t day = 0; day < Gift::kLadder.size(); ++day) amounts.dwSendCount[day] = Gift::kLadder[day];
  return amounts;
}

}  // namespace

void Hall::onMessage(Link& link, const wire::Message& message) {
  switch (message.command()) {
    case Cmd::Register: return onRegister(link, message);
    case Cmd::AccountLogin:
      // An unknown name gives id 0, which create never hands out, and the attempt still goes
      // through the same login path.
      if (const auto login = link.read<CMD_GP_Logon_ByAccount>(message))
        logIn(link, _accounts.idOf(login->szAccount.utf8()), login->szPassword.raw());
      return;
    case Cmd::IdLogin:
      if (const auto login = link.read<CMD_GP_Logon_ByID>(message))
        logIn(link, login->dwUserDBID, login->szPassword.raw());
      return;
    case Cmd::ChangeInfo: return onChangeInfo(link, message);
    case Cmd::FreeBeans:
      if (const auto request = link.read<CMD_GP_AddOnRequest>(message);
          request && speaksFor(link, request->dwUserDBID))
        sendGift(link, request->dwUserDBID, true);
      return;
    default:
      // These requests carry no password, so the link must already belong to a player.
      if (message.info.main == wire::Main::AdditionInfo && link.player != 0) onAddOnRequest(link, message);
  }
}

void Hall::onRegister(Link& link, const wire::Message& message) {
  const auto request = link.read<CMD_GP_Register>(message);
  if (!request) return;
  const std::string name = request->szAccount.utf8();
  // Looked up first only to choose the right refusal. The insert itself also rejects a taken name,
  // and then the general text is sent. An empty name is not taken and makes an account that logs
  // in by id.
  const bool isTaken = _accounts.idOf(name) != 0;
  if (!isTaken) {
    if (const auto account =
            _accounts.create(name, request->szPassword.raw(), request->szNickName.utf8(), request->wFaceID)) {
      // No logOn takes place on this path, so the link is given its player here.
      link.player = account->id;
      return welcome(link, *account);
    }
  }
  CMD_GP_Logon_Rigister_Result refusal;
  refusal.szMsg.set(isTaken ? CMD_GP_Logon_Rigister_Result::kNameTaken : "注册失败，请稍后再试");
  link.send(Cmd::RegisterResult, refusal);
}

void Hall::logIn(Link& link, std::int32_t id, std::string_view password) {
  // When logOn gives no account, nothing more is sent from here.
  if (const auto account = logOn(link, _accounts, id, password)) welcome(link, *account);
}

void Hall::welcome(Link& link, const Account& account) {
  _lastPlayer = account.id;
  // A later login replaces the address, so changes and claims are then accepted from the new place
  // only.
  _loginAddresses[account.id] = link.ends().peerAddress;

  CMD_GP_Logon_Success_Ex success;
  success.dwUserDBID = account.id;
  success.wFaceID = account.faceId;
  link.send(Cmd::LogonSuccess, success);
  // Shows today's gift without paying it, but already counts the visit towards the streak.
  sendGift(link, account.id, false);
  sendLists(link);
}

void Hall::sendGift(Link& link, std::int32_t id, bool claims) {
  const int today = calendarDay(_wallTime());
  // The order matters: the visit settles the streak, the claim pays by it, and the account is read
  // last so that its beans include the payment.
  const std::optional<Gift> gift = _accounts.visit(id, today);
  const bool granted = gift && claims && _accounts.claim(id, today, *gift);
  const std::optional<Account> account = _accounts.find(id);
  if (!gift || !account) return;

  CMD_GP_Logon_SendGoldInfo_V1 record;
  record.lBeans = account->beans;
  record.cbDays = gift->day;
  record.lGranted = granted ? gift->beans() : 0;
  // The gift was worked out before the claim, so a payment just made has to be taken into account
  // here. A new player with 10,000 beans who claims sees 500 granted, 10,500 beans and nothing
  // left to claim. A second claim that day grants 0.
  record.cbClaimable = gift->isClaimable && !granted;
  link.send(Cmd::DailyGift, record);
}

void Hall::sendLists(Link& link) {
  std::vector<tagGameStation> stations;
  std::vector<tagGameServer> rooms;
  // Each station with a port gets one entry in both lists, and the shared id ties them together.
  // Ids start from 1, so index 0 is station 1.
  for (const auto& [index, port] : _roomPorts) {
    tagGameStation& station = stations.emplace_back();
    station.dwStationID = index + 1;
    station.szName.set(kStations[index].name);

    tagGameServer& room = rooms.emplace_back();
    room.dwAddress = link.ends().localAddress;  // The one address known to reach us from this client.
    room.dwStationID = station.dwStationID;
    room.wCapacity = kRoomCapacity;
    room.wPort = port;
    room.szName = station.szName;
  }
  link.send(Cmd::StationList, stations);
  link.send(Cmd::ServerList, rooms);
}

void Hall::onAddOnRequest(Link& link, const wire::Message& message) {
  // Read before the command is looked at, so a request that cannot be read gets no answer from
  // here, whichever kind it is.
  const auto request = link.read<CMD_GP_AddOnRequest>(message);
  if (!request) return;
  switch (message.command()) {
    case Cmd::StationAddInfo: return link.send(Cmd::StationAddInfo, stationRules());
    case Cmd::UserGameInfo: return sendGameInfo(link);
    case Cmd::GiftAmounts: return link.send(Cmd::GiftAmounts, giftAmounts());
    case Cmd::Ranking: return sendRanking(link, static_cast<std::uint8_t>(request->wSelector));
    default: return;
  }
}

void Hall::sendGameInfo(Link& link) {
  // Goes by the player of the link and not by an id in the request.
  const std::optional<Account> account = _accounts.find(link.player);
  if (!account) return;
  CMD_GP_UserGameInfo info;
  info.szNickName.set(account->nickname);
  info.lBeans = account->beans;
  // Goes below zero when losses lead: 12 wins and 15 losses give -3.
  info.lScore = account->wins - account->losses;
  info.lWins = account->wins;
  info.lLosses = account->losses;
  info.lOverallRank = _accounts.rankOf(*account);
  info.lAreaRank = info.lOverallRank;
  link.send(Cmd::UserGameInfo, info);
}

// All players of this server count as one area, so both rankings are the same.
void Hall::sendRanking(Link& link, std::uint8_t kind) {
  CMD_GP_Ranking ranking;
  ranking.cbKind = kind;
  int rank = 0;
  // Asks for no more accounts than the record has rows, which keeps the index in range. With fewer
  // accounts the remaining rows stay as they were made.
  for (const Account& account : _accounts.richest(std::size(ranking.rows))) {
    CMD_GP_Ranking::Row& row = ranking.rows[rank];
    // Raised after the row was chosen, so row 0 gets rank 1.
    row.lRank = ++rank;
    row.szNickName.set(account.nickname);
    row.szArea.set("本地");
    row.lBeans = account.beans;
  }
  link.send(Cmd::Ranking, ranking);
}

void Hall::onChangeInfo(Link& link, const wire::Message& message) {
  const auto request = link.read<CMD_GP_ChangeInfo>(message);
  if (!request) return;
  CMD_GP_ChangeInfo_Result_V1 result;
  // The right to change comes first, then the nickname, and only then is anything stored. Each
  // outcome sets its own text, and one reply goes out for all of them.
  if (!speaksFor(link, request->dwUserDBID)) {
    result.szMsg.set("修改失败，请重新登录");
  } else if (request->szNickName.empty()) {
    result.szMsg.set("昵称不能为空");
  } else {
    result.cbResult = _accounts.setProfile(request->dwUserDBID, request->szNickName.utf8(), request->wFaceID);
    result.szMsg.set(result.cbResult ? "修改用户信息成功" : "修改失败，请稍后再试");
  }
  link.send(Cmd::ChangeInfoResult, result);
}

// Changes and gift claims come on fresh links and carry no password. The most that can be checked is that
// they come from where the account last logged in.
bool Hall::speaksFor(const Link& link, std::int32_t id) const {
  const auto login = _loginAddresses.find(id);
  // An account with no recorded login is refused.
  return login != _loginAddresses.end() && login->second == link.ends().peerAddress;
}

}  // namespace landlord::server
