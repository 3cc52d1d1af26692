// The pings that notice a dead connection. Their signals are raised on the network thread.
#pragma once

#include "protocol/IqTasks.h"

namespace buzz {

/// Pings in pairs for as long as the session lasts: one that must be answered in time, then at once one whose answer
/// isn't awaited, then a pause.
class PeriodicPingOutTask : public StanzaTask {
public:
    static constexpr std::chrono::seconds kCycle{30};

    explicit PeriodicPingOutTask(XmppSession* client);

    /// Only builds the ping; starting the task sends it.
    XmppReturnStatus Send();
    bool HandleStanza(const XmlElement* stanza) override;

    sigslot::signal<> SignalPingFailed;

private:
    State ProcessStart() override;
    State ProcessResponse() override;
    State OnTimeout() override;
    void KeepPing();

    bool awaitingReply = false;
    bool _answered = false;
};

/// One ping with a short limit.
class PingOutTask : public IqRequestTask {
public:
    static constexpr std::chrono::seconds kLimit{15};

    explicit PingOutTask(XmppSession* client);

    /// Only builds the ping; starting the task sends it.
    XmppReturnStatus Send();

    sigslot::signal<> SignalPingFailed;

private:
    bool IsReply(const XmlElement* stanza) const override;
    void Signal(const XmlElement*) override {}
    State OnTimeout() override;
};

} // namespace buzz
