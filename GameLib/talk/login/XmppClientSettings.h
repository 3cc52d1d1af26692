// The description of a login: who, where, how, and the facts about this client that go with it.
#pragma once

#include "sdk/location/LocationStruct.h"
#include "sdk/util/Md5.h"
#include "xmpp/CryptString.h"
#include "xmpp/SocketAddress.h"

#include <string>

namespace buzz {

struct XmppUserSettings {
    /// The node of the user's JID.
    std::string user;
    /// The XMPP domain.
    std::string host;
    /// The password or login token.
    talk_base::CryptString pass;
    /// For a pre-login step.
    std::string auth_cookie;
    std::string resource;
    /// TLS from the first byte on; there is no STARTTLS.
    bool use_tls = false;
    bool allow_plain = false;

    void set_user_MD5(std::string_view text) { user = ulmek::md5(text); }
};

struct XmppClientSettings : XmppUserSettings {
    /// The certificate must match this host name, not the XMPP domain.
    talk_base::SocketAddress server;
    /// The domain of the game service.
    std::string game_domain;

    // The connection is always direct TCP, whatever these say.
    int protocol = 0;
    std::string proxy_host;
    int proxy_port = 80;
    bool use_proxy_auth = false;
    std::string proxy_user;
    talk_base::CryptString proxy_pass;

    std::string app_version;
    std::string platform;
    /// The store's public key.
    std::string billing_key;
    std::string language = "english";
    std::string app_name;
    std::string notify_url;
    std::string network_type;
    /// When empty, the three device ids are not sent either.
    std::string login_type;
    std::string device_id;
    std::string old_user_device_id;
    std::string old_user_android_id;
    LocationStruct location;
};

} // namespace buzz
