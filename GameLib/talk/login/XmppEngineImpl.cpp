/*
 * Adds the login phase and the stream header to the general engine. While the login task exists,
 * incoming elements go to it and outgoing stanzas are queued in it. Once it is done it is
 * destroyed, and both hooks return false from then on.
 */
#include "talk/login/XmppEngineImpl.h"

#include "talk/login/XmppLoginTask.h"
#include "xmpp/Constants.h"

namespace buzz {

std::unique_ptr<XmppEngineImpl> XmppEngineImpl::Create(Host& host, StanzaHandlers& handlers, Options options) {
    return std::make_unique<XmppEngineImpl>(host, handlers, std::move(options));
}

XmppEngineImpl::XmppEngineImpl(Host& host, StanzaHandlers& handlers, Options options)
    : XmppEngine(host, handlers), _options(std::move(options)), _login(std::make_unique<XmppLoginTask>(*this)) {}

XmppEngineImpl::~XmppEngineImpl() = default;

bool XmppEngineImpl::offerToLogin(const XmlElement* element, bool isHeader) {
    if (!_login)
        return false;
    _login->IncomingStanza(element, isHeader);
    // The task can finish inside its own call, so it is deleted only after that has returned. The
    // element that ended the login still counts as taken.
    if (_login->isDone())
        _login.reset();
    return true;
}

bool XmppEngineImpl::holdForLogin(const XmlElement& stanza) {
    if (_login)
        _login->OutgoingStanza(stanza);
    return _login != nullptr;
}

void XmppEngineImpl::InternalSendStart(const std::string& domain) {
    const std::pair<std::string_view, std::string_view> attributes[] = {
        {"to", _options.tlsServerHostname.empty() ? domain : _options.tlsServerHostname},
        {"xml:lang", _options.language.empty() ? std::string_view("*") : _options.language},
        {"version", "1.0"},
        {"uversion", "2.0"},
        {"xmlns:stream", NS_STREAM},
        {"xmlns", NS_CLIENT},
    };
    std::string& out = output();
    out += "<stream:stream";
    for (const auto& [name, value] : attributes) {
        out.append(" ").append(name).append("=\"");
        appendEscapedAttribute(out, value);
        out += '"';
    }
    // Ends with ">" and not "/>", because the stream element stays open for the whole connection.
    out += ">\r\n";
}

void XmppEngineImpl::startTls() {
    host().StartTls(_options.tlsServerDomain.empty() ? user().domain() : _options.tlsServerDomain);
    // Set when TLS is requested, not when the handshake is complete.
    _encrypted = true;
    _options.useTls = false;
}

} // namespace buzz
