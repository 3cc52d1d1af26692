// The mechanisms that carry a credential to the server, and the handlers that make them.
#pragma once

#include "xmpp/CryptString.h"
#include "xmpp/Jid.h"
#include "xmpp/XmlElement.h"

#include <optional>

namespace buzz {

struct XmppClientSettings;

inline constexpr std::string_view kPlainMechanism = "PLAIN";

/// What the login knows about this client. The location and the network type are not sent.
struct ClientFacts {
    std::string platform;
    std::string appVersion;
    std::string resource;
    std::string language;
    std::string latitude;
    std::string longitude;
    std::string networkType;
    std::string loginType;
    std::string deviceId;
    std::string oldDeviceId;
    std::string oldAndroidId;

    static ClientFacts of(const XmppClientSettings& settings);
};

class SaslMechanism {
public:
    virtual ~SaslMechanism() = default;
    virtual std::string name() const = 0;
    /// The element that opens the authentication, if the mechanism can build one.
    virtual std::optional<XmlElement> StartSaslAuth() = 0;
};

class SaslHandler {
public:
    virtual ~SaslHandler() = default;
    /// Empty when none of the offered ones will do.
    virtual std::string ChooseBestSaslMechanism(const std::vector<std::string>& offered, bool encrypted) = 0;
    /// Null for a name that the handler doesn't know.
    virtual std::unique_ptr<SaslMechanism> CreateSaslMechanism(std::string_view name) = 0;
};

/// Builds the game server's one-step login element: the PLAIN credential with the client's facts around it.
class SaslPlainMechanism : public SaslMechanism {
public:
    SaslPlainMechanism(Jid user, const talk_base::CryptString& password, ClientFacts facts)
        : _user(std::move(user)), _password(password), _facts(std::move(facts)) {}

    std::string name() const override { return std::string(kPlainMechanism); }
    std::optional<XmlElement> StartSaslAuth() override;

private:
    Jid _user;
    talk_base::CryptString _password;
    ClientFacts _facts;
};

class SaslCookieMechanism : public SaslMechanism {
public:
    SaslCookieMechanism(std::string mechanism, std::string username, std::string cookie, std::string tokenService = {})
        : _mechanism(std::move(mechanism)), _username(std::move(username)), _cookie(std::move(cookie)),
          _tokenService(std::move(tokenService)) {}

    std::string name() const override { return _mechanism; }
    std::optional<XmlElement> StartSaslAuth() override;

private:
    std::string _mechanism;
    std::string _username;
    std::string _cookie;
    std::string _tokenService;
};

class PlainSaslHandler : public SaslHandler {
public:
    PlainSaslHandler(Jid user, const talk_base::CryptString& password, bool allowPlain, ClientFacts facts)
        : _user(std::move(user)), _password(password), _allowPlain(allowPlain), _facts(std::move(facts)) {}

    std::string ChooseBestSaslMechanism(const std::vector<std::string>& offered, bool encrypted) override;
    std::unique_ptr<SaslMechanism> CreateSaslMechanism(std::string_view name) override;

private:
    Jid _user;
    talk_base::CryptString _password;
    bool _allowPlain;
    ClientFacts _facts;
};

} // namespace buzz
