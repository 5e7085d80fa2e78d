// The host's answers to slow requests. A host may give them on any thread: each is queued, and takes
// effect when the game loop calls `deliver`. So no game state is ever touched by another thread.
#pragma once

#include <string>
#include <string_view>

namespace landlord::HostAnswers {

/// Applies the queued answers in their order of arrival. GameApp calls it before every frame.
void deliver();

inline constexpr int kPaySucceeded = 1, kPayFailed = -1, kPayCancelled = -2;
void payRet(int code);

/// `state` is one of the host's values of enMemberReqStatus.
void setMemberState(int state);

/// The gift code's result, which the gift-code screen polls in the stored settings under these keys.
inline constexpr char kActivationResultKey[] = "activationResult";
inline constexpr char kIsReturnActivationKey[] = "isReturnActivation";
void returnActivation(std::string result);

inline constexpr int kPictureDownloaded = 1;
void downLoadPicRet(std::string name, int code);

inline constexpr int kSignedUp = 1, kSignUpNeedsPhone = 200, kSignUpFailed = -1;
void matchBaoMingRet(std::string message, int code);

void setProp(int id, int count, std::string_view name, std::string_view validTime);
void setGoods(int goodsId, int count, int exchangeNumber, int type);
void getFHQNumber(std::string number);
void clearExcRecord();
void getExcRecord(int goodsId, std::string description, std::string date);

/// The indexed key (index 0) that holds 1 once the player has voted.
inline constexpr char kVotedKey[] = "UD_VOTED_BEAUTIFUL";
void setVoteBeautifulStatus(int result);

void shakeRet(bool located, double latitude, double longitude, float radius);

}  // namespace landlord::HostAnswers
