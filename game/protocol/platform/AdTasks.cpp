/*
 * Turns ad pushes into signals, whose string arguments are references that a slot must copy to
 * keep.
 */
#include "protocol/platform/AdTasks.h"

#include "protocol/Fields.h"
#include "protocol/Namespaces.h"
#include "xmpp/Time.h"

namespace buzz {

UlmekAdListenerTask::UlmekAdListenerTask(XmppSession* client) : IqPushTask(client, {wire::ns::kUlmekAd, "query"}) {}

void UlmekAdListenerTask::Signal(const XmlElement* push) {
    const wire::Fields query = QueryOf(push);
    SignalUlmekAd(query.text("link"), query.text("clicklink"));
}

ShowAdListenerTask::ShowAdListenerTask(XmppSession* client) : IqPushTask(client, {wire::ns::kShowAd, "query"}) {}

void ShowAdListenerTask::Signal(const XmlElement* push) {
    const wire::Fields query = QueryOf(push);
    const double now = static_cast<std::uint32_t>(talk_base::Time());
    // The push counts in milliseconds, while duration<double> counts in seconds: 1500 becomes 1.5,
    // with the fraction kept.
    const std::chrono::duration<double> timeout = std::chrono::milliseconds(query.lenient<int>("timeout"));
    SignalShowAd(now + timeout.count(), query.text("provider"));
}

} // namespace buzz
