// Protects the remembered passwords with AES-256-GCM. The key is made for each installation and lies beside
// the stored settings in "account.key", which only its owner can read. A key file that cannot be read is
// left as it is, and a damaged one is set aside, so that the passwords sealed with it are never lost to a new
// key.
#pragma once

#include <string>
#include <string_view>

namespace landlord::SecretBox {

/// The form to store. Empty, never the clear text, when no key can be had: the caller then keeps what it
/// stored before.
std::string seal(std::string_view secret);

/// Whether a stored value is in the sealed form, which any key may have made.
bool isSealed(std::string_view stored);

/// The secret of a stored value; empty when it was altered or sealed with another key. A value that an
/// earlier version stored in the clear is given as it is.
std::string open(std::string_view stored);

}  // namespace landlord::SecretBox
