// Who is offered an incoming stanza, and in what order.
#pragma once

#include "xmpp/XmlElement.h"

#include <vector>

namespace buzz {

/// Lower levels are asked first.
enum class HandlerLevel {
    /// Sees no stanza.
    None = 0,
    /// Waits for one reply.
    Single = 2,
    /// Takes every stanza of some type.
    Type = 4,
};

class XmppStanzaHandler {
public:
    virtual ~XmppStanzaHandler() = default;
    /// True takes the stanza: no later handler sees it.
    virtual bool HandleStanza(const XmlElement* stanza) = 0;
};

/// Handlers may be added and removed while a stanza is being offered.
class StanzaHandlers {
public:
    void add(XmppStanzaHandler* handler, HandlerLevel level);
    void remove(const XmppStanzaHandler* handler);

    /// Offers the stanza by level, oldest handler first, and says whether one took it. What a handler throws is
    /// logged, and the stanza counts as taken.
    bool dispatch(const XmlElement& stanza);

private:
    struct Entry {
        XmppStanzaHandler* handler; // Null once removed.
        HandlerLevel level;
    };

    bool offer(const XmlElement& stanza);

    std::vector<Entry> _entries;
    int _dispatchDepth = 0;
};

} // namespace buzz
