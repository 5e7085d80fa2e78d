/*
 * Converts IPv4 addresses between dotted text and a uint32_t kept in network byte order, so
 * neither direction swaps bytes.
 */
#include "net/link/Endpoint.h"

#include <arpa/inet.h>

namespace landlord {

std::optional<uint32_t> parseAddress(const std::string& text) {
  in_addr address{};
  if (inet_pton(AF_INET, text.c_str(), &address) != 1) return std::nullopt;
  return address.s_addr;
}

std::string dottedAddress(uint32_t address) {
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address, text, sizeof text);
  return text;
}

}  // namespace landlord
