/*
 * Two requests that each hand one token to the server, under separate namespaces; the push token
 * also names its platform. Both leave the answer to the shared TokenTask::Signal, which reduces it
 * to success or error.
 */
#include "protocol/platform/TokenTasks.h"

#include "protocol/Fields.h"
#include "protocol/Namespaces.h"

namespace buzz {

void TokenTask::Signal(const XmlElement* reply) {
    if (wire::isResult(reply))
        SignalSuccess();
    else
        SignalError();
}

XmppReturnStatus SetPushTokenTask::SendSetPushToken(const std::string& token) {
    // Static, so ids go on counting from one instance to the next.
    static unsigned idsGiven = 0;
    return BuildOnce([&] {
        const wire::FieldWriter query =
            KeepQuery(MakeIq("set", Jid(), CountedId("SetPushTokenTask", idsGiven)), wire::ns::kPushToken);
        query.add("token", token);
        query.add("platform", "android_fcm");
    });
}

XmppReturnStatus SetDeviceTokenTask::SendSetDeviceToken(const std::string& token) {
    static unsigned idsGiven = 0;
    return BuildOnce([&] {
        KeepQuery(MakeIq("set", Jid(), CountedId("SetDeviceTokenTask", idsGiven)), wire::ns::kDeviceToken)
            .add("token", token);
    });
}

} // namespace buzz
