// The XMPP engine with the game server's own stream header and login.
#pragma once

#include "talk/login/Sasl.h"
#include "xmpp/XmppEngine.h"

namespace buzz {

class XmppLoginTask;

class XmppEngineImpl : public XmppEngine {
public:
    struct Options {
        Jid user;
        std::string language;
        bool useTls = false;
        /// The "to" of the stream header. Empty: the user's domain.
        std::string tlsServerHostname;
        /// The name that the certificate must carry. Empty: the user's domain.
        std::string tlsServerDomain;
    };

    static std::unique_ptr<XmppEngineImpl> Create(Host& host, StanzaHandlers& handlers, Options options);
    XmppEngineImpl(Host& host, StanzaHandlers& handlers, Options options);
    ~XmppEngineImpl() override;

    const Jid& user() const { return _options.user; }
    bool isEncrypted() const { return _encrypted; }
    /// Before Connect.
    void setSaslHandler(std::unique_ptr<SaslHandler> handler) { _saslHandler = std::move(handler); }

private:
    friend class XmppLoginTask;

    bool offerToLogin(const XmlElement* element, bool isHeader) override;
    bool holdForLogin(const XmlElement& stanza) override;

    void InternalSendStart(const std::string& domain);
    void InternalSendStanza(const XmlElement& stanza) { stanza.appendTo(output()); }
    void startTls();

    Options _options;
    bool _encrypted = false;
    std::unique_ptr<SaslHandler> _saslHandler;
    std::unique_ptr<XmppLoginTask> _login;
};

} // namespace buzz
