// An optional step before the XMPP login, which then supplies the login's mechanisms.
#pragma once

#include "talk/login/Sasl.h"
#include "xmpp/Signal.h"
#include "xmpp/SocketAddress.h"

namespace buzz {

struct CaptchaChallenge {
    std::string token;
    std::string imageUrl;
};

class PreXmppAuth : public SaslHandler {
public:
    /// SignalAuthDone follows, perhaps within the call.
    virtual void StartPreXmppAuth(const Jid& jid, const talk_base::SocketAddress& server,
                                  const talk_base::CryptString& pass, const std::string& cookie) = 0;

    virtual bool IsAuthDone() const = 0;
    virtual bool IsAuthorized() const = 0;
    /// Whether the step itself failed, as opposed to the credentials being refused.
    virtual bool HadError() const = 0;
    virtual int GetError() const = 0;
    virtual CaptchaChallenge GetCaptchaChallenge() const = 0;
    virtual std::string GetAuthCookie() const = 0;

    sigslot::signal<> SignalAuthDone;
};

} // namespace buzz
