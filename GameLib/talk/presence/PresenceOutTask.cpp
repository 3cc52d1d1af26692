/*
 * Builds presence stanzas and sends the prepared one when the task runs. The Send calls only
 * assemble an element and pass it to prepare, which stores it unless the task is already past the
 * state that the call allows. ProcessStart then sends what is stored.
 */
#include "talk/presence/PresenceOutTask.h"

#include "base/Clock.h"

#include <fmt/chrono.h>

namespace buzz {
namespace {

constexpr std::string_view kCapabilitiesNode = "https://chat.example/client/caps";

// An empty `type` leaves the attribute out, which in XMPP means "available"; joining a room relies
// on that.
XmlElement presenceTo(const Jid& jid, std::string_view type = {}) {
    XmlElement presence(QN_PRESENCE);
    presence.setAttr(QN_TO, jid.Str());
    if (!type.empty())
        presence.setAttr(QN_TYPE, type);
    return presence;
}

// None takes the default, so an available status whose show was never set is announced as away.
// TranslateStatus doesn't ask for Online or Offline.
std::string_view showText(Status::Show show) {
    switch (show) {
    case Status::Show::ExtendedAway:
        return "xa";
    case Status::Show::DoNotDisturb:
        return "dnd";
    case Status::Show::Chat:
        return "chat";
    default:
        return "away";
    }
}

// The later names bring their own leading space, so voice and video together give "voice-v1
// video-v1".
std::string extensions(const Status& status) {
    return fmt::format("{}{}{}{}", status.voiceCapability ? "voice-v1" : "",
                       status.groupChatCapability ? " pmuc-v1" : "", status.videoCapability ? " video-v1" : "",
                       status.cameraCapability ? " camera-v1" : "");
}

std::string timeStamp() {
    return fmt::format("{:%Y%m%dT%H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(base::Clock::wallSeconds())));
}

} // namespace

XmlElement PresenceOutTask::TranslateStatus(const Status& status) {
    XmlElement presence(QN_PRESENCE);
    // An unavailable presence carries only its type: text, priority, capabilities and time stamp
    // are left out.
    if (!status.available) {
        presence.setAttr(QN_TYPE, STR_UNAVAILABLE);
        return presence;
    }
    // XMPP has no show value for plain online; leaving the element out says it.
    if (status.show != Status::Show::Online && status.show != Status::Show::Offline)
        presence.add(QN_SHOW, showText(status.show));
    presence.add(QN_STATUS, status.text);
    if (!status.nick.empty())
        presence.add(QN_NICK, status.nick);
    presence.add(QN_PRIORITY, std::to_string(status.priority));
    if (status.knowsCapabilities && status.isOutsideClient) {
        presence.add(QN_CAPS_C)
            .setAttr(QN_NODE, kCapabilitiesNode)
            .setAttr(QN_VER, status.version)
            .setAttr(QN_EXT, extensions(status));
    }
    presence.add(QN_DELAY_X).setAttr(QN_STAMP, timeStamp());
    return presence;
}

XmppReturnStatus PresenceOutTask::Send(const Status& status) {
    return prepare(TranslateStatus(status), kStart);
}

// The `to` attribute directs the presence to one JID, where without it the server would broadcast
// it.
XmppReturnStatus PresenceOutTask::SendDirected(const Jid& jid, const Status& status) {
    XmlElement presence = TranslateStatus(status);
    presence.setAttr(QN_TO, jid.Str());
    return prepare(std::move(presence), kStart);
}

XmppReturnStatus PresenceOutTask::SendProbe(const Jid& jid) {
    return prepare(presenceTo(jid, STR_PROBE), kStart);
}

XmppReturnStatus PresenceOutTask::SendHash(const Jid&, const std::string& hash, const Status& status) {
    XmlElement presence = TranslateStatus(status);
    presence.add(QN_VCARD_UPDATE_X).add(QN_VCARD_UPDATE_PHOTO, hash);
    return prepare(std::move(presence), kInit);
}

XmppReturnStatus PresenceOutTask::SendSubscribe(const Jid& jid, bool subscribe) {
    return prepare(presenceTo(jid, subscribe ? STR_SUBSCRIBE : STR_UNSUBSCRIBE), kInit);
}

// The resource is cut off, since a subscription belongs to the account: user@host/phone is
// answered as user@host.
XmppReturnStatus PresenceOutTask::SendSubscribed(const Jid& jid, bool subscribed) {
    return prepare(presenceTo(jid.bare(), subscribed ? STR_SUBSCRIBED : STR_UNSUBSCRIBED), kInit);
}

XmppReturnStatus PresenceOutTask::SendJoinRoom(const Jid& jid) {
    XmlElement presence = presenceTo(jid);
    presence.add(QN_MUC_X);
    return prepare(std::move(presence), kInit);
}

XmppReturnStatus PresenceOutTask::SendRejoinRoom(const Jid& jid, int seconds) {
    XmlElement presence = presenceTo(jid);
    presence.add(QN_MUC_X).add(QN_HISTORY).setAttr(QN_SECONDS, std::to_string(seconds));
    return prepare(std::move(presence), kInit);
}

XmppReturnStatus PresenceOutTask::SendLeaveRoom(const Jid& jid) {
    return prepare(presenceTo(jid, STR_UNAVAILABLE), kInit);
}

// Compares states by their order. With `latest` at kInit a started task refuses, and with kStart
// it still accepts in that state. After a refusal the stanza stored earlier is unchanged.
XmppReturnStatus PresenceOutTask::prepare(XmlElement stanza, State latest) {
    if (state() > latest)
        return XmppReturnStatus::BadState;
    _stanza = std::move(stanza);
    return XmppReturnStatus::Ok;
}

PresenceOutTask::State PresenceOutTask::ProcessStart() {
    // A task with no stanza prepared ends as done, not as an error.
    return !_stanza || SendStanza(*_stanza) == XmppReturnStatus::Ok ? kDone : kError;
}

} // namespace buzz
