/*
 * Sends ping queries and raises SignalPingFailed when an awaited answer doesn't come in time. The
 * periodic task is a loop of states: ProcessStart sends, HandleStanza notes the answer and wakes
 * the task, and ProcessResponse goes back to the start. PingOutTask makes a single attempt and
 * only has to recognise its reply.
 */
#include "protocol/platform/PingTasks.h"

#include "protocol/Namespaces.h"

namespace buzz {
namespace {

constexpr std::string_view kPeriodicId = "ping";
constexpr std::string_view kSingleId = "pingx";

} // namespace

PeriodicPingOutTask::PeriodicPingOutTask(XmppSession* client) : StanzaTask(client, HandlerLevel::Single) {
    setTimeout(kCycle);
}

XmppReturnStatus PeriodicPingOutTask::Send() {
    return BuildOnce([&] { KeepPing(); });
}

void PeriodicPingOutTask::KeepPing() {
    KeepQuery(MakeIq("get", Jid(), kPeriodicId), wire::ns::kPing);
}

bool PeriodicPingOutTask::HandleStanza(const XmlElement* stanza) {
    // The answer to the second ping of a pair isn't claimed, so ProcessResponse stays blocked
    // until the time-out, which makes the pause.
    if (!awaitingReply || !MatchResponseIqFromServer(stanza, kPeriodicId))
        return false;
    _answered = true;
    Wake();
    return true;
}

PeriodicPingOutTask::State PeriodicPingOutTask::ProcessStart() {
    // Starts as false, so the first ping sent is the awaited one.
    awaitingReply = !awaitingReply;
    _answered = false;
    setTimeout(kCycle);
    KeepPing();
    return SendPacket() ? kResponse : kError;
}

PeriodicPingOutTask::State PeriodicPingOutTask::ProcessResponse() {
    return _answered ? kStart : kBlocked;
}

PeriodicPingOutTask::State PeriodicPingOutTask::OnTimeout() {
    if (!awaitingReply)
        return kStart;
    SignalPingFailed();
    return kDone;
}

PingOutTask::PingOutTask(XmppSession* client) : IqRequestTask(client) {
    setTimeout(kLimit);
}

XmppReturnStatus PingOutTask::Send() {
    return BuildOnce([&] { KeepQuery(MakeIq("get", Jid(), kSingleId), wire::ns::kPing); });
}

bool PingOutTask::IsReply(const XmlElement* stanza) const {
    return MatchResponseIqFromServer(stanza, kSingleId);
}

PingOutTask::State PingOutTask::OnTimeout() {
    SignalPingFailed();
    return kDone;
}

} // namespace buzz
