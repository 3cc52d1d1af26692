// The app store: it sells the local server's products, and no money moves.
#include "base/Clock.h"
#include "base/Random.h"
#include "desktop/plugins/SimulationBox.h"
#include "desktop/plugins/StandIn.h"
#include "sdk/plugin/Json.h"
#include "sdk/plugin/PluginListeners.h"
#include "sdk/plugin/Vocabulary.h"
#include "server/Demo.h"

#include <fmt/format.h>

namespace desktop {
namespace {

using server::demo::Product;

// Unknown ids are left out, so the answer may be shorter than the request. The rest keep the order
// in which they were asked for.
java::StringMapList describe(const java::StringList& productIds) {
    java::StringMapList details;
    for (const std::string& id : productIds) {
        if (const Product* product = server::demo::findProduct(id)) {
            details.push_back({{"productId", id},
                               {"title", std::string(product->title)},
                               {"description", std::string(product->description)},
                               {"price", std::string(product->price)},
                               {"price_currency_code", std::string(product->currencyCode)},
                               {"type", "inapp"}});
        }
    }
    return details;
}

/// The server credits a receipt once, so each has an order id of its own.
std::string makeReceipt(const std::string& productId, const std::string& payload) {
    // The random bits are padded to 16 hex digits, so 255 gives "SIM.00000000000000ff". The
    // payload is passed through unchanged.
    return plugin::Json::write({{"orderId", fmt::format("SIM.{:016x}", base::Random::bits())},
                                {"productId", productId},
                                {"purchaseTime", std::to_string(base::Clock::wallMillis())},
                                {"developerPayload", payload}});
}

// Asks the player to buy one product. Exactly one of failure, cancel and success is reported for
// an offer that is answered, since the box accepts a single choice.
void offer(const Reporter& report, const std::string& productId, const std::string& payload) {
    const Product* product = server::demo::findProduct(productId);
    // Checked before the box is built, since the title and the price come from the product. The
    // report carries the id, so the game knows which purchase failed.
    if (!product) {
        report(plugin::event::kPay, plugin::kStoreFailed, {"The store has no such product", productId});
        return;
    }
    const auto cancel = [=] { report(plugin::event::kPay, plugin::kStoreCancelled, {"User cancelled", productId}); };
    // The receipt is made at the tap, not when the box opens, so its purchase time is that of the
    // choice. The id and the payload are captured by value, because the arguments are gone by
    // then.
    const auto buy = [=] {
        report(plugin::event::kPay, plugin::kStoreSuccess, {"", makeReceipt(productId, payload), "simulated"});
    };
    SimulationBox::show({.title = std::string(product->title),
                         .text = fmt::format("{} for {}", product->description, product->price),
                         .note = "This store is simulated. No money moves.",
                         .dismiss = {"Cancel", cancel},
                         .confirm = {"Buy", buy}});
}

} // namespace

void defineStore(StandIn& plugin, const StandInOptions& /*options*/) {
    plugin.on(plugin::method::kRequestProducts, [report = plugin.report](const java::Arguments& arguments) {
        // Reported as a success even if no id was known; the list is then empty.
        report(plugin::event::kProducts, plugin::kStoreSuccess, {describe(java::at<java::StringList>(arguments, 0))});
    });
    // Argument 0 is the product id and argument 1 the payload that ends up in the receipt.
    plugin.on(plugin::method::kPay, [report = plugin.report](const java::Arguments& arguments) {
        offer(report, textAt(arguments, 0), textAt(arguments, 1));
    });
}

} // namespace desktop
