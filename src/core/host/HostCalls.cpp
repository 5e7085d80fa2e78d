/*
 * Wraps the methods of the installed Host so that game code gets plain values and a log line
 * instead of optionals. Calls that yield a value mostly go through `answerOr`, which supplies a
 * fallback; calls that merely start something use `called`, whose result says that the host had
 * the method, not that the work succeeded. `getHallUserInfo` goes further and parses the launch
 * text into GlobalData and NetUser. The host is looked up anew for each call, so a newly installed
 * one takes effect at once.
 */
#include "core/host/HostCalls.h"

#include <algorithm>

#include "core/BuildSettings.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "core/host/Host.h"
#include "core/util/Md5.h"
#include "core/util/Text.h"
#include "engine/Log.h"
#include "wire/Commands.h"

namespace landlord::CommonFunction {
namespace {

// Unwraps the answer, or gives `fallback` when the host had none. The default fallback is a
// value-initialised T: empty text, 0 or false. The optional is dereferenced only after `called`
// has confirmed that it holds a value.
template <class T>
T answerOr(std::optional<T> answer, std::string_view missing, T fallback = {}) {
  return called(answer.has_value(), missing) ? std::move(*answer) : fallback;
}

}  // namespace

bool called(bool hadMethod, std::string_view missing) {
  // The success line is made by swapping the first phrase for the second: "jni:此函数不存在getMarketID"
  // becomes "jni:此函数存在getMarketID". A `missing` text without that exact phrase logs nothing when
  // the host has the method, so keep the phrase intact in new calls.
  constexpr std::string_view kMissing = "此函数不存在", kThere = "此函数存在";
  if (!hadMethod) {
    Log::info("{}", missing);
  } else if (const size_t at = missing.find(kMissing); at != std::string_view::npos) {
    // Every call that the host answers would fill the log at a higher level.
    Log::debug("{}{}{}", missing.substr(0, at), kThere, missing.substr(at + kMissing.size()));
  }
  return hadMethod;
}

std::string getMarketID() {
  return answerOr(Host::get().getMarketID(), "jni:此函数不存在getMarketID");
}

int getChannel() {
  return leadingNumber(getMarketID());
}

bool IsDoShowShopLayer() {
  const int channel = getChannel();
  // Both bounds are part of the range without a shop: 7047 and 7060 give false, 7046 and 7061 give
  // true. A host without a market id yields channel 0, which shows the shop.
  return channel < Channel::kFirstWithoutShop || channel > Channel::kLastWithoutShop;
}

std::string getPhoneType() {
  return answerOr(Host::get().getPhoneType(), "jni:此函数不存在getPhoneType");
}

std::string getVersionName() {
  return answerOr(Host::get().getVersionName(), "jni:此函数不存在getVersionName");
}

std::string getIMSI() {
  return answerOr(Host::get().getIMSI(), "jni:此函数不存在getIMSI");
}

std::string getMAC() {
  const std::string address = answerOr(Host::get().getLocalMacAddress(), "jni:此函数不存在");
  // The digest of nothing would give every device without an address the same account.
  return address.empty() ? address : md5Hex(address);
}

bool isValidAndroidSysVer() {
  // The fallback is spelled out because the default for a bool would be false and would reject the
  // system of a host that cannot tell.
  return answerOr(Host::get().isValidSysVersion(), "jni:isValidAndroidSysVer此函数不存在", true);
}

bool isDebugVersion() {
  const bool debug = answerOr(Host::get().isDebugVersion(), "jni:isDebugVersion 此函数不存在");
  Log::info("{}", debug ? "CommonFunction::isDebugVersion 是调试版本"
                        : "CommonFunction::isDebugVersion 不是调试版本");
  return debug;
}

void vibrate(int milliseconds) {
  called(Host::get().Vibrate(milliseconds), "JAVA vibrate此函数不存在");
}

// Expects "userId userName password beans", separated by single blanks: "42 Ann pw 900" fills the
// four fields in that order. With too few blanks the last piece repeats, so "42 Ann" gives userId
// 42 and "Ann" for the name, the password and the beans. If the host lacks the method,
// `hallLaunch` stays untouched; if the text is empty or three blanks, only `startedFromHall`
// changes.
void getHallUserInfo() {
  const std::optional<std::string> text = Host::get().getHallUserInfo();
  if (!called(text.has_value(), "CommonFunction:: jni:getHallUserInfo此函数不存在")) return;

  HallPluginInfo& launch = GlobalData::getGlobalData()->hallLaunch;
  launch.startedFromHall = !text->empty() && *text != "   ";
  Log::info("{}", launch.startedFromHall ? "jni:getHallUserInfo 游戏是从大厅启动的"
                                         : "jni:getHallUserInfo 不是从大厅启动的");
  if (!launch.startedFromHall) return;

  // Once no blank is left, every further field takes the last piece.
  std::string_view rest = *text;
  for (std::string* field : {&launch.userId, &launch.userName, &launch.password}) {
    const size_t blank = rest.find(' ');
    *field = rest.substr(0, blank);
    if (blank != std::string_view::npos) rest.remove_prefix(blank + 1);
  }
  // The beans take all that is left, further blanks included, and stay text; nothing here checks
  // that they are a number.
  launch.beans = rest;
  NetUser::getMyNetUser()->setUserName(launch.userName);

  // A field that no blank sets apart from the password is the password, so it is not logged.
  const auto blanks = std::ranges::count(*text, ' ');
  if (blanks >= 1) Log::info("jni:getHallUserInfo mvid={}", launch.userId);
  if (blanks >= 2) Log::info("jni:getHallUserInfo mvname={}", launch.userName);
  if (blanks >= 3) Log::info("jni:getHallUserInfo ubean={}", launch.beans);
}

void setDBIDAndPassword(int32_t dbid, const std::string& password) {
  called(Host::get().setDBIDAndPassword(dbid, password), "jni:setDBIDAndPassword 此函数不存在");
}

bool ReWriteUserIdentification(int32_t dbid, const std::string& identity, const std::string& mac) {
  return called(Host::get().reWriteUserIdentification(dbid, identity, mac),
                "jni:reWriteUserIdentification() 此函数不存在");
}

void sendRequest() {
  constexpr int kPlatformId = 1;
  constexpr char kVersion[] = "1.0";
  // When the host gives no MAC address the request still goes out, with an empty MAC value.
  sendAndroidRequest(fmt::format("{}?PlatID={}&MAC={}&Version={}&GameID=39", BuildSettings::get().logEndpoint,
                                 kPlatformId, getMAC(), kVersion));
}

void sendAndroidRequest(const std::string& url) {
  called(Host::get().sendRequest(url), "jni:sendAndroidRequest此函数不存在");
}

int GetHFQNumber(int32_t dbid) {
  return answerOr(Host::get().getHFQNumber(dbid), "jni:GetHFQNumber() 此函数不存在");
}

// A host that lacks the method gives the same empty text as a failed exchange, so callers can
// treat both alike.
std::string DoExchangeHFQ(int32_t dbid, int goodsId, const std::string& phone) {
  return answerOr(Host::get().doExchangeHFQ(dbid, goodsId, phone), "jni:doExchangeHFQ 此函数不存在");
}

void GetExchangeGoodsInfo() {
  called(Host::get().getExchangeGoodsInfo(), "jni:getExchangeGoodsInfo 此函数不存在");
}

void GetExChangGoodsRecord() {
  called(Host::get().getExChangGoodsRecord(), "jni:GetExChangGoodsRecord 此函数不存在");
}

void makeActivation(int64_t dbid, const std::string& code) {
  called(Host::get().makeActivation(dbid, code), "jni:makeActivation此函数不存在");
}

void matchBaoMing(int matchId, int code, int32_t dbid, const std::string& phone) {
  called(Host::get().matchBaoMing(matchId, code, dbid, phone), "jni:matchBaoMing 此函数不存在");
}

void shakeStart(int argument) {
  // Stored before the host is asked, so the argument is already in place when the answer is
  // handled.
  GlobalData::getGlobalData()->shake.argument = argument;
  called(Host::get().shakeCallByCpp(), "shakeCallByCpp 此函数不存在");
}

void shakeCancel() {
  called(Host::get().shakeCancelCallByCpp(), "shakeCancelCallByCpp 此函数不存在");
}

std::string getYaoyiyaoUserID() {
  return answerOr(Host::get().getYaoyiyaoUserID(), "jni:getYaoyiyaoUserID此函数不存在");
}

// True means that the host was asked; the vote's status is not in the return value.
bool GetVoteBeautifulStatus(int32_t dbid) {
  return called(Host::get().getVoteBeautifulStatus(dbid), "jni:getVoteBeautifulStatus() 此函数不存在");
}

bool SendMyDBIDtoRecordVoteBeautiful(int32_t dbid) {
  return called(Host::get().sendMyDBIDtoRecordVoteBeautiful(dbid),
                "jni:sendMyDBIDtoRecordVoteBeautiful() 此函数不存在");
}

bool huoDong() {
  return called(Host::get().huoDongCallByCpp(),
                "jni: CommonFunction::huoDong : huoDongCallByCpp 此函数不存在");
}

bool PeltoSendData_7038() {
  return called(Host::get().peltoSendData_7038(), "jni:peltoSendData_7038() 此函数不存在");
}

void moreGame() {
  called(Host::get().moreGameCallByCpp(), "jni:moreGame 此函数不存在");
}

bool notifyFriend(const std::string& phone, const std::string& dbid) {
  return called(Host::get().notifyFriend(phone, dbid), "notifyFriend 此函数不存在");
}

bool downloadPic(const std::string& name) {
  return called(Host::get().downloadPic(name), "jni:downloadPic 此函数不存在");
}

std::string getSDCardDirectory() {
  return answerOr(Host::get().getSDCardDirectory(), "jni:getSDCardDirectory此函数不存在");
}

bool isFileExistInSDCard(const std::string& name) {
  // False covers both a file that is not there and a host that cannot tell.
  return answerOr(Host::get().isFileExistInSDCard(name), "jni:isFileExistInSDCard 此函数不存在");
}

}  // namespace landlord::CommonFunction
