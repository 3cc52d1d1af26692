// Where the test hooks record and disturb the traffic. It does nothing until they are used.
#pragma once

#include "server/TestHooks.h"
#include "server/wire/Request.h"

#include <map>

namespace server {

struct Wiretap {
    using Filter = std::function<void(Outgoing&)>;

    /// Only the one-time change that has been arranged for this kind, if any.
    void changeIfArranged(Outgoing& stanza);
    void tamperWith(Outgoing& stanza);
    /// Throws the refusal that has been arranged for this kind of request, if any.
    void refuseIfArranged(std::string_view kind);

    bool recording = false;
    std::vector<Traffic> received;
    std::vector<Traffic> sent;

    /// By kind; each is used once, oldest first.
    std::multimap<std::string, Filter, std::less<>> changes;
    std::multimap<std::string, Refusal, std::less<>> refusals;
    Filter filter;
};

} // namespace server
