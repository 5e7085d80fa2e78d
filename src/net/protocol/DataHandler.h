// Where every received frame is handed to its handler. A frame that is malformed, or that came over the wrong
// link, is dropped whole with a log line. Game loop only.
#pragma once

#include <functional>

#include "wire/Frame.h"

namespace landlord {

class CEncTcp;
class MessageDelegate;

/// Handles one deciphered frame. A handler may close `link`, so the caller must not use it afterwards.
void OnSocketReadEvent(wire::ByteSpan frame, CEncTcp& link);

// For the handlers.

MessageDelegate* dispatcher();

/// Stands in a log line where the value would be a secret.
inline constexpr std::string_view kLeftOut = "(left out)";
void logMalformed(const wire::Message& message);

/// Calls `handler`, with `arguments` in front of the record, if the message gave one.
template <class T, class Handler, class... Arguments>
void ifSound(const wire::Message& message, const std::optional<T>& record, Handler handler,
             Arguments... arguments) {
  if (record)
    std::invoke(handler, arguments..., *record);
  else
    logMalformed(message);
}

/// The same for a record of fixed layout.
template <class T, class Handler, class... Arguments>
void withRecord(const wire::Message& message, Handler handler, Arguments... arguments) {
  ifSound(message, wire::read<T>(message.body), handler, arguments...);
}

}  // namespace landlord
