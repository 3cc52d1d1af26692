// The names of XMPP's own elements and attributes, and of those that the game server adds to the login and to
// presence, friends and registration. Each game message keeps its own vocabulary beside its task.
#pragma once

#include "xmpp/QName.h"

namespace buzz {

// The stream
inline constexpr std::string_view NS_STREAM = "http://etherx.jabber.org/streams";
inline constexpr std::string_view NS_XMPP_STREAMS = "urn:ietf:params:xml:ns:xmpp-streams";
inline constexpr QName QN_STREAM_STREAM{NS_STREAM, "stream"};
inline constexpr QName QN_STREAM_FEATURES{NS_STREAM, "features"};
inline constexpr QName QN_STREAM_ERROR{NS_STREAM, "error"};
inline constexpr QName QN_STREAM_ERROR_TEXT{NS_XMPP_STREAMS, "text"};

// Attributes
inline constexpr QName QN_ID{"", "id"};
inline constexpr QName QN_TO{"", "to"};
inline constexpr QName QN_FROM{"", "from"};
inline constexpr QName QN_TYPE{"", "type"};
inline constexpr QName QN_XMLNS{"", "xmlns"};
inline constexpr QName QN_VERSION{"", "version"};
inline constexpr QName QN_MECHANISM{"", "mechanism"};
inline constexpr QName QN_CODE{"", "code"};
inline constexpr QName QN_NAME{"", "name"};
inline constexpr QName QN_JID{"", "jid"};
inline constexpr QName QN_SUBSCRIPTION{"", "subscription"};
inline constexpr QName QN_NODE{"", "node"};
inline constexpr QName QN_VER{"", "ver"};
inline constexpr QName QN_EXT{"", "ext"};
inline constexpr QName QN_STAMP{"", "stamp"};
inline constexpr QName QN_SECONDS{"", "seconds"};
inline constexpr QName QN_TITLE1{"", "title1"};
inline constexpr QName QN_TITLE2{"", "title2"};

// Stanzas
inline constexpr std::string_view NS_STANZA = "urn:ietf:params:xml:ns:xmpp-stanzas";
inline constexpr QName QN_IQ{NS_CLIENT, "iq"};
inline constexpr QName QN_MESSAGE{NS_CLIENT, "message"};
inline constexpr QName QN_PRESENCE{NS_CLIENT, "presence"};
inline constexpr QName QN_ERROR{NS_CLIENT, "error"};
inline constexpr QName QN_BODY{NS_CLIENT, "body"};
inline constexpr QName QN_SUBJECT{NS_CLIENT, "subject"};
inline constexpr QName QN_BOT{NS_CLIENT, "bot"};
inline constexpr QName QN_SHOW{NS_CLIENT, "show"};
inline constexpr QName QN_STATUS{NS_CLIENT, "status"};
inline constexpr QName QN_PRIORITY{NS_CLIENT, "priority"};
inline constexpr QName QN_NICK{"", "nick"};
inline constexpr QName QN_STANZA_TEXT{NS_STANZA, "text"};
inline constexpr QName QN_STANZA_FEATURE_NOT_IMPLEMENTED{NS_STANZA, "feature-not-implemented"};

// Values of "type"
inline constexpr std::string_view STR_GET = "get";
inline constexpr std::string_view STR_SET = "set";
inline constexpr std::string_view STR_RESULT = "result";
inline constexpr std::string_view STR_ERROR = "error";
inline constexpr std::string_view STR_CHAT = "chat";
inline constexpr std::string_view STR_GROUPCHAT = "groupchat";
inline constexpr std::string_view STR_UNAVAILABLE = "unavailable";
inline constexpr std::string_view STR_PROBE = "probe";
inline constexpr std::string_view STR_SUBSCRIBE = "subscribe";
inline constexpr std::string_view STR_UNSUBSCRIBE = "unsubscribe";
inline constexpr std::string_view STR_SUBSCRIBED = "subscribed";
inline constexpr std::string_view STR_UNSUBSCRIBED = "unsubscribed";

// The login
inline constexpr std::string_view NS_SASL = "urn:ietf:params:xml:ns:xmpp-sasl";
inline constexpr std::string_view NS_BIND = "urn:ietf:params:xml:ns:xmpp-bind";
inline constexpr std::string_view NS_GOOGLE_AUTH = "google:auth";
inline constexpr QName QN_SASL_ULMEKAUTH{NS_SASL, "ulmekauth"};
inline constexpr QName QN_SASL_AUTH{NS_SASL, "auth"};
inline constexpr QName QN_SASL_LOGIN_TYPE{NS_SASL, "type"};
inline constexpr QName QN_SASL_DEVICE_ID{NS_SASL, "deviceid"};
inline constexpr QName QN_SASL_OLD_DEVICE_ID{NS_SASL, "old_user_device_id"};
inline constexpr QName QN_SASL_ANDROID_ID{NS_SASL, "old_user_android_id"};
inline constexpr QName QN_SASL_VERSION{NS_SASL, "version"};
inline constexpr QName QN_SASL_PLATFORM{NS_SASL, "platform"};
inline constexpr QName QN_SASL_RESOURCE{NS_SASL, "resource"};
inline constexpr QName QN_SASL_LANGUAGE{NS_SASL, "language"};
inline constexpr QName QN_SASL_LOCATION_LATITUDE{NS_SASL, "latitude"};
inline constexpr QName QN_SASL_LOCATION_LONGITUDE{NS_SASL, "longitude"};
inline constexpr QName QN_SASL_NETWORK_TYPE{NS_SASL, "network_type"};
inline constexpr QName QN_SASL_SUCCESS{NS_SASL, "success"};
inline constexpr QName QN_SASL_JID{NS_SASL, "jid"};
inline constexpr QName QN_SASL_FAILURE{NS_SASL, "failure"};
inline constexpr QName QN_SASL_NOT_AUTHORIZED{NS_SASL, "not-authorized"};
inline constexpr QName QN_SASL_TLS_NOT_SUPPORTED{NS_SASL, "tls_not_supported"};
inline constexpr QName QN_SASL_USE_TLS{NS_SASL, "use_tls"};
inline constexpr QName QN_MISSING_USERNAME{NS_GOOGLE_AUTH, "missing-username"};
inline constexpr QName QN_AUTH_SERVICE{NS_GOOGLE_AUTH, "service"};
inline constexpr QName QN_BIND_VERSION{NS_BIND, "version"};
inline constexpr QName QN_BIND_PLATFORM{NS_BIND, "platform"};

// Extensions of presence and messages
inline constexpr std::string_view NS_DELAY = "jabber:x:delay";
inline constexpr std::string_view NS_CAPS = "http://jabber.org/protocol/caps";
inline constexpr std::string_view NS_MUC = "http://jabber.org/protocol/muc";
inline constexpr std::string_view NS_VCARD_UPDATE = "vcard-temp:x:update";
inline constexpr std::string_view NS_JISP = "jisp:x:jep-0038";
inline constexpr QName QN_DELAY_X{NS_DELAY, "x"};
inline constexpr QName QN_CAPS_C{NS_CAPS, "c"};
inline constexpr QName QN_MUC_X{NS_MUC, "x"};
inline constexpr QName QN_HISTORY{NS_MUC, "history"};
inline constexpr QName QN_VCARD_UPDATE_X{NS_VCARD_UPDATE, "x"};
inline constexpr QName QN_VCARD_UPDATE_PHOTO{NS_VCARD_UPDATE, "photo"};
inline constexpr QName QN_JISP{NS_JISP, "x"};

// Friends
inline constexpr std::string_view NS_ULMEK_FRIENDS = "ulmek:game:contacts";
inline constexpr QName QN_ULMEK_FRIENDS_QUERY{NS_ULMEK_FRIENDS, "query"};
inline constexpr QName QN_ULMEK_FRIENDS_FRIEND{NS_ULMEK_FRIENDS, "friend"};
inline constexpr QName QN_ULMEK_FRIENDS_NAME{NS_ULMEK_FRIENDS, "name"};
inline constexpr QName QN_ULMEK_FRIENDS_FBID{NS_ULMEK_FRIENDS, "fb_id"};
inline constexpr QName QN_ULMEK_FRIENDS_JABBERID{NS_ULMEK_FRIENDS, "jabber_id"};
inline constexpr QName QN_ULMEK_FRIENDS_VCARD{NS_ULMEK_FRIENDS, "vcard"};
inline constexpr QName QN_ULMEK_FRIENDS_STATUS{NS_ULMEK_FRIENDS, "status"};
inline constexpr QName QN_ULMEK_FRIENDS_END{NS_ULMEK_FRIENDS, "end"};
inline constexpr QName QN_ULMEK_FRIENDS_MONEY{NS_ULMEK_FRIENDS, "money"};

// Discovery and registration
inline constexpr std::string_view NS_DISCO_INFO = "http://jabber.org/protocol/disco#info";
inline constexpr std::string_view NS_DISCO_ITEMS = "http://jabber.org/protocol/disco#items";
inline constexpr std::string_view NS_IQ_REGISTER = "jabber:iq:register";
inline constexpr std::string_view NS_IQ_UNREGISTER = "jabber:iq:register";
inline constexpr QName QN_DISCO_INFO_QUERY{NS_DISCO_INFO, "query"};
inline constexpr QName QN_DISCO_ITEMS_QUERY{NS_DISCO_ITEMS, "query"};
inline constexpr QName QN_IQ_REGISTER_QUERY{NS_IQ_REGISTER, "query"};
inline constexpr QName QN_IQ_REGISTER_TYPE{NS_IQ_REGISTER, "type"};
inline constexpr QName QN_DISCO_USERNAME{NS_IQ_REGISTER, "username"};
inline constexpr QName QN_DISCO_PASSWORD{NS_IQ_REGISTER, "password"};
inline constexpr QName QN_DISCO_REMOVE{NS_IQ_REGISTER, "remove"};
inline constexpr QName QN_IQ_UNREGISTER_QUERY{NS_IQ_UNREGISTER, "query"};

} // namespace buzz
