// Handing the device's tokens to the server. The signals are raised on the network thread.
#pragma once

#include "protocol/IqTasks.h"

namespace buzz {

class TokenTask : public IqRequestTask {
public:
    explicit TokenTask(XmppSession* client) : IqRequestTask(client) {}

    sigslot::signal<> SignalError;
    sigslot::signal<> SignalSuccess;

private:
    void Signal(const XmlElement* reply) override;
};

/// The token for push notifications; an empty one switches them off.
class SetPushTokenTask : public TokenTask {
public:
    using TokenTask::TokenTask;
    XmppReturnStatus SendSetPushToken(const std::string& token);
};

class SetDeviceTokenTask : public TokenTask {
public:
    using TokenTask::TokenTask;
    XmppReturnStatus SendSetDeviceToken(const std::string& token);
};

} // namespace buzz
