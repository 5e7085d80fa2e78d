// The digest that device identities and the login's password are sent as.
#pragma once

#include <string>
#include <string_view>

namespace landlord {

/// 32 lowercase hexadecimal digits; empty on a system that forbids MD5.
std::string md5Hex(std::string_view text);

}  // namespace landlord
