/*
 * Sends the player's deletion request and turns its reply, or the server's own notice of a pending
 * deletion, into the same AccountDeletionRequest record. The reply can fill two sets of texts and
 * buttons, the notice just the second. Both pass through the same helpers for the countdown and
 * the buttons.
 */
#include "protocol/services/AccountDeletionTasks.h"

#include "base/Clock.h"
#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

#include <algorithm>

namespace VexloJabber {
namespace {

/// Far beyond any real wait, and small enough to become an integer.
constexpr double kLongestWaitSeconds = 1e15;

// Turns a wait in seconds into two clock times, both cut to whole seconds after the addition: at
// 1000.7 a wait of 30.5 gives time 1000 and end 1031. Without a "time" field both keep their
// defaults.
void readCountdown(wire::Fields query, AccountDeletionRequest& notice) {
    if (!query.has("time"))
        return;
    const double now = base::Clock::wallSeconds();
    // The clamp must come before the casts, since turning a double beyond the range of int64 into
    // an integer is undefined behaviour.
    const double wait = std::clamp(query.lenient<double>("time"), -kLongestWaitSeconds, kLongestWaitSeconds);
    notice.time = static_cast<std::int64_t>(now);
    notice.end = static_cast<std::int64_t>(now + wait);
}

std::vector<PopUpButton> readButtons(wire::Fields query, std::string_view name) {
    std::vector<PopUpButton> buttons;
    for (const wire::Fields button : query.all(name))
        buttons.push_back({button.text("buttontext"), button.text("buttondeeplink")});
    return buttons;
}

} // namespace

void DeleteAccountRequestNotifierTask::RequestDeleteAccount(const std::string& to, const std::string& platform,
                                                            bool reject) {
    const wire::FieldWriter query = MakeQuery("set", buzz::Jid(to), wire::ns::kDeleteData);
    query.addFlag("reject", reject);
    query.add("platform", platform);
}

std::unique_ptr<AccountDeletionRequest>
DeleteAccountRequestNotifierTask::ExtractFromPacket(bool ok, const buzz::XmlElement* iq) {
    const wire::Fields query = wire::queryOf(iq, wire::ns::kDeleteData);
    auto notice = std::make_unique<AccountDeletionRequest>();
    // Read before the check of ok, so that a refused reply carries the flag beside its error.
    notice->reject = query.has("reject");
    if (!ok) {
        notice->error = wire::errorText(iq, wire::ns::kDeleteData);
        return notice;
    }
    query.read("message1", notice->message1);
    query.read("message2", notice->message2);
    query.read("heading1", notice->heading1);
    query.read("heading2", notice->heading2);
    readCountdown(query, *notice);
    notice->button1 = readButtons(query, "button1");
    notice->button2 = readButtons(query, "button2");
    return notice;
}

AccountDeleteRequestedListenerTask::AccountDeleteRequestedListenerTask()
    : XmppListenerTask({wire::ns::kAccountDeletion, "query"}) {}

std::unique_ptr<AccountDeletionRequest>
AccountDeleteRequestedListenerTask::ExtractFromPacket(const buzz::XmlElement* iq) {
    const wire::Fields query = QueryOf(iq);
    auto notice = std::make_unique<AccountDeletionRequest>();
    // The notice has one unnumbered message and heading; they go into the second slots, beside
    // button2, and the first slots stay at their defaults.
    query.read("message", notice->message2);
    query.read("heading", notice->heading2);
    readCountdown(query, *notice);
    notice->button2 = readButtons(query, "button2");
    return notice;
}

} // namespace VexloJabber
