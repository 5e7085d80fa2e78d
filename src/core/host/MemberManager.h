// Asks the host whether the player is a member, and asks again while the answer is not ready.
#pragma once

#include <cstdint>
#include <string>

#include "core/util/Duration.h"

namespace landlord {

enum class enMemberReqStatus : int32_t {
  // The host's answers.
  Member = 1,
  NotMember = 100,
  NotReady = 300,
  Failed = -1,
  // The manager's own states.
  Idle = 1000,
  Querying = 1001,
  WaitingToAskAgain = 1004,
};

class MemberManager {
 public:
  static MemberManager* getMemberManager();

  void queryIsMember(int64_t dbid, const std::string& password);
  /// The host's answer; a value that is none of the four changes no state.
  void onRet(int status);
  /// Every frame: hands an answer to the CoreListener, and repeats the query when that is due.
  void update();

  bool isRet() const;
  bool isWaiting() const { return _state == enMemberReqStatus::WaitingToAskAgain; }
  bool isMember() const { return _isMember; }

 private:
  enMemberReqStatus _state = enMemberReqStatus::Idle;
  bool _isMember = false;
  Duration _askAgain;
};

}  // namespace landlord
