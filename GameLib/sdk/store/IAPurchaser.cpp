/*
 * Passes billing requests to a store plugin and hands the plugin's answers to the registered
 * listeners. Load has to succeed first; it registers this object with the plugin, which then
 * answers through onProductsResult and onPayResult. Those turn result codes into success or error
 * calls, and notify delivers them under the mutex that also guards adding and removing listeners.
 */
#include "sdk/store/IAPurchaser.h"

#include "log/Log.h"
#include "model/records/ProductRecords.h"
#include "sdk/plugin/PluginKinds.h"

namespace ulmek {
namespace {

constexpr char kLogTag[] = "InAppPurchase";
constexpr char kPluginName[] = "IAPGooglePlay";

ProductInfoStruct readProduct(plugin::StringMap details) {
    ProductInfoStruct product;
    product.productid = details["productId"];
    product.description = details["description"];
    product.price = details["price"];
    product.currencyCode = details["price_currency_code"];
    product.title = details["title"];
    // Set for every type other than "inapp", so also for "subs" or an empty one.
    product.special = details["type"] != "inapp";
    return product;
}

} // namespace

IAPurchaser::IAPurchaser() = default;
// Members go in reverse order of declaration: the plugin first, while the listener list and its
// mutex still exist.
IAPurchaser::~IAPurchaser() = default;

void IAPurchaser::Load(const std::string& billingKey) {
    loadHelper({{"AppKey", billingKey}});
}

void IAPurchaser::loadHelper(const plugin::StringMap& developerInfo) {
    // A failed load leaves the pointer null, so a later Load tries again; after a successful one,
    // further calls change nothing.
    if (_plugin)
        return;
    _plugin = plugin::load<plugin::StorePlugin>(kPluginName);
    if (!_plugin) {
        Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, "InAppPurchase: Problem in loading %s PlugIn",
                                     kPluginName);
        return;
    }
    plugin::logLoad(kLogTag, kPluginName, true);
    _plugin->setDebugMode(false);
    _plugin->setListener(this);
    _plugin->setDeveloperInfo(developerInfo);
}

void IAPurchaser::RequestForProducts(const std::vector<std::string>& productIds) {
    Log::getInstance()->writeLog(Log::LOG_ERROR, "", "Requesting For %d Products", static_cast<int>(productIds.size()));
    if (_plugin)
        _plugin->requestProducts(productIds);
}

void IAPurchaser::PurchaseProduct(const std::string& productId, const std::string& payload) {
    if (!_plugin)
        return;
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "Purchasing product");
    // The outcome arrives in onPayResult. On success its second and third texts are what
    // ConsumeProduct takes.
    _plugin->pay(productId, payload);
}

void IAPurchaser::ConsumeProduct(const std::string& purchaseJson, const std::string& signature) {
    if (!_plugin)
        return;
    Log::getInstance()->writeLog(Log::LOG_DEBUG, kLogTag, "Consuming Product");
    _plugin->consume(purchaseJson, signature);
}

void IAPurchaser::AddInAppListener(InAppPurchaseListener* listener) {
    const std::lock_guard lock(_listenersMutex);
    _listeners.add(listener);
}

void IAPurchaser::RemoveInAppListener(InAppPurchaseListener* listener) {
    const std::lock_guard lock(_listenersMutex);
    _listeners.remove(listener);
}

template <class Operation, class... Arguments>
void IAPurchaser::notify(Operation operation, const Arguments&... arguments) const {
    // The lock is held while the listeners run. As the mutex is recursive, a listener may add or
    // remove one from inside its callback; another thread that wants to do so waits until the
    // round is over.
    const std::lock_guard lock(_listenersMutex);
    _listeners.notify(operation, arguments...);
}

// Since the store doesn't answer ConsumeProduct, listeners learn of a consumed product only when
// this is called.
void IAPurchaser::SignalProductConsumed(const std::string& text) const {
    notify(&InAppPurchaseListener::OnConsumeSuccess, text);
}

void IAPurchaser::SignalProductConsumeError(const std::string& text) const {
    notify(&InAppPurchaseListener::OnConsumeError, text);
}

void IAPurchaser::onPayResult(int code, const std::string& text1, const std::string& text2, const std::string& text3) {
    // Only the code: the texts are a receipt, which is worth chips.
    Log::getInstance()->writeLog(Log::LOG_ERROR, kLogTag, "Pay result code is %d", code);
    // The texts change meaning with the code: on success the second and third are the purchase and
    // its signature, otherwise the first two are the error and the product id.
    if (code == plugin::kStoreSuccess)
        notify(&InAppPurchaseListener::OnPurchaseSuccess, text2, text3);
    else
        notify(&InAppPurchaseListener::OnPurchaseError, text1, text2);
}

void IAPurchaser::onProductsResult(int code, const std::vector<plugin::StringMap>& products) {
    if (code != plugin::kStoreSuccess) {
        // Listeners learn that the request failed but not why: the text is always empty.
        notify(&InAppPurchaseListener::OnGetProductsError, std::string());
        return;
    }
    std::vector<ProductInfoStruct> records;
    // Keeps the store's order. An empty answer still counts as success, with no products.
    std::ranges::transform(products, std::back_inserter(records), readProduct);
    notify(&InAppPurchaseListener::OnGetProductsSuccess, records);
}

} // namespace ulmek
