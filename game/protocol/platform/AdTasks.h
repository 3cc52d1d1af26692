// The server's orders to show an ad. The signals are raised on the network thread.
#pragma once

#include "protocol/IqTasks.h"

namespace buzz {

/// The maker's own ad.
class UlmekAdListenerTask : public IqPushTask {
public:
    explicit UlmekAdListenerTask(XmppSession* client);

    /// The ad's link, and where a click leads.
    sigslot::signal<const std::string&, const std::string&> SignalUlmekAd;

private:
    void Signal(const XmlElement* push) override;
};

/// A provider's ad.
class ShowAdListenerTask : public IqPushTask {
public:
    explicit ShowAdListenerTask(XmppSession* client);

    /// The network clock's milliseconds plus the push's time-out in seconds, and the provider.
    sigslot::signal<double, const std::string&> SignalShowAd;

private:
    void Signal(const XmlElement* push) override;
};

} // namespace buzz
