// The login: TLS at once, the stream header and one login element in one write, and one element in answer.
#pragma once

#include "talk/login/Sasl.h"
#include "xmpp/XmppEngine.h"

namespace buzz {

class XmppEngineImpl;

/// Nothing is negotiated: no stream features, no STARTTLS, no resource binding.
class XmppLoginTask {
public:
    explicit XmppLoginTask(XmppEngineImpl& engine) : _engine(engine) {}

    /// The server's stream header (`isStart`), an element after it, or null when the connection is up.
    void IncomingStanza(const XmlElement* element, bool isStart);
    /// Keeps a copy to send once the login has succeeded.
    void OutgoingStanza(const XmlElement& element) { _queued.push_back(element); }
    bool isDone() const { return _step == Step::Done; }

    // For a server that announces features, which the game server doesn't.
    bool HandleFeatures(const XmlElement& element);
    const XmlElement* GetFeature(const QName& name) const { return _features ? _features->child(name) : nullptr; }

private:
    enum class Step { Start, TlsStart, Authenticate, AwaitHeader, AwaitResult, Done };

    /// Takes one step. False when it must wait, or has ended.
    bool Advance();
    Step authenticate();
    Step readHeader(const XmlElement& element);
    Step readResult(const XmlElement& element);
    Step fail(XmppEngine::Error error);
    bool HandleStartStream(const XmlElement& element);
    void FlushQueuedStanzas();

    XmppEngineImpl& _engine;
    Step _step = Step::Start;
    const XmlElement* _incoming = nullptr;
    bool _isStart = false;
    std::string _streamId;
    std::unique_ptr<SaslMechanism> _mechanism;
    std::optional<XmlElement> _features;
    std::vector<XmlElement> _queued;
};

} // namespace buzz
