/*
 * Resolves a host name on a worker thread: start leaves a future in _answer, the worker fulfils
 * it, and take polls it without waiting.
 */
#include "net/link/Resolver.h"

#include <netdb.h>

#include "net/LinkProbe.h"
#include "net/link/Endpoint.h"

namespace landlord {
namespace {

Resolver::Addresses lookUp(const std::string& host) {
  // One socket type, or each address could come back once per type.
  const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return {};
  Resolver::Addresses addresses;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next)
    addresses.push_back(dottedAddress(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr));
  freeaddrinfo(found);
  return addresses;
}

}  // namespace

void Resolver::start(const std::string& host) {
  // An answer that is ready but not yet taken holds off a new look-up as well.
  if (_answer.valid()) return;
  std::promise<Addresses> promise;
  _answer = promise.get_future();
  if (parseAddress(host)) return promise.set_value({host});

  ++LinkProbe::lookUps;
  _worker = std::async(std::launch::async, [host, result = std::move(promise)]() mutable {
    result.set_value(lookUp(host));
    --LinkProbe::lookUps;
  });
}

std::optional<Resolver::Addresses> Resolver::take() {
  if (!_answer.valid() || _answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return std::nullopt;
  // get leaves _answer invalid, which lets the next start through.
  return _answer.get();
}

}  // namespace landlord
