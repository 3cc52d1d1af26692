// The theme store. The signals are raised on the network thread.
#pragma once

#include "protocol/IqTasks.h"
#include "protocol/records/Themes.h"

namespace buzz {

class FeaturedThemeListenerTask : public IqPushTask {
public:
    explicit FeaturedThemeListenerTask(XmppSession* client);

    sigslot::signal<const VirtualTheme&> SignalFeaturedTheme;

private:
    void Signal(const XmlElement* push) override;
};

/// A result without a query raises nothing.
class GamePurchaseThemeTask : public IqRequestTask {
public:
    explicit GamePurchaseThemeTask(XmppSession* client) : IqRequestTask(client) {}

    /// Only the index is sent; the name and the cost come back in the signals.
    XmppReturnStatus purchaseTheme(const std::string& to, const std::string& name, const std::string& index,
                                   const std::string& cost);

    sigslot::signal<const VirtualTheme&> SignalPurchaseError;
    sigslot::signal<const VirtualTheme&> SignalThemePurchased;

private:
    void Signal(const XmlElement* reply) override;

    VirtualTheme _wanted;
};

/// The store's version.
class GetThemeStoreHashTask : public IqRequestTask {
public:
    explicit GetThemeStoreHashTask(XmppSession* client) : IqRequestTask(client) {}

    XmppReturnStatus GetThemeStoreHash(const std::string& to);

    sigslot::signal<const std::string&> SignalError;
    sigslot::signal<const std::string&> SignalThemeHash;

private:
    void Signal(const XmlElement* reply) override;
};

class GetThemeStoreItemsTask : public IqRequestTask {
public:
    explicit GetThemeStoreItemsTask(XmppSession* client) : IqRequestTask(client) {}

    /// `key` isn't sent; it comes back with the store.
    XmppReturnStatus GetThemeStoreItems(const std::string& to, const std::string& key);

    sigslot::signal<const std::string&> SignalError;
    sigslot::signal<const std::string&, const VirtualThemeStore&> SignalThemeStore;

private:
    void Signal(const XmlElement* reply) override;

    std::string _key;
};

} // namespace buzz
