// The three ways a task talks: send and forget, ask and wait, listen and acknowledge.
#pragma once

#include "protocol/FieldWriter.h"
#include "xmpp/XmppTask.h"

#include <optional>

namespace wire {
class Fields;
}

namespace buzz {

/// Sends the stanza that its builder kept, and ends.
class StanzaTask : public XmppTask {
public:
    /// Null until it is built.
    const XmlElement* packet() const { return _packet ? &*_packet : nullptr; }

protected:
    using XmppTask::XmppTask;

    /// Runs a builder, unless the task has started and so has sent what it had.
    template <class Builder>
    XmppReturnStatus BuildOnce(const Builder& build) {
        if (state() != kInit)
            return XmppReturnStatus::BadState;
        build();
        return XmppReturnStatus::Ok;
    }

    XmlElement& Keep(XmlElement stanza) { return _packet.emplace(std::move(stanza)); }
    /// Keeps `iq` with an empty query in `ns`, and returns the query's writer.
    wire::FieldWriter KeepQuery(XmlElement iq, std::string_view ns);
    bool SendPacket();

    State ProcessStart() override;

private:
    std::optional<XmlElement> _packet;
};

/// Sends an IQ and ends with the first reply that bears its id, or else raises SignalTaskTimeout.
class IqRequestTask : public StanzaTask {
public:
    static constexpr std::chrono::seconds kTimeout{30};

    bool HandleStanza(const XmlElement* stanza) override;

protected:
    explicit IqRequestTask(XmppSession* client, HandlerLevel level = HandlerLevel::Single);

    /// The tag and the counter's value, which then goes up.
    static std::string CountedId(std::string_view tag, unsigned& counter);

    virtual bool IsReply(const XmlElement* stanza) const;
    /// Reads the reply and reports it. The task ends even if this throws.
    virtual void Signal(const XmlElement* reply) = 0;

    State ProcessStart() override;
    State ProcessResponse() override;
    State OnTimeout() override;

private:
    bool _answered = false;
};

/// Takes every IQ with the watched child for as long as the session lasts, and acknowledges those of type "set".
class IqPushTask : public XmppTask {
public:
    bool HandleStanza(const XmlElement* stanza) override;

protected:
    /// `watched` must view texts that outlive the task.
    IqPushTask(XmppSession* client, const QName& watched);

    wire::Fields QueryOf(const XmlElement* iq) const;

    virtual bool IsPush(const XmlElement* stanza) const;
    /// Reads the push and reports it. The acknowledgement follows even if this throws.
    virtual void Signal(const XmlElement* push) = 0;

    State ProcessStart() override;

private:
    void SendResponseToServer(const XmlElement& push);

    QName _watched;
};

} // namespace buzz
