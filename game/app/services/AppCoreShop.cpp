/*
 * Loads the shop's products and records purchases. The server's list is passed on to the jabber
 * client for the product details and returns through OnGetProductListSuccess, which keeps the
 * titled products and tries a waiting deep link again. A purchase opens a dialog that both the
 * success and the error callback take down. Success also updates the purchase marks in the user
 * defaults and reports to the marketing and Facebook handlers.
 */
#include "app/AppInternals.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "protocol/Addresses.h"
#include "protocol/services/ProductListTasks.h"

using namespace app;

namespace {

constexpr const char* kPurchaseTimeKey = "PURCHASEWITHINMONTH";
constexpr int kDaysPerMonth = 31;

/// The number in a price such as "Rs. 1,400.00".
float amountOf(std::string price) {
    // Cutting up to the first digit must come before the filter, which would keep the full stop of
    // "Rs.". The example becomes "1,400.00" and then "1400.00". A price without digits is erased
    // whole.
    price.erase(0, price.find_first_of("0123456789"));
    std::erase_if(price, [](char character) { return character != '.' && (character < '0' || character > '9'); });
    return base::numberOrZero<float>(price);
}

/// True once per install.
bool markFirst(const char* key) {
    const bool first = !defaults().getBoolForKey(key);
    defaults().setBoolForKey(key, true);
    return first;
}

} // namespace

void AppCore::GetProductsListDetailsFromServer() {
    const auto answered = [this](bool ok, std::unique_ptr<CustomProductAndOfferInfoStruct> list) {
        // A failed request changes nothing, so a list kept from before stays in use.
        if (ok)
            GetProductsListDetailsSuccess(std::move(list));
    };
    sendRequest(buzz::Request(&VexloJabber::GetProductListTask::GetProductList, wire::gameService(), getPlatform())
                    .Then(answered));
}

void AppCore::GetProductsListDetailsSuccess(std::unique_ptr<CustomProductAndOfferInfoStruct> list) {
    // The client is checked again because the session can end while the request is under way.
    if (list && jabber())
        jabber()->GetProductsDetails(std::move(list));
}

void AppCore::OnGetProductListSuccess(const CustomProductAndOfferInfoStruct* list) {
    if (!list || list->getProducts().empty())
        return;
    auto& kept = _state->shop.productList;
    // An error that comes with products drops the kept list, while a null or empty list has
    // already returned above and left it alone.
    if (!list->error.empty())
        return kept.reset();

    kept = *list;
    // The store gives every product that it sells a title.
    std::erase_if(kept->getProducts(), [](const auto& product) { return product->title.empty(); });
    processDeepLinkURL();
}

const CustomProductAndOfferInfoStruct* AppCore::getProductList() const {
    return pointerTo(_state->shop.productList);
}

void AppCore::purchaseProductForSKU(const std::string& sku) {
    showMessageDialog(POPUP_NOTICE, "Processing Your Request");
    jabber()->PurchaseProduct(sku, "");
}

void AppCore::OnPurchaseSuccess(const ProductInfoStruct& product) {
    removeMessageDialog();
    const std::string now = fmt::format("{:.0f}", base::Clock::wallSeconds());
    // The first purchase stores its time without a comparison, as there is no earlier time to
    // read. Later ones move the time on only within a month of the stored one: after 30 days it is
    // replaced, after 31 it stays.
    if (markFirst("FIRST_PURCHASE") ||
        findTimeDifferenceInDays(defaults().getStringForKey(kPurchaseTimeKey), now) < kDaysPerMonth)
        defaults().setStringForKey(kPurchaseTimeKey, now);
    // Has a mark of its own, so the event is sent once whatever the state of the mark above.
    if (markFirst("FIRST_PURCHASE_SINGULAR"))
        logMarkettingEvent("First purchase", {{"First purchase", "Yes"}});
    defaults().flush();
    FacebookHandler::getInstance()->logPurchase(amountOf(product.price), product.currencyCode, {});
}

void AppCore::OnPurchaseError(const std::string&) {
    removeMessageDialog();
    showTimedError("Purchase Cancelled", kNoticeSeconds);
}

std::string AppCore::getProductStoreSource() const {
    return _state->shop.productStoreSource;
}

void AppCore::setProductStoreSource(const std::string& source) {
    _state->shop.productStoreSource = source;
}
