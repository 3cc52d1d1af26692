// Buying chips: the server's list, the store's sale, and the receipt that joins the two. The store may answer on any
// thread, so each answer first moves to the main thread, which owns the list. Receipts are never logged.
#include "talk/session/Internals.h"

#include "model/records/ProductRecords.h"
#include "protocol/platform/PaymentTasks.h"
#include "sdk/device/DeviceHelper.h"

#include <rapidjson/document.h>

namespace {

// The product list lives in _products from the server's answer to the finished sale.
// GetProductsDetails() takes it over and asks the store about its ids, and the store's answer
// fills in prices and texts before the list is signalled. PurchaseProduct() leaves a tag on the
// product, which reportPurchase() takes off again and sends with the receipt. The store is told to
// consume a purchase only when the server accepts the receipt or has credited it before.
constexpr const char* kTraceTag = "Purchase";
/// The server has credited this receipt before.
constexpr std::string_view kAlreadyCredited = "409";

void trace(const std::string& line) {
    session::logDebug(kTraceTag, line);
}

/// Empty when the store's JSON names none.
std::string productIdOf(const std::string& purchaseJson) {
    rapidjson::Document purchase;
    if (purchase.Parse(purchaseJson.c_str()).HasParseError())
        return {};
    trace("ON PURCHASE SUCCESS--6 no parsing error ");
    // The type is tested first, because HasMember() may only be called on a JSON object.
    if (!purchase.IsObject() || !purchase.HasMember("productId")) {
        trace("ON PURCHASE SUCCESS--6 no memeber productId ");
        return {};
    }
    trace("ON PURCHASE SUCCESS--6 has memeber productId ");
    const rapidjson::Value& id = purchase["productId"];
    if (!id.IsString()) {
        trace("ON PURCHASE SUCCESS--6  memeber productId is not string");
        return {};
    }
    trace("ON PURCHASE SUCCESS--6  memeber productId is  string");
    if (id.GetStringLength() > 0)
        trace("ON PURCHASE SUCCESS--6  srting length not zero");
    return id.GetString();
}

// The first match wins. The pointer belongs to the list and dies with it, so it must not be kept
// across anything that can replace _products.
ProductInfoStruct* findProduct(const ProductAndOfferInfoStruct* list, const std::string& id, bool traced) {
    if (!list)
        return nullptr;
    for (const auto& product : list->getProducts()) {
        if (traced)
            ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_DEBUG, kTraceTag,
                                                "ON PURCHASE SUCCESS--6 m_sku = %s    sku = %s",
                                                product->productid.c_str(), id.c_str());
        if (product->productid == id)
            return product.get();
    }
    return nullptr;
}

// The loop goes on after a match, so products that share an id all get the details. Details for an
// id that is not in the list change nothing.
void addStoreDetails(ProductAndOfferInfoStruct& list, const ProductInfoStruct& details) {
    for (const auto& product : list.getProducts()) {
        if (product->productid != details.productid)
            continue;
        product->price = details.price;
        product->title = details.title;
        product->description = details.description;
        product->currencyCode = details.currencyCode;
    }
}

} // namespace

void CJabber::GetProductsDetails(std::unique_ptr<ProductAndOfferInfoStruct> list) {
    std::vector<std::string> ids;
    // The ids are collected before the move below, which leaves `list` null.
    for (const auto& product : list->getProducts())
        ids.push_back(product->productid);
    _products = std::move(list);
    ulmek::IAPurchaser::GetInstance()->RequestForProducts(ids);
}

void CJabber::OnGetProductsSuccess(std::vector<ProductInfoStruct> products) {
    PostToMain(whileAlive([this, products = std::move(products)] {
        // A logout resets _products, so an answer that arrives without a list is dropped.
        if (!_products)
            return;
        for (const ProductInfoStruct& details : products)
            addStoreDetails(*_products, details);
        // Receivers get a plain pointer, and _products stays the owner.
        SignalGetProductListSuccess(_products.get());
    }));
}

void CJabber::OnGetProductsError(std::string error) {
    PostToMain(whileAlive([this, error = std::move(error)] {
        if (!_products)
            return;
        _products->error = error;
        // A failure goes out by the same signal as a success, so receivers have to look at the
        // list's error.
        SignalGetProductListSuccess(_products.get());
    }));
}

void CJabber::PurchaseProduct(const std::string& productId, const std::string& tag) {
    ulmek::IAPurchaser::GetInstance()->PurchaseProduct(productId, GetMyJid().node());
    // For a product that is not in the list no tag is kept, and its receipt goes out with an empty
    // one.
    if (ProductInfoStruct* product = findProduct(_products.get(), productId, /*traced=*/false))
        product->purchaseTag = tag;
}

void CJabber::OnPurchaseSuccess(std::string purchaseJson, std::string signature) {
    trace("ON PURCHASE SUCCESS--1");
    PostToMain(whileAlive(std::bind_front(&CJabber::reportPurchase, this, purchaseJson, signature)));
}

void CJabber::reportPurchase(const std::string& purchaseJson, const std::string& signature) {
    trace("ON PURCHASE SUCCESS--2");
    const std::string productId = productIdOf(purchaseJson);
    std::string tag;
    if (ProductInfoStruct* product = findProduct(_products.get(), productId, /*traced=*/true)) {
        trace("ON PURCHASE SUCCESS--7");
        const std::unique_ptr<ProductInfoStruct> bought = product->clone(); // A receiver may replace the list.
        // The tag is taken before the signal, since `product` may be gone after it. Emptying it
        // keeps a later sale of the same product from sending an old tag.
        tag = std::exchange(product->purchaseTag, {});
        SignalPurchaseSuccess(*bought);
    }
    // The record and the receipt do not depend on the look-up: a sale with an unknown or empty
    // product id is still stored and sent, only without SignalPurchaseSuccess.
    insertPurchaseDataInDataStore(productId, purchaseJson);

    ulmek::DeviceHelper* device = ulmek::DeviceHelper::getInstance();
    StartNotifierTask(buzz::Request(&talk_common::PaymentRecieptTask::SendPaymentReceipt, buzz::Jid(),
                                    device->getNormalizedDeviceId(), purchaseJson, signature, _settings->platform,
                                    device->getAndroidId(), device->getAdvertisingId(), device->getDeviceOEM(),
                                    device->getDeviceModel(), device->getOperator(), tag)
                          .Then(whileAlive([this](bool ok, auto result) { onReceiptAnswered(ok, *result); })));
}

void CJabber::onReceiptAnswered(bool ok, const PaymentReceiptResult& result) {
    // A refusal with code 409 goes on below like a success, so a receipt sent twice still gets its
    // purchase consumed. A refusal with another code, say 500, ends here and leaves the purchase
    // unconsumed.
    if (!ok && result.errorCode != kAlreadyCredited) {
        ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_ERROR, session::kStateLogTag, "Payment Receipt Error");
        return SignalPaymentReceiptError(result);
    }
    trace(ok ? "ON PURCHASE SUCCESS--3" : "ON PURCHASE SUCCESS--4");
    ulmek::IAPurchaser::GetInstance()->ConsumeProduct(result.purchaseData, result.signature);
    SignalPaymentReceiptSuccess(result.purchaseData);
}

void CJabber::OnPurchaseError(std::string error, std::string productId) {
    // One failure raises two signals, the second of which also names the product. The server is
    // then told as well, and as Then() gets no handler, its answer changes nothing here.
    PostToMain(whileAlive([this, error = std::move(error), productId = std::move(productId)] {
        SignalPurchaseError(error);
        SignalPurchaseFailed(error, productId);

        ulmek::DeviceHelper* device = ulmek::DeviceHelper::getInstance();
        StartNotifierTask(buzz::Request(&talk_common::PaymentFailureNotifierTask::SendPaymentFailure, buzz::Jid(),
                                        device->getNormalizedDeviceId(), productId, error, _settings->platform,
                                        device->getAndroidId(), device->getAdvertisingId(), device->getDeviceOEM(),
                                        device->getOperator())
                              .Then());
    }));
}
