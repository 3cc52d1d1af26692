/*
 * Offers each stanza to the registered handlers in two passes, one per level, while they may add
 * or remove handlers. Removal just nulls an entry, so positions hold during a dispatch; an add
 * made outside any dispatch erases the nulls.
 */
#include "xmpp/StanzaHandlers.h"

#include "xmpp/ExceptionGuard.h"

namespace buzz {

void StanzaHandlers::add(XmppStanzaHandler* handler, HandlerLevel level) {
    if (_dispatchDepth == 0)
        std::erase_if(_entries, [](const Entry& entry) { return !entry.handler; });
    if (level != HandlerLevel::None)
        _entries.push_back({handler, level});
}

void StanzaHandlers::remove(const XmppStanzaHandler* handler) {
    for (Entry& entry : _entries) {
        if (entry.handler == handler)
            entry.handler = nullptr;
    }
}

bool StanzaHandlers::dispatch(const XmlElement& stanza) {
    // Stays true if the handler throws, as offer() then returns nothing.
    bool taken = true;
    ++_dispatchDepth;
    talk_base::runGuarded([&] { taken = offer(stanza); });
    --_dispatchDepth;
    return taken;
}

bool StanzaHandlers::offer(const XmlElement& stanza) {
    const std::size_t count = _entries.size(); // A handler added meanwhile starts with the next stanza.
    for (const HandlerLevel level : {HandlerLevel::Single, HandlerLevel::Type}) {
        for (std::size_t i = 0; i < count; ++i) {
            // A copy, because HandleStanza may add a handler and so move the vector's storage.
            const Entry entry = _entries[i];
            if (entry.level == level && entry.handler && entry.handler->HandleStanza(&stanza))
                return true;
        }
    }
    return false;
}

} // namespace buzz
