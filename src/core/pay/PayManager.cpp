/*
 * Carries a payment from the request to the player's balance. `pay` checks the price and asks the
 * host; `onPayRet` turns the waiting request into a result and queues it; `update` offers the
 * oldest result to the CoreListener. The balance changes only in `book`, which the taker of a
 * result must call. At most one request waits at a time, while several finished results may be
 * queued.
 */
#include "core/pay/PayManager.h"

#include <algorithm>
#include <utility>

#include "core/BuildSettings.h"
#include "core/CoreListener.h"
#include "core/GlobalData.h"
#include "core/NetUser.h"
#include "core/host/Host.h"
#include "core/host/HostAnswers.h"
#include "core/host/HostCalls.h"
#include "core/pay/BuyRecordManager.h"
#include "core/pay/PropertyManager.h"
#include "engine/Log.h"
#include "wire/Commands.h"

namespace landlord {
namespace {

/// What the payment service shows for a price; empty for one that is not on the list.
std::string describe(int yuan) {
  // This list also decides what can be bought: `pay` refuses a price whose text is empty. A new
  // price therefore needs a case here as well as its RechargeInfo.
  switch (yuan) {
    case 1: return "购买10颗红宝石";
    case 2: return "购买20000金豆";
    case 5: return "购买50000金豆";
    case 10: return "购买100000金豆,加送5000金豆";
    case 15: return "购买150000金豆，加送12000金豆";
    case 20: return "购买200000金豆,加送20000金豆";
    default: return {};
  }
}

bool payfee(const PayReq& request) {
  const int yuan = request.info.yuan;
  const std::string channel = CommonFunction::getMarketID();
  const auto& ids = BuildSettings::get().paymentIds;
  Log::debug("PayManager::payfee  sourceNo channel ID={}", channel);
  Log::info("PayManager::payfee 调用JAVA函数 , userID = {}, yuan = {} , type = {}", request.dbid, yuan,
            static_cast<int>(request.type));
  const bool asked = Host::get().payFeeCallByCpp(
      request.dbid, {std::to_string(wire::kGameId), channel, "0", "OTT", channel, ids[0], "PrenvikTV版",
                     ids[1], std::to_string(yuan), ids[2], describe(yuan), ids[3]});
  return CommonFunction::called(asked, "jni: PayManager::payfee : payFeeCallByCpp 此函数不存在");
}

}  // namespace

PayManager* PayManager::getPayManager() {
  static PayManager manager;
  return &manager;
}

bool PayManager::pay(int yuan, PayType type) {
  return pay(AllRechargeInfo::getAllRechargeInfo()->getByYuan(yuan), type);
}

bool PayManager::pay(const RechargeInfo& info, PayType type) {
  if (isWaitingForAnswer()) {
    Log::warning("PayManager::pay request {} still waits for its answer", _request.id);
    return false;
  }
  if (describe(info.yuan).empty()) {
    Log::warning("PayManager::pay the price is not on the list");
    return false;
  }
  const PayReq request{
      .id = _ids.getID(), .dbid = NetUser::getMyNetUser()->getDBID(), .type = type, .info = info};
  // Even a host that answers during this call does no harm to the order: HostAnswers queues the
  // answer, so `_request` is set before `onPayRet` runs.
  const bool asked = payfee(request);
  // A request that the host never took gets no answer, so only one that it took waits.
  if (asked) _request = request;
  Log::info("PayManager::pay pay fee :{}元 ,type = {}", info.yuan, static_cast<int>(type));
  return asked;
}

void PayManager::onPayRet(int code) {
  if (code == HostAnswers::kPaySucceeded) paySucceed();
  if (code == HostAnswers::kPayFailed) payFail();
  if (code == HostAnswers::kPayCancelled) payCancel();
}

void PayManager::paySucceed() {
  Log::info("支付成功");
  finish(PayState::Succeeded);
}

void PayManager::payFail() {
  Log::info("支付失败");
  finish(PayState::Failed);
}

void PayManager::payCancel() {
  Log::info("支付取消");
  finish(PayState::Cancelled);
}

void PayManager::finish(PayState state) {
  if (!isWaitingForAnswer()) {
    Log::warning("PayManager::onPayRet no request waits for this answer; it is dropped");
    return;
  }
  _request.state = state;
  // Resetting `_request` to its idle default as it is queued lets the next payment start before a
  // screen has taken this result.
  _results.push_back(std::exchange(_request, {}));
}

void PayManager::book(const PayReq& result) {
  const bool succeeded = result.state == PayState::Succeeded;
  // Success and failure are both recorded, a cancelled payment is not; below this point only a
  // success goes on.
  if (succeeded || result.state == PayState::Failed)
    BuyRecordManager::getBuyRecordManager()->onPayRet(succeeded, result.info.yuan);
  if (!succeeded) return;

  const auto add = [&](int32_t& total) {
    // The sum is made in 64 bits and capped at INT32_MAX: 2147483000 plus 5000 would overflow an
    // int32_t and gives 2147483647 instead.
    total = static_cast<int32_t>(
        std::min<int64_t>(int64_t{total} + result.info.beans + result.info.bonusBeans, INT32_MAX));
  };
  NetUser& me = *NetUser::getMyNetUser();
  if (result.type == PayType::Rubies) {
    add(me.rubies);
    // Passes the new total, not the amount bought, so that the property list agrees with
    // `me.rubies`.
    PropertyManager::getPropertyManager()->setCount(Property::kRuby, me.rubies);
    return;
  }
  add(me.beans);
  // When GlobalData holds a kept bean count, it gets the same credit, so the two do not drift
  // apart by this purchase.
  if (auto& kept = GlobalData::getGlobalData()->keptBeans) add(*kept);
}

void PayManager::update() {
  // The listener's return value decides: until it is true the result stays at the front and is
  // offered again next frame. One result at most leaves the queue per frame.
  if (isPayRet() && CoreListener::get().onPayRet(_results.front())) _results.pop_front();
}

}  // namespace landlord
