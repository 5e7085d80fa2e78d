/*
 * Turns the servers' system texts, message boxes, special messages and chat into calls on the
 * dispatcher and into stored state. The Recv functions choose a handler by command, or decode the
 * one record they expect; the handlers convert the text from GBK and pass the outcome to the
 * dispatcher, to SysMsgQueue, or into Match and GlobalData. Server texts get two more steps: known
 * phrases bring up the client's own wording, and a text with the show marker is shown from there
 * on.
 */
#include "net/protocol/CommonProtocol.h"

#include "core/GlobalData.h"
#include "core/rooms/Match.h"
#include "core/util/Text.h"
#include "engine/Log.h"
#include "net/MessageDelegate.h"
#include "net/SysMsgQueue.h"
#include "net/protocol/DataHandler.h"

namespace landlord {
namespace {

using CommonFunction::Code_Convert;
using wire::Cmd;

constexpr size_t kServerTextField = 1800;
constexpr std::string_view kBeansGiven = "由于您的超级豆不足，系统已经送给您";
// Counted in GBK bytes, before conversion.
constexpr size_t kMaxChatBytes = 255;

/// The client's own wording for a server text that contains one of `phrases`.
struct Rewording {
  // A row with fewer phrases leaves the other places empty, and OnSubCMMessage has to skip those.
  std::array<std::string_view, 4> phrases;
  std::string_view shown;
};

// The servers use both spellings, 登陆 and 登录.
constexpr Rewording kRewordings[] = {
    {{"房间人数已经达到满员上限", "该游戏房间已经爆满", "服务器已经爆满", "服务器已满"},
     "抱歉，该房间已爆满，请返回房间列表选择别的\n房间"},
    {{"登陆失败：此帐号已不存在"}, "登陆失败：您的帐号异常，请重新登录。"},
    {{"登录失败：密码错误"}, "登陆失败：您输入的密码有误，请重新尝试。"},
    {{"对不起,您输入的用户不存在"}, "抱歉,您输入的用户名不存在，请重新输入。"},
    {{"抱歉，该服务器马上就要停机，拒绝再接受登陆"},
     "抱歉，该服务器正在维护升级中，\n请稍候再登录或先登录其他服务器游戏。"},
    {{"游戏客户端的版本太高，请先进入其他高版本的服务器"},
     "游戏客户端的版本太高，请先进入其他高版本的\n服务器。"},
    {{"游戏客户端版本太低，请下载最新客户端"}, "您的游戏需要更新，\n请及时更新获得更精彩的新版体验。"},
    {{"进出桌子过于频繁"}, "进出桌子过于频繁,被请出房间,禁入10分钟,\n请稍后再进。"},
    {{"对不起,游戏数据出错,本局作废"}, "很抱歉,游戏数据出错,本局作废!\n请先退出。"},
    {{"登陆游戏服务器失败：您已在服务器"}, "您的账号正在之前退出的游戏场内\n托管游戏中，请先进入该游戏场。"},
    {{"您的上盘游戏已结束，请重新登陆服务器"}, "您的账号正在本游戏场内\n托管游戏中，请再次进入以取消托管。"},
    {{"用名或密码错误"}, "登录失败：密码错误"},
    {{"很遗憾,复活失败"}, "很遗憾,复活失败,欢迎下次再来参加比赛."},
    {{"红宝石数量不足，请先充值!"}, "红宝石数量不足，请先充值!"},
    {{"很遗憾,您没有选择复活"}, "很遗憾,您没有选择复活,欢迎下次再来参加比赛."},
    {{"恭喜您，复活成功"}, "恭喜您，复活成功,分数已经复原。"},
    {{"对不起，现在已经不允许入场比赛"}, "对不起，现在已经不允许入场比赛。"},
};

/// The marker stands at the start. Where it does not, skipping its length would cut a character in two.
void showIfMarked(const std::string& text) {
  const size_t marker = text.find(wire::kShowTextMarker);
  // The player gets what follows the first marker; a text without one shows nothing here.
  if (marker != std::string::npos)
    dispatcher()->onNetRevCMsg(text.substr(marker + wire::kShowTextMarker.size()));
}

void OnSubCMMessage(std::string_view gbk) {
  if (gbk.empty()) return;
  // Converted first, because the phrases are compared in the encoding of this source file.
  const std::string text = Code_Convert(gbk, kServerTextField);
  Log::info("接收到系统消息:{}\n", text);
  // An empty phrase is found in any text, so without this test the unused places of a row would
  // make it match everything.
  const auto occurs = [&](std::string_view phrase) {
    return !phrase.empty() && text.find(phrase) != std::string::npos;
  };
  // A match does not end the search: a text with phrases from two rows sends two messages, and
  // showIfMarked may add a third. A text containing 服务器已满 brings up the wording of the first row.
  for (const Rewording& row : kRewordings)
    if (std::ranges::any_of(row.phrases, occurs)) dispatcher()->onNetRevCMsg(std::string(row.shown));
  if (occurs(kBeansGiven)) Log::info("金豆不足送豆OnSubCMMessage : {}", text);
  showIfMarked(text);
}

void OnSubCMMsgBoxReq(const CMD_CM_MsgBox_Req& request) {
  Log::info("OnSubCMMsgBoxReq-------{}\n", Code_Convert(request.szText.raw()));
  dispatcher()->onMsgBox_Req(request);
  Log::debug("OnSubCMMsgBoxReq");
}

void OnSubCMMB_SYS_MSG(const CMD_CM_MB_Sys_Msg& message) {
  // Other kinds are logged and go no further.
  if (message.cbKind == CMD_CM_MB_Sys_Msg::kMarquee) SysMsgQueue::getSysMsgQueue()->onRecvSysMsg(message);
  Log::info("OnSubCMMB_SYS_MSG-------{}\n", Code_Convert(message.szText.raw()));
  Log::debug("OnSubCMMB_SYS_MSG");
}

void OnSubCMSpcSysMsg(const CMD_CM_SPC_SysMsg& message) {
  // The type decides what dwReserved1 means: rubies per game for SYSMSGTYPE_MATCH_NEEDRUBY, the
  // kind of box for SYSMSGTYPE_MISSION.
  const uint32_t type = message.dwMsgID;
  const std::string text = Code_Convert(message.szText.raw());
  Match& match = *Match::getMatch();
  switch (type) {
    case SYSMSGTYPE_RUBY_RULE:
      // One literal, so that the line can be found from the log.
      // clang-format off
      Log::info("OnSubCMSpcSysMsg SYSMSGTYPE_RUBY_RULE dwReserved1 = {} ,是比赛时间，在这里设置比赛时间标志，另外，保存比赛的提示消息 :{}",
                message.dwReserved1, text);
      // clang-format on
      match.rubyRuleText = text;
      break;
    case SYSMSGTYPE_RUBY_NOTENOUGH:
      Log::info("SYSMSGTYPE_RUBY_NOTENOUGH 红宝石不够，不能进入 :{}", text);
      match.rubyShortageText = text;
      break;
    case SYSMSGTYPE_MATCH_NEEDRUBY:
      Log::info("SYSMSGTYPE_MATCH_NEEDRUBY 打完一局消耗的红宝石数量 ：{}", message.dwReserved1);
      match.rubiesPerGame = message.dwReserved1;
      break;
    case SYSMSGTYPE_MATCHTIME:
      Log::info("SYSMSGTYPE_MATCHTIME 比赛时间 ,{}", text);
      match.matchTimeText = text;
      break;
    case SYSMSGTYPE_RANK_PRIZE: Log::info("SYSMSGTYPE_MATCHTIME 比赛排名,有奖励"); break;
    case SYSMSGTYPE_RANK_NO_PRIZE: Log::info("SYSMSGTYPE_MATCHTIME 比赛排名,无奖励"); break;
    case SYSMSGTYPE_MISSION:
      GlobalData::getGlobalData()->missionText = text;
      GlobalData::getGlobalData()->missionBoxKind = message.dwReserved1;
      break;
    default: break;
  }
  // Sent for every type, known or not, and after the values are stored, so that whoever handles
  // the message finds them up to date.
  dispatcher()->onCMD_CM_SPC_SysMsg(message);
}

void onChat(const wire::Chat& chat) {
  // Only a server's picture tag may become a bracketed emoticon, never a text that somebody typed.
  if (chat.text.starts_with('[')) return;
  std::string gbk = chat.text;
  if (gbk.find("<img") != std::string::npos) {
    Log::debug("RecvChatMessage1 chatMsg={}", Code_Convert(gbk));
    gbk = CommonFunction::str_replace(gbk, wire::Chat::kPictureOpen, "[");
    Log::debug("RecvChatMessage2 chatMsg={}", Code_Convert(gbk));
    gbk = CommonFunction::str_replace(gbk, wire::Chat::kPictureClose, "]");
    Log::debug("RecvChatMessage3 chatMsg={}", Code_Convert(gbk));
  }
  // The cut comes after the tags have been replaced and before conversion: a 300-byte GBK text
  // that loses 60 bytes to the replacement is down to 240 and under the limit of 255.
  dispatcher()->onNetRevChatMsg(tagCHAT_INFO{.wSpeakerIndex = chat.wSpeakerIndex,
                                             .text = Code_Convert(wire::cutGbk(gbk, kMaxChatBytes))});
}

/// A room's own message box is never shown as a box; only a marked text reaches the player.
void OnSubCRMsgBoxReq(const wire::Message& message) {
  if (message.body.empty()) return Log::warning("OnSubCRMsgBoxReq cbBuffer == NULL  ");
  const auto box = wire::read<CMD_CM_MsgBox_Req>(message.body);
  // Stricter than the box in RecvCMMessage: a body one byte shorter or longer than the record's
  // own size is dropped. The test for a missing record comes first, since GetBufferSize needs one.
  if (!box || box->GetBufferSize() != message.body.size())
    return Log::warning("OnSubCRMsgBoxReq buf->GetBufferSize() != wDataSize");
  const std::string text = Code_Convert(box->szText.raw());
  Log::info("OnSubCRMsgBoxReq-------{}\n", text);
  if (text.find(kBeansGiven) != std::string::npos) Log::info("金豆不足送豆OnSubCRMsgBoxReq : {}", text);
  showIfMarked(text);
  Log::debug("OnSubCRMsgBoxReq");
}

}  // namespace

void RecvCMMessage(const wire::Message& message) {
  switch (message.command()) {
    case Cmd::ServerText: return ifSound(message, wire::decodeServerText(message.body), OnSubCMMessage);
    // A box is handed on however short, even empty: what it leaves out reads as zeros.
    case Cmd::MsgBox: return withRecord<CMD_CM_MsgBox_Req>(message, OnSubCMMsgBoxReq);
    // Any other record without data is dropped with its handler's line.
    case Cmd::SystemMessage:
      // Without this check an empty body would become a record of zeros.
      if (message.body.empty()) return Log::warning("OnSubCMMB_SYS_MSG cbBuffer == NULL  ");
      return withRecord<CMD_CM_MB_Sys_Msg>(message, OnSubCMMB_SYS_MSG);
    case Cmd::SpecialSystemMessage:
      if (message.body.empty()) return Log::warning("OnSubCMSpcSysMsg cbBuffer == NULL  ");
      return withRecord<CMD_CM_SPC_SysMsg>(message, OnSubCMSpcSysMsg);
    default:
      return Log::info("UnKnow MAIN_CM_MESSAGE Message {},{}", static_cast<int>(message.info.main),
                       message.info.sub);
  }
}

void RecvClientMsg(const wire::Message& message) {
  Log::info("RecvClientMsg cbSubCmdID = {}", message.info.sub);
  // Every sub command is logged, but a message box alone goes on.
  if (message.command() != Cmd::ClientMsgBox) return;
  Log::info("RecvClientMsg SUB_CR_MSG_BOX_REQ");
  OnSubCRMsgBoxReq(message);
}

void RecvChatMessage(const wire::Message& message) {
  // Chat is decoded from `payload`, where server texts are decoded from `body`.
  ifSound(message, wire::decodeChat(message.payload), onChat);
}

}  // namespace landlord
