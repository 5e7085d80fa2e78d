// The handlers of what is meant for the player to read: server texts, message boxes, system messages and
// chat.
#pragma once

#include "wire/Frame.h"

namespace landlord {

void RecvCMMessage(const wire::Message& message);
void RecvClientMsg(const wire::Message& message);
void RecvChatMessage(const wire::Message& message);

}  // namespace landlord
