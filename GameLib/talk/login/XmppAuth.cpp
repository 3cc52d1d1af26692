/*
 * Meets the pre-login step without any network traffic: the start call stores the credentials,
 * sets the done flag and raises the signal before it returns. The stored values later feed the
 * SASL mechanisms, the cookie for the token mechanism and the password for PLAIN.
 */
#include "talk/login/XmppAuth.h"

#include <algorithm>

namespace {

constexpr std::string_view kTokenMechanism = "X-GOOGLE-TOKEN";
constexpr std::string_view kCookieMechanism = "X-GOOGLE-COOKIE";

} // namespace

void XmppAuth::StartPreXmppAuth(const buzz::Jid& jid, const talk_base::SocketAddress&,
                                const talk_base::CryptString& pass, const std::string& cookie) {
    _jid = jid;
    _password = pass;
    _cookie = cookie;
    // Set before the signal, so that a slot which asks IsAuthDone() at once gets true.
    _done = true;
    SignalAuthDone();
}

std::string XmppAuth::ChooseBestSaslMechanism(const std::vector<std::string>& offered, bool) {
    // The order is the preference. With an empty cookie the first two names are passed over, so an
    // offer of X-GOOGLE-TOKEN and PLAIN yields PLAIN.
    for (const std::string_view name : {kTokenMechanism, kCookieMechanism, buzz::kPlainMechanism}) {
        const bool haveCredential = name == buzz::kPlainMechanism || !_cookie.empty();
        if (haveCredential && std::ranges::count(offered, name) > 0)
            return std::string(name);
    }
    return {};
}

std::unique_ptr<buzz::SaslMechanism> XmppAuth::CreateSaslMechanism(std::string_view name) {
    if (name == kTokenMechanism)
        return std::make_unique<buzz::SaslCookieMechanism>(std::string(name), _jid.Str(), _cookie);
    if (name == buzz::kPlainMechanism)
        return std::make_unique<buzz::SaslPlainMechanism>(_jid, _password, buzz::ClientFacts::of(*_settings));
    return nullptr;
}
