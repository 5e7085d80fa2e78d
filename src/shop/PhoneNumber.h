// The one check of a phone number that the player typed.
#pragma once

#include <string_view>

namespace landlord {

class TipItem;

/// What one dialog writes to the log while it checks a number.
struct PhoneNumberLog {
  /// Has one place-holder, for the number with each of its characters masked: the number is personal.
  std::string_view typed;
  std::string_view otherCharacter;
  std::string_view wrongLength;
  /// The prize exchange also takes a thirteenth character for a wrong one.
  bool twelveAtMost = false;
};

/// True for exactly eleven digits among the first fifteen characters. Otherwise the toast asks for another,
/// and the reason is logged.
bool checkPhoneNumber(std::string_view typed, TipItem& toast, const PhoneNumberLog& log);

}  // namespace landlord
