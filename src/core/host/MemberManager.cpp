/*
 * Runs the membership query as a small state machine: `queryIsMember` enters Querying, `onRet`
 * stores the host's answer, and `update` reports it once and moves on. After NotReady it waits and
 * repeats the query with the own player's id and password; after the other answers it goes idle.
 */
#include "core/host/MemberManager.h"

#include "core/CoreListener.h"
#include "core/NetUser.h"
#include "core/host/Host.h"
#include "core/host/HostCalls.h"
#include "engine/Log.h"

namespace landlord {
namespace {

using enum enMemberReqStatus;

constexpr int kAskAgainSeconds = 5;

bool isAnswer(enMemberReqStatus state) {
  return state == Member || state == NotMember || state == NotReady || state == Failed;
}

}  // namespace

MemberManager* MemberManager::getMemberManager() {
  static MemberManager manager;
  return &manager;
}

void MemberManager::queryIsMember(int64_t dbid, const std::string& password) {
  if (CommonFunction::called(Host::get().queryIsMemberURL(dbid, password),
                             "jni:queryIsMemberURL此函数不存在"))
    _state = Querying;
}

void MemberManager::onRet(int status) {
  Log::info("MemberManager::onRet memberStatus = {}", status);
  const enMemberReqStatus answer{status};
  if (isAnswer(answer)) _state = answer;
  // Set by a Member answer and not cleared by later ones, so a failed repeat query does not take
  // membership away.
  if (answer == Member) _isMember = true;
}

bool MemberManager::isRet() const {
  return isAnswer(_state);
}

void MemberManager::update() {
  if (isRet()) {
    Log::debug("MemberManager::update isRet");
    CoreListener::get().onMemberRet(_state);
    _state = _state == NotReady ? WaitingToAskAgain : Idle;
    if (!isWaiting()) return;
    Log::debug("MemberManager::update isRet 切换到等待状态");
    _askAgain.start(kAskAgainSeconds);
  } else if (isWaiting() && _askAgain.isTimeOut(true)) {
    const NetUser* me = NetUser::getMyNetUser();
    queryIsMember(me->getDBID(), me->getUserPassword());
    // Restarted whether or not the host took the query: if it did not, the state is still waiting
    // and the next attempt comes five seconds later.
    _askAgain.start(kAskAgainSeconds);
  }
}

}  // namespace landlord
