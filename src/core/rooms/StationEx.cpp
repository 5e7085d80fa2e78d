/*
 * Decodes a station's flags from the decimal digits of its fourth rule word. Nothing is cached, so
 * each call, including those made while sorting, reads the word again.
 */
#include "core/rooms/StationEx.h"

#include "core/CommonFunction.h"
#include "engine/Log.h"

namespace landlord {
namespace {

// The places of the flags in the fourth rule word, from the units. Two of them take two digits.
constexpr int kLaiziDigit = 1, kSortDigits = 2, kTypeDigit = 4, kMatchDigit = 5, kShowDigits = 7,
              kRechargeDigit = 9, kNoQuickEnterDigit = 10;

// For the word 1234567 and lower 2, digit 3 is 5 and digit 2 is 6, which gives 56.
int twoDigits(const StationEx& station, int lower) {
  return station.getDigit(lower + 1) * 10 + station.getDigit(lower);
}

}  // namespace

int StationEx::getDigit(int position) const {
  return CommonFunction::getDigit(addInfo.dwRule4, position);
}

bool StationEx::isLaizi() const {
  return getDigit(kLaiziDigit) == 1;
}

int StationEx::getPaixu() const {
  const int key = twoDigits(*this, kSortDigits);
  Log::debug("StationEx::getPaixu :{}", key);
  return key;
}

int StationEx::getStationType() const {
  return getDigit(kTypeDigit);
}

enStationMatchType StationEx::getMatchType() const {
  using enum enStationMatchType;
  const enStationMatchType type{getDigit(kMatchDigit)};
  // Digits without a named type, such as 5, become Normal.
  return type == RubyMatch || type == Knockout || type == Shake || type == Practice ? type : Normal;
}

bool StationEx::isShowStation() const {
  constexpr int kThisEdition = 2;
  const int editions = twoDigits(*this, kShowDigits);
  // The two digits form a bit mask, and 0 means every edition: 6 (4 + 2) is shown, 5 (4 + 1) is
  // not.
  return editions == 0 || (editions & kThisEdition) != 0;
}

int StationEx::tipRechargeYuan() const {
  constexpr int kYuan[] = {2, 5, 10, 15, 20};
  const int digit = getDigit(kRechargeDigit);
  // Digit 3 gives 15; 0 and digits above 4 fall back to 2.
  return kYuan[digit > 0 && digit < std::ssize(kYuan) ? digit : 0];
}

int StationEx::quickEnterRoomFlag() const {
  return getDigit(kNoQuickEnterDigit);
}

}  // namespace landlord
