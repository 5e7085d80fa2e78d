// Payments through the host: the one request that waits for its answer, and the results that wait for a
// screen to credit them. Game loop only.
#pragma once

#include <cstdint>
#include <deque>

#include "core/pay/RechargeInfo.h"
#include "core/util/IDCreator.h"

namespace landlord {

enum class PayType { Beans = 0, Rubies = 1 };
enum class PayState { Pending = 0, Succeeded = 2, Failed = 3, Cancelled = 4 };

struct PayReq {
  static constexpr int32_t kIdle = -1;

  int32_t id = kIdle;
  int32_t dbid = 0;
  PayType type = PayType::Beans;
  RechargeInfo info;
  PayState state = PayState::Pending;
};

class PayManager {
 public:
  static PayManager* getPayManager();

  /// Asks the host for the payment. False when the host was not asked: the price is not on the list, the
  /// host cannot pay, or an earlier request still waits. Answers carry no id, so while one request waits
  /// no other starts; it waits until its answer comes, however long, and no longer than the process.
  bool pay(int yuan, PayType type);
  bool pay(const RechargeInfo& info, PayType type);

  /// Whether the host was asked and has not answered yet.
  bool isWaitingForAnswer() const { return _request.id != PayReq::kIdle; }
  /// What the screens call for the player's purchases: `pay`, which starts nothing while a request waits.
  bool payUnlessWaiting(int yuan, PayType type) { return pay(yuan, type); }

  /// The host's answer, one of HostAnswers' pay codes; any other is ignored, and so is an answer that no
  /// request waits for.
  void onPayRet(int code);
  /// Whether a result waits to be handed on.
  bool isPayRet() const { return !_results.empty(); }

  /// For the screen that takes a result: records the purchase and, if it succeeded, adds its beans or rubies
  /// to the own player ahead of the server. A cancelled one leaves no trace.
  static void book(const PayReq& result);

  /// Every frame: offers the oldest result to the CoreListener, until it is taken.
  void update();

 private:
  void paySucceed();
  void payFail();
  void payCancel();
  /// Ends the waiting request with its result.
  void finish(PayState state);

  IDCreator _ids;
  PayReq _request;
  std::deque<PayReq> _results;
};

}  // namespace landlord
