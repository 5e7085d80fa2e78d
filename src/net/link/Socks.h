// The client's side of the SOCKS handshakes (RFC 1928 and 1929, and SOCKS4).
#pragma once

#include "net/link/FdPack.h"

namespace landlord {

/// Asks the proxy at the other end of `socket` for a way through to `target`. Reads no byte beyond the
/// proxy's answer.
bool socksHandshake(FdPack& socket, const Proxy& proxy, Endpoint target);

}  // namespace landlord
