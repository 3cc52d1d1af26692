/*
 * Prepares one IQ request, sends it when the task starts and turns the reply into a signal. The
 * public send methods differ only in the query they build; all end in prepare, which stores the
 * request and its type. ProcessStart then sends it, HandleStanza picks out the reply by id, and
 * ProcessResponse uses the stored type to choose the signal.
 */
#include "talk/login/DiscoInfoTask.h"

#include <atomic>

namespace buzz {
namespace {

// Shared by all tasks, so that requests prepared at the same time get different ids: disco0,
// disco1 and so on.
std::atomic<unsigned> requestsMade = 0;

std::optional<XmlElement> queryToGet(DiscoQueryType type) {
    switch (type) {
    case DiscoQueryType::Information:
        return XmlElement(QN_DISCO_INFO_QUERY);
    case DiscoQueryType::Items:
        return XmlElement(QN_DISCO_ITEMS_QUERY);
    case DiscoQueryType::RegistrationForm:
        return XmlElement(QN_IQ_REGISTER_QUERY);
    default:
        // For the other types the IQ goes out without a query.
        return std::nullopt;
    }
}

// The condition is the name of the error's first child: an error that holds conflict gives
// "conflict". Without an error element, or with an empty one, the result is empty.
std::string errorCondition(const XmlElement& reply) {
    const XmlElement* error = reply.child(QN_ERROR);
    return std::string(error && !error->children().empty() ? error->children().front().name().local : "");
}

} // namespace

XmppReturnStatus DiscoInfoTask::SendGet(DiscoQueryType type, const Jid& jid) {
    return prepare(type, STR_GET, jid, queryToGet(type));
}

XmppReturnStatus DiscoInfoTask::SendRequest(DiscoQueryType type, const Jid& jid, const std::string& username,
                                            const std::string& password) {
    // The query is the same whatever the type, which only decides later how the reply is reported.
    XmlElement query(QN_IQ_REGISTER_QUERY);
    query.add(QN_DISCO_USERNAME, username);
    query.add(QN_DISCO_PASSWORD, password);
    return prepare(type, STR_SET, jid, std::move(query));
}

XmppReturnStatus DiscoInfoTask::ChangePassword(const Jid& jid, const std::string& password) {
    return SendRequest(DiscoQueryType::PasswordChange, jid, jid.node(), password);
}

XmppReturnStatus DiscoInfoTask::SendRequestUnregister(DiscoQueryType type, const Jid& jid) {
    std::optional<XmlElement> query;
    if (type == DiscoQueryType::Removal)
        query.emplace(QN_IQ_UNREGISTER_QUERY).add(QN_DISCO_REMOVE);
    return prepare(type, STR_SET, jid, std::move(query));
}

XmppReturnStatus DiscoInfoTask::prepare(DiscoQueryType type, std::string_view iqType, const Jid& jid,
                                        std::optional<XmlElement> query) {
    // Once the task has started, its request can't be replaced. Before that, a second call
    // overwrites the first.
    if (state() != kInit)
        return XmppReturnStatus::BadState;
    _type = type;
    _request = MakeIq(iqType, jid, "disco" + std::to_string(requestsMade++));
    if (query)
        _request->add(std::move(*query));
    return XmppReturnStatus::Ok;
}

DiscoInfoTask::State DiscoInfoTask::ProcessStart() {
    // A task started without a prepared request ends in kError, and no signal is emitted.
    return _request && SendStanza(*_request) == XmppReturnStatus::Ok ? kResponse : kError;
}

bool DiscoInfoTask::HandleStanza(const XmlElement* stanza) {
    if (!_request || !MatchResponseIqFromArbitrary(stanza, Jid(), _request->attr(QN_ID)))
        return false;
    QueueStanza(stanza);
    return true;
}

DiscoInfoTask::State DiscoInfoTask::ProcessResponse() {
    const std::optional<XmlElement> reply = NextStanza();
    // Nothing is queued yet, so the task waits.
    if (!reply)
        return kBlocked;
    const Jid sender(reply->attr(QN_FROM));
    const bool isRemoval = _type == DiscoQueryType::Removal;
    if (reply->attr(QN_TYPE) != STR_RESULT)
        (isRemoval ? SignalRemovalError : SignalError)(sender, errorCondition(*reply));
    else if (isRemoval)
        SignalRemoved();
    else
        SignalSuccess(sender);
    return kDone;
}

} // namespace buzz
