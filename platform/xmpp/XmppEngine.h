// One XMPP stream: bytes in, stanzas to their handlers, bytes out. It knows no socket, and leaves the login to a
// subclass.
#pragma once

#include "xmpp/XmlStreamParser.h"
#include "xmpp/XmppSession.h"

namespace buzz {

class XmppEngine {
public:
    using HandlerLevel = buzz::HandlerLevel;

    enum class State { None = 0, Start = 1, Opening = 2, Open = 3, Closed = 4 };

    /// Why a stream closed. The numbers reach the application.
    enum class Error {
        None = 0,
        Xml = 1,
        Stream = 2,
        Version = 3,
        Unauthorized = 4,
        Tls = 5,
        Auth = 6,
        Bind = 7,
        ConnectionClosed = 8,
        DocumentClosed = 9,
        Socket = 10,
        NetworkTimeout = 11,
        MissingUsername = 12,
        TlsNotSupported = 13,
        TlsRequired = 14,
    };

    /// The connection under the stream, and whoever follows its state. It may call back into the engine.
    class Host {
    public:
        virtual ~Host() = default;
        /// Once per outermost engine call, with all that the call produced.
        virtual void WriteOutput(std::string_view bytes) = 0;
        virtual void StartTls(const std::string& domain) = 0;
        virtual void CloseConnection() = 0;
        virtual void OnStateChange(State state) = 0;
    };

    XmppEngine(Host& host, StanzaHandlers& handlers) : _host(host), _handlers(handlers) {}
    XmppEngine(const XmppEngine&) = delete;
    XmppEngine& operator=(const XmppEngine&) = delete;
    virtual ~XmppEngine() = default;

    /// The connection is up: the login begins.
    XmppReturnStatus Connect();
    void HandleInput(std::string_view bytes);
    XmppReturnStatus SendStanza(const XmlElement& stanza);
    /// Ends the stream with Error::None.
    void Disconnect();

    /// The login has succeeded. Only counts while the stream is opening.
    void SignalBound(const Jid& jid);
    /// Closes the stream. The first reason given is the one that stays.
    void SignalError(Error error, int subcode);

    State state() const { return _state; }
    Error error() const { return _error; }
    int subcode() const { return _subcode; }
    /// The server's own account of an Error::Stream, or null.
    const XmlElement* streamError() const { return _streamError ? &*_streamError : nullptr; }
    const Jid& boundJid() const { return _boundJid; }

protected:
    /// Gives the login the stream header, an element, or null when the connection is up. False once there is no login.
    virtual bool offerToLogin(const XmlElement* element, bool isHeader) = 0;
    /// Has the login keep a stanza for later. False once there is no login.
    virtual bool holdForLogin(const XmlElement& stanza) = 0;

    Host& host() { return _host; }
    /// What is appended here leaves when the outermost call returns.
    std::string& output() { return _output; }
    void resetParser() { _parser.reset(); }

private:
    template <class Work>
    void call(Work work);
    void finishCall();
    void enter(State state);
    void receive(const XmlElement& stanza);
    void refuse(const XmlElement& request);

    Host& _host;
    StanzaHandlers& _handlers;
    XmlStreamParser _parser;
    std::string _output;
    int _callDepth = 0;
    State _state = State::Start;
    bool _closeReported = false;
    Error _error = Error::None;
    int _subcode = 0;
    std::optional<XmlElement> _streamError;
    Jid _boundJid;
};

} // namespace buzz
