#include "shop/PhoneNumber.h"

#include "engine/Log.h"
#include "ui/text/TipItem.h"

namespace landlord {

bool checkPhoneNumber(std::string_view typed, TipItem& toast, std::string_view caller) {
  constexpr size_t kDigits = 11;
  const bool onlyDigits = typed.find_first_not_of("0123456789") == std::string_view::npos;
  if (onlyDigits && typed.size() == kDigits) return true;
  Log::info("{} 电话号码不符合规则{}", caller, onlyDigits ? "，长度不为11" : ",有其他字符");
  toast.show("电话号码不符合规则,请重新输入");
  return false;
}

}  // namespace landlord
