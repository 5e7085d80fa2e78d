// The one check of a phone number that the player typed.
#pragma once

#include <string_view>

namespace landlord {

class TipItem;

/// True for exactly eleven digits. Otherwise the toast asks for another, and the reason is logged under
/// `caller`. The number itself is personal: never log it.
bool checkPhoneNumber(std::string_view typed, TipItem& toast, std::string_view caller);

}  // namespace landlord
