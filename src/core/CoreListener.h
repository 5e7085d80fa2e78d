// What the core announces without knowing who acts on it: room entry and the host's results. The network
// client listens, and passes on to the current screen what is the screen's.
#pragma once

#include <cstdint>

namespace landlord {

struct PayReq;
enum class enMemberReqStatus : int32_t;

class CoreListener {
 public:
  virtual ~CoreListener() = default;

  /// The installed listener; without one, a listener that does nothing.
  static CoreListener& get();
  /// `listener` is not owned and must stay alive until it is replaced; null removes it.
  static void install(CoreListener* listener);

  /// A room was chosen: connect to it, and show the wait overlay of the hall or the room list.
  virtual void onEnterRoom(uint32_t /*address*/, uint16_t /*port*/) {}

  /// The player's beans are above the chosen station's ceiling; nothing is entered.
  virtual void onEnterRoomBigThenMaxGold() {}

  /// A payment has its result. False when no screen that credits payments is shown: the result is then
  /// offered again every frame, so do not log the refusal.
  virtual bool onPayRet(const PayReq&) { return false; }

  virtual void onMemberRet(enMemberReqStatus) {}
};

}  // namespace landlord
