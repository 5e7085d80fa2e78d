/*
 * Cuts the typed text to its first fifteen characters, sorts it into wrong character, wrong length
 * or valid, and logs and toasts a refusal.
 */
#include "shop/PhoneNumber.h"

#include <string>

#include "engine/Log.h"
#include "ui/text/TipItem.h"

namespace landlord {

bool checkPhoneNumber(std::string_view typed, TipItem& toast, const PhoneNumberLog& log) {
  constexpr size_t kDigits = 11, kKept = 15, kLongestScanned = 12;
  const std::string_view kept = typed.substr(0, kKept);
  Log::info(fmt::runtime(log.typed), std::string(kept.size(), '*'));

  const size_t wrong = kept.find_first_not_of("0123456789");
  const bool tooLong = log.twelveAtMost && kept.size() > kLongestScanned;
  // Empty input has no wrong character, so it is refused for its length. Twelve digits are too,
  // even with twelveAtMost set.
  if (wrong != std::string_view::npos || tooLong) {
    Log::info(fmt::runtime(log.otherCharacter));
  } else if (kept.size() != kDigits) {
    Log::info(fmt::runtime(log.wrongLength));
  } else {
    return true;
  }
  toast.show("电话号码不符合规则,请重新输入");
  return false;
}

}  // namespace landlord
