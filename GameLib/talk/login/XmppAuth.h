// The pre-login object that needs no network step.
#pragma once

#include "talk/login/PreXmppAuth.h"

// Keeps the credentials of one login and reports itself done as soon as it is started, so a caller
// that polls IsAuthDone() goes on without a round trip.
class XmppAuth : public buzz::PreXmppAuth {
public:
    /// `settings` must outlive this object.
    explicit XmppAuth(const buzz::XmppClientSettings* settings) : _settings(settings) {}

    void StartPreXmppAuth(const buzz::Jid& jid, const talk_base::SocketAddress& server,
                          const talk_base::CryptString& pass, const std::string& cookie) override;

    bool IsAuthDone() const override { return _done; }
    // True even before the start, so IsAuthDone() has to be asked first, as XmppClient's pre-login
    // step does.
    bool IsAuthorized() const override { return true; }
    bool HadError() const override { return false; }
    int GetError() const override { return 0; }
    buzz::CaptchaChallenge GetCaptchaChallenge() const override { return {}; }
    std::string GetAuthCookie() const override { return _cookie; }

    std::string ChooseBestSaslMechanism(const std::vector<std::string>& offered, bool encrypted) override;
    std::unique_ptr<buzz::SaslMechanism> CreateSaslMechanism(std::string_view name) override;

private:
    buzz::Jid _jid;
    talk_base::CryptString _password;
    std::string _cookie;
    bool _done = false;
    // Not owned. It is read when a PLAIN mechanism is created, which can be long after
    // construction.
    const buzz::XmppClientSettings* _settings;
};
