/*
 * Turns the host's callbacks into closures in one mutex-guarded mailbox, which `deliver` empties
 * on the game loop. The closures own what they capture, by copy or by moved string, so they don't
 * depend on the caller's memory. Once run, a closure hands its answer to a manager or writes it to
 * GlobalData or the stored settings. Readers of that state therefore see nothing of an answer
 * before the next `deliver`.
 */
#include "core/host/HostAnswers.h"

#include <functional>
#include <mutex>
#include <vector>

#include "core/GlobalData.h"
#include "core/host/DownLoadPicManager.h"
#include "core/host/MemberManager.h"
#include "core/pay/PayManager.h"
#include "core/pay/PropertyManager.h"
#include "core/store/IndexedKeys.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace landlord::HostAnswers {
namespace {

using Answer = std::function<void()>;

struct Mailbox {
  std::mutex lock;
  std::vector<Answer> answers;
};

Mailbox& mailbox() {
  // Never destroyed: a host thread may still answer while the process ends.
  static auto* instance = new Mailbox;
  return *instance;
}

void post(Answer answer) {
  const std::lock_guard guard(mailbox().lock);
  mailbox().answers.push_back(std::move(answer));
}

GlobalData& global() {
  return *GlobalData::getGlobalData();
}

}  // namespace

void deliver() {
  std::vector<Answer> answers;
  {
    // Swapping under the lock and running the answers after it is released matters: an answer that
    // posts again would otherwise lock the same mutex twice. Whatever arrives during the run goes
    // into the emptied mailbox and waits for the next call.
    const std::lock_guard guard(mailbox().lock);
    answers.swap(mailbox().answers);
  }
  for (const Answer& answer : answers) answer();
}

void payRet(int code) {
  post([code] { PayManager::getPayManager()->onPayRet(code); });
}

void setMemberState(int state) {
  post([state] { MemberManager::getMemberManager()->onRet(state); });
}

void returnActivation(std::string result) {
  post([result = std::move(result)] {
    const Settings::Batch batch;
    Settings::setText(kActivationResultKey, result);
    Settings::setBool(kIsReturnActivationKey, true);
    Log::info("-----Common activationResult: {}", result);
  });
}

void downLoadPicRet(std::string name, int code) {
  post([name = std::move(name), code] { DownLoadPicManager::getDownLoadPicManager()->onRet(name, code); });
}

void matchBaoMingRet(std::string message, int code) {
  Log::info("nativeMatchBaoMingRet code = {}", code);
  post([message = std::move(message), code] {
    // The message is replaced for whatever code arrives, but a code other than the three below
    // leaves the state as it was.
    global().signUpMessage = message;
    if (code == kSignedUp) global().signUpState = SignUpState::SignedUp;
    if (code == kSignUpNeedsPhone) global().signUpState = SignUpState::NeedsPhone;
    if (code == kSignUpFailed) global().signUpState = SignUpState::Failed;
  });
}

// The two views are logged here and not captured, since their text may be gone by the time the
// answer runs. `count` is added to what the player owns; it is not a new total.
void setProp(int id, int count, std::string_view name, std::string_view validTime) {
  Log::info("nativeSetProp id = {}, count = {}, name = {}, valid time = {}", id, count, name, validTime);
  post([id, count] { PropertyManager::getPropertyManager()->add(id, count); });
}

void setGoods(int goodsId, int count, int exchangeNumber, int type) {
  post([=] { global().setGoodsList(goodsId, count, exchangeNumber, type); });
}

void getFHQNumber(std::string number) {
  post([number = std::move(number)] { global().SetHFQNumer(number); });
}

void clearExcRecord() {
  post([] { global().ClearRecordList(); });
}

void getExcRecord(int goodsId, std::string description, std::string date) {
  post([goodsId, description = std::move(description), date = std::move(date)] {
    global().SetRecordList(goodsId, description, date);
  });
}

void setVoteBeautifulStatus(int result) {
  Log::info("nativeSetVoteBeautifulStatus result = {}", result);
  // Anything but 1 is dropped, so a later answer cannot undo a vote already noted.
  if (result != 1) return;
  post([] {
    global().voted = true;
    setIntValueByKeyAndIndex(kVotedKey, 0, 1);
  });
}

void shakeRet(bool located, double latitude, double longitude, float radius) {
  post([=] {
    YaoYiYaoInfo& shake = global().shake;
    shake.latitude = latitude;
    shake.longitude = longitude;
    shake.radius = radius;
    shake.status = located ? YaoYiYaoInfo::Status::Located : YaoYiYaoInfo::Status::Failed;
  });
}

}  // namespace landlord::HostAnswers
