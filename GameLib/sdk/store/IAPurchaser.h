// The door to the app store's billing.
#pragma once

#include "base/ListenerList.h"
#include "sdk/Singleton.h"
#include "sdk/plugin/PluginListeners.h"

#include <mutex>

struct ProductInfoStruct;

namespace ulmek {

/// Called on the thread on which the store answers.
class InAppPurchaseListener {
public:
    virtual ~InAppPurchaseListener() = default;
    virtual void OnGetProductsSuccess(std::vector<ProductInfoStruct> products) = 0;
    virtual void OnGetProductsError(std::string error) = 0;
    virtual void OnPurchaseSuccess(std::string purchaseJson, std::string signature) = 0;
    virtual void OnPurchaseError(std::string error, std::string productId) = 0;
    virtual void OnConsumeSuccess(std::string text) = 0;
    virtual void OnConsumeError(std::string text) = 0;
};

/// Until Load() has found the store, requests are dropped without an answer.
class IAPurchaser : public plugin::StoreListener, public Singleton<IAPurchaser> {
public:
    static IAPurchaser* GetInstance() { return getInstance(); }
    static void Destruct() { resetInstance(); }

    IAPurchaser();
    ~IAPurchaser() override;

    /// The first key with which the store loads stays in force.
    void Load(const std::string& billingKey);
    void RequestForProducts(const std::vector<std::string>& productIds);
    void PurchaseProduct(const std::string& productId, const std::string& payload);
    /// The store never confirms this.
    void ConsumeProduct(const std::string& purchaseJson, const std::string& signature);

    void AddInAppListener(InAppPurchaseListener* listener);
    void RemoveInAppListener(InAppPurchaseListener* listener);

    void SignalProductConsumed(const std::string& text) const;
    void SignalProductConsumeError(const std::string& text) const;

    void onPayResult(int code, const std::string& text1, const std::string& text2, const std::string& text3) override;
    void onProductsResult(int code, const std::vector<plugin::StringMap>& products) override;

private:
    void loadHelper(const plugin::StringMap& developerInfo);
    template <class Operation, class... Arguments>
    void notify(Operation operation, const Arguments&... arguments) const;

    /// The list changes on the main thread while the store may answer on its own.
    mutable std::recursive_mutex _listenersMutex;
    base::ListenerList<InAppPurchaseListener> _listeners;
    std::unique_ptr<plugin::StorePlugin> _plugin;
};

} // namespace ulmek
