/*
 * Fetches and edits the XMPP roster and passes on the changes that the server pushes.
 * RosterOutTask sends one request, and its Signal tells from the reply's shape and the remembered
 * contact which signal to raise. SubscriptionPushTask queues pushes in HandleStanza, then
 * acknowledges and reports them in ProcessStart. Both report contacts through the same helper.
 */
#include "protocol/platform/RosterTasks.h"

#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

namespace buzz {
namespace {

constexpr std::string_view kRemove = "remove";

// Shared by fetches and edits, so that both draw their ids from one sequence.
unsigned rosterIdsGiven = 0;

void report(const RosterItemSignal& signal, wire::Fields item, const std::string& group, RosterOutType kind) {
    signal(Jid(item.attribute("jid")), item.attribute("subscription"), item.attribute("name"), group, kind);
}

} // namespace

XmppReturnStatus RosterOutTask::Send() {
    return BuildOnce([&] { KeepQuery(MakeIq("get", Jid(), CountedId("roster", rosterIdsGiven)), wire::ns::kRoster); });
}

XmppReturnStatus RosterOutTask::SendRequest(const Jid& jid, bool add, const std::string& name) {
    return BuildOnce([&] {
        _contact = jid;
        _add = add;
        const wire::FieldWriter query =
            KeepQuery(MakeIq("set", Jid(), CountedId("roster", rosterIdsGiven)), wire::ns::kRoster);
        XmlElement& item = query.add("item").element();
        // The roster holds accounts, not single connections, so the resource is dropped.
        item.setAttr(QN_JID, jid.bare().Str());
        if (!add)
            item.setAttr(QN_SUBSCRIPTION, kRemove);
        if (!name.empty())
            item.setAttr(QN_NAME, name);
    });
}

void RosterOutTask::Signal(const XmlElement* reply) {
    if (!wire::isResult(reply)) {
        // A refused fetch ends in SignalError too, since _add is still false then.
        if (_add)
            SignalAddFailed(_kind);
        else
            SignalError();
    } else if (const wire::Fields query = wire::queryOf(reply, wire::ns::kRoster)) {
        for (const wire::Fields item : query.all("item"))
            report(SignalRosterItem, item, item.text("group"), _kind);
        SignalRosterDone();
    } else if (_contact.isValid()) {
        // A fetch never sets _contact, so a valid one marks the reply to an edit.
        SignalRequestDone(_contact, _add, _kind);
    }
}

RosterOutTask::State RosterOutTask::OnTimeout() {
    SignalError();
    return kDone;
}

XmppReturnStatus SubscriptionOutTask::Send(const Jid& to, const std::string& jid) {
    return BuildOnce(
        [&] { KeepQuery(MakeIq("set", to, "ADD"), wire::ns::kRoster).add("item").element().setAttr(QN_JID, jid); });
}

bool SubscriptionPushTask::HandleStanza(const XmlElement* stanza) {
    if (!stanza || !wire::isSet(stanza) || !wire::queryOf(stanza, wire::ns::kRoster))
        return false;
    QueueStanza(stanza);
    return true;
}

// Handles one push per run. Returning kStart brings the task back for the next one, and an empty
// queue blocks it.
SubscriptionPushTask::State SubscriptionPushTask::ProcessStart() {
    const std::optional<XmlElement> push = NextStanza();
    if (!push)
        return kBlocked;
    // Repeats the push's id, by which the server matches the acknowledgement.
    SendStanza(MakeIq(STR_RESULT, Jid(), push->attr(QN_ID)));
    for (const wire::Fields item : wire::queryOf(&*push, wire::ns::kRoster).all("item")) {
        if (item.attribute("subscription") == kRemove)
            report(SignalRosterItem, item, {}, RosterOutType::Removed);
        else
            report(SignalRosterItem, item, item.text("group"), RosterOutType::Changed);
    }
    return kStart;
}

} // namespace buzz
