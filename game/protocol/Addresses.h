// Who is who on the server.
#pragma once

#include "xmpp/XmppSession.h"

#include <string_view>

namespace wire {

buzz::Jid gameService();

/// Whether `sender` is somebody else's account. The server relays what players send each other, so such a stanza
/// can claim anything.
bool isAnotherPlayer(std::string_view sender, const buzz::XmppSession* session);

} // namespace wire
