/*
 * Serves the room links: it logs players on, finds them a chair at a table of the link's station,
 * and hands game and chat messages to that table. `_visitors` holds the one link that counts for
 * each player, while the tables remember who sits where, even without a link. A chair found by
 * player id may therefore belong to someone absent; `chairOf(link)` finds only one that this very
 * link occupies. Leaving goes through `onLeave`, and the table keeps the chair while a hand runs.
 */
#include "server/room/Rooms.h"

#include <algorithm>

#include "server/Logon.h"
#include "wire/CommonRecords.h"

namespace landlord::server {
namespace {

using wire::Cmd;

constexpr std::int32_t kFreeBeans = 3000;
constexpr const char* kTakenOver = "您的账号已在别处进入本房间，这里的连接已关闭。";
constexpr std::int32_t kLowestEntry = std::ranges::min(kStations, {}, &Station::fewestBeans).fewestBeans;

/// Tells the client when it cannot.
bool canAfford(Link& link, const Account& account) {
  if (account.beans >= kStations[link.ends().station].fewestBeans) return true;
  link.send(wire::longFrame(Cmd::BuyGoldTip));
  return false;
}

}  // namespace

void Rooms::onMessage(Link& link, const wire::Message& message) {
  // Zero means not logged on yet, and until then anything but a logon closes the link.
  if (link.player == 0) {
    if (message.command() == Cmd::RoomLogon)
      onLogon(link, message);
    else
      link.close();
    return;
  }

  const Chair chair = chairOf(link);
  // Comes before the command itself, so that a silent player has the turn back when it is handled.
  if (chair) chair.table->onSignOfLife(chair.index);
  switch (message.command()) {
    case Cmd::Ping: link.send(wire::shortFrame(Cmd::PingAnswer, message.body)); break;
    case Cmd::Sit: onSit(link); break;
    case Cmd::LeaveTable: onLeave(link); break;
    case Cmd::RefreshBeans: onRefreshBeans(link); break;
    default:
      if (chair) onTableMessage(link, chair, message);
  }
}

void Rooms::onClose(Link& link) {
  onLeave(link);
  // Compares links, not players: after a takeover the old link can close later and must not remove
  // the entry of the new one.
  std::erase_if(_visitors, [&](const auto& visitor) { return visitor.second == &link; });
}

Rooms::Chair Rooms::chairOf(std::int32_t id) {
  for (Table& table : _tables)
    if (const auto index = table.chairOf(id)) return {&table, *index};
  return {};
}

Rooms::Chair Rooms::chairOf(const Link& link) {
  const Chair chair = chairOf(link.player);
  return chair && chair.table->linkOf(chair.index) == &link ? chair : Chair();
}

void Rooms::onLogon(Link& link, const wire::Message& message) {
  const auto logon = link.read<CMD_GR_Logon>(message);
  if (!logon || !logOn(link, _house.accounts, logon->dwUserDBID, logon->szPassword.raw())) return;
  // Refused only while a hand runs at another station; at this one the player may come back to it.
  if (const Chair held = chairOf(link.player);
      held && held.table->hand() && held.table->station() != link.ends().station)
    return link.refuse("登陆游戏服务器失败：您已在服务器中游戏");

  // An older link may be dead without anyone having noticed, so the newer one wins. A live one belongs to
  // another copy of the game: it hears that it is closed for good, or it would come back and take the
  // chair again, and the two would hand it back and forth without end.
  if (const auto older = _visitors.find(link.player); older != _visitors.end()) {
    CMD_CM_SPC_SysMsg notice{.dwMsgID = SYSMSGTYPE_NOT_MATCHTIME};
    notice.szText.set(kTakenOver);
    older->second->send(Cmd::SpecialSystemMessage, notice);
    older->second->close();
    onClose(*older->second);
  }
  _visitors[link.player] = &link;

  // Looked up afresh, because closing the older link may just have vacated the chair. One that is
  // still held belongs to a running hand, and beans are given only outside of one.
  const Chair held = chairOf(link.player);
  const std::optional<Account> account =
      held ? _house.accounts.find(link.player) : accountWithPocketMoney(link);
  if (!account) return link.close();
  link.send(scoreHeaderFrame());
  link.send(userComeFrame(*account, held ? held.table->placeOf(held.index) : Place()));
  // Called for the tip that it sends. The logon finishes either way.
  if (!held) canAfford(link, *account);
  link.send(wire::longFrame(Cmd::RoomLogonFinish));
}

void Rooms::onSit(Link& link) {
  // Without a hand this gives up the old chair. During one the chair stays held, and the lookup
  // below leads the player back to it.
  onLeave(link);
  if (const Chair held = chairOf(link.player)) return held.table->readmit(held.index, link);

  const std::optional<Account> account = _house.accounts.find(link.player);
  if (account && canAfford(link, *account))
    tableFor(link.ends().station).seat(*account, link);
  else
    link.send(wire::shortFrame(Cmd::SitAnswer, wire::bytesOf(tagANS_SITDOWN{0})));
}

// A client that leaves a running hand must hear nothing of itself: any status would pull it back in.
void Rooms::onLeave(Link& link) {
  if (const Chair chair = chairOf(link)) chair.table->leave(chair.index);
}

void Rooms::onRefreshBeans(Link& link) {
  if (const auto account = _house.accounts.find(link.player)) link.send(userScoreFrame(*account));
  link.send(wire::longFrame(Cmd::RefreshBeansResult));
}

void Rooms::onTableMessage(Link& link, Chair chair, const wire::Message& message) {
  if (message.info.main == wire::Main::Game) {
    chair.table->onGameCommand(chair.index, static_cast<wire::GameCmd>(message.info.sub), message.body);
  } else if (message.info.main == wire::Main::Chat) {
    if (const auto chat = wire::decodeChat(message.payload)) chair.table->onChat(chair.index, chat->text);
  } else if (message.command() == Cmd::Ready && !chair.table->hand()) {
    // The gift comes before `refreshScore`, which reads the account again and shows the table the
    // new beans.
    const std::optional<Account> account = accountWithPocketMoney(link);
    chair.table->refreshScore(chair.index);
    if (account && canAfford(link, *account)) chair.table->onReady(chair.index);
  }
}

// Nobody is ever too poor to play.
std::optional<Account> Rooms::accountWithPocketMoney(Link& link) {
  std::optional<Account> account = _house.accounts.find(link.player);
  if (!account || account->beans >= kLowestEntry) return account;
  // If the new balance cannot be stored, no gift is announced. Otherwise 500 beans, where that is
  // below `kLowestEntry`, become 3500.
  if (!_house.accounts.setBeans(account->id, account->beans + kFreeBeans)) return account;
  account->beans += kFreeBeans;

  CMD_CM_MB_Sys_Msg notice;
  notice.dwPlayTimes = 1;
  notice.szText.set("您的金豆不足，系统赠送您" + std::to_string(kFreeBeans) + "金豆，祝您好运！");
  link.send(Cmd::SystemMessage, notice);
  return account;
}

Table& Rooms::tableFor(int station) {
  // Absent players of a running hand still count in `players()`, so their table survives.
  _tables.remove_if([](const Table& table) { return table.players() == 0; });
  for (Table& table : _tables)
    if (table.station() == station && table.hasRoom()) return table;
  // A list keeps the tables in place, as their timers' callbacks point to them. The remainder
  // stays below `kNoTable`, so no table is given that number.
  return _tables.emplace_back(_house, station, _tablesOpened++ % wire::kNoTable);
}

}  // namespace landlord::server
