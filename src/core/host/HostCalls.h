// The game's calls into the host. Where the host lacks a method the call logs that and gives an empty
// text, zero or false, unless its comment says otherwise. Game loop only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace landlord {

/// The distribution channels that the game treats specially.
namespace Channel {
inline constexpr int kVote = 7014;
inline constexpr int kProxiedHall = 7020;
inline constexpr int kVipNotice = 7038;
inline constexpr int kFixedHall = 7041;
inline constexpr int kFirstWithoutShop = 7047, kLastWithoutShop = 7060;
}  // namespace Channel

namespace CommonFunction {

/// Logs whether the host had the method of a call: `missing`, the line of a host that lacks it, or the same
/// line saying that the method is there. Passes `hadMethod` on.
bool called(bool hadMethod, std::string_view missing);

std::string getMarketID();
/// `getMarketID` as a number; 0 when it is none.
int getChannel();
bool IsDoShowShopLayer();

std::string getPhoneType();
std::string getVersionName();
/// Secret, as is `getMAC`: the device account's password follows from them. Never log either.
std::string getIMSI();
/// The MD5 of the MAC address in lowercase hexadecimal; empty when the host gives no address.
std::string getMAC();
/// True when the host lacks the method.
bool isValidAndroidSysVer();
bool isDebugVersion();
void vibrate(int milliseconds);

/// Fills GlobalData's `hallLaunch` and, after a launch from the partner hall, the own user name.
void getHallUserInfo();
void setDBIDAndPassword(int32_t dbid, const std::string& password);
bool ReWriteUserIdentification(int32_t dbid, const std::string& identity, const std::string& mac);
/// Has the host fetch the terminal-log address.
void sendRequest();
void sendAndroidRequest(const std::string& url);

/// The count that the screens show arrives later, in GlobalData's `couponCount`.
int GetHFQNumber(int32_t dbid);
/// Empty: failed. "0": done. Any other text: done, and this is the voucher's code.
std::string DoExchangeHFQ(int32_t dbid, int goodsId, const std::string& phone);
void GetExchangeGoodsInfo();
void GetExChangGoodsRecord();
void makeActivation(int64_t dbid, const std::string& code);

/// The codes of `matchBaoMing`.
inline constexpr int kBaoMingWithPhone = 200, kBaoMingWithoutPhone = -1;
void matchBaoMing(int matchId, int code, int32_t dbid, const std::string& phone);

/// `argument` is kept in GlobalData's `shake` for whoever handles the answer.
void shakeStart(int argument);
void shakeCancel();
std::string getYaoyiyaoUserID();

bool GetVoteBeautifulStatus(int32_t dbid);
bool SendMyDBIDtoRecordVoteBeautiful(int32_t dbid);
bool huoDong();
bool PeltoSendData_7038();
void moreGame();
bool notifyFriend(const std::string& phone, const std::string& dbid);

bool downloadPic(const std::string& name);
std::string getSDCardDirectory();
bool isFileExistInSDCard(const std::string& name);

}  // namespace CommonFunction
}  // namespace landlord
