/*
 * Follows a purchase from the store's report, through the request to the server, to the consume
 * call back at the store. The fixture logs in and asks for a product list; the tests then play the
 * store's reports by hand, and signals are turned into short texts in `events`. A receipt goes to
 * the server as it came, and the store is told to consume it only after the server has answered.
 */
#include "SessionFixture.h"

#include "model/records/ProductRecords.h"
#include "protocol/Namespaces.h"
#include "sdk/storage/SqliteHelper.h"
#include "xmpp/Encoding.h"

using namespace testing;

namespace {

// Holds an apostrophe, escaped quotes and a nested object, so that a receipt that is parsed and
// rebuilt, or badly quoted for SQL, no longer compares equal.
const std::string kReceipt = R"({"productId":"chips","note":{"text":"it's, a \"gift\""}})";

class Purchases : public SessionTest {
protected:
    Purchases() {
        jabber().SignalGetProductListSuccess.connect([this](const ProductAndOfferInfoStruct* list) {
            for (const auto& product : list->products)
                events.push_back(product->productid + " " + product->price);
        });
        jabber().SignalPurchaseSuccess.connect([this](const auto& product) { events.push_back(product.productid); });
        jabber().SignalPurchaseError.connect([this](const std::string& error) { events.push_back(error); });
        jabber().SignalPaymentReceiptSuccess.connect([this](const auto&) { events.push_back("credited"); });
        jabber().SignalPaymentReceiptError.connect([this](const auto&) { events.push_back("refused"); });
        logIn();

        auto list = std::make_unique<ProductAndOfferInfoStruct>();
        // One id stands twice, to show that a price reaches both entries.
        for (const char* id : {"chips", "chips_more", "chips"})
            list->products.emplace_back(std::make_unique<ProductInfoStruct>())->productid = id;
        // Drops the calls made so far, so that a test finds the product request alone.
        store.takeCalls();
        jabber().GetProductsDetails(std::move(list));
    }

    void sell(const std::string& receipt) {
        store.report(plugin::event::kPay, plugin::kStoreSuccess, {std::string(), receipt, std::string("signed")});
    }
    static std::string field(const buzz::XmlElement& request, std::string_view ns, std::string_view name) {
        return request.child({ns, "query"})->childText({ns, name});
    }
};

TEST_F(Purchases, TheStoreCompletesTheServersList) {
    EXPECT_THAT(store.takeCalls(), ElementsAre(R"(requestProducts(["chips", "chips_more", "chips"]))"));
    // A code other than success still delivers the list, with empty prices; hence the space at the
    // end of each event.
    store.report(plugin::event::kProducts, plugin::kStoreSuccess + 1);
    EXPECT_THAT(takeEvents(), ElementsAre("chips ", "chips_more ", "chips "));

    const java::StringMapList details{{{"productId", "chips"}, {"price", "$1"}}};
    store.report(plugin::event::kProducts, plugin::kStoreSuccess, {details});
    EXPECT_THAT(takeEvents(), ElementsAre("chips $1", "chips_more ", "chips $1"));
}

TEST_F(Purchases, OnlyACreditedReceiptIsConsumed) {
    struct Case {
        const char* type;
        std::string reply;
        bool credited;
    };
    // Error 409 is treated like a result, as credited, while 400 leaves the purchase unconsumed.
    const Case cases[] = {
        {"result",
         fmt::format("<query xmlns='{}'><token>{}</token><signature>signed</signature></query>", wire::ns::kPayment,
                     talk_base::encodeBase64(kReceipt)),
         true},
        {"error", "<error code='409'/>", true},
        {"error", "<error code='400'/>", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reply);
        store.takeCalls();
        jabber().PurchaseProduct("chips", "tag");
        sell(kReceipt);
        const buzz::XmlElement request = sent();
        EXPECT_EQ(field(request, wire::ns::kPayment, "token"), talk_base::encodeBase64(kReceipt));
        EXPECT_EQ(field(request, wire::ns::kPayment, "signature"), "signed");
        EXPECT_EQ(field(request, wire::ns::kPayment, "payload"), "tag");
        EXPECT_THAT(store.takeCalls(), ElementsAre(R"(pay("chips", "asha"))"));

        answer(request, each.type, each.reply);
        EXPECT_THAT(takeEvents(), ElementsAre("chips", each.credited ? "credited" : "refused"));
        EXPECT_THAT(store.takeCalls(), SizeIs(each.credited ? 1 : 0));
        // For the refused row this finds the consume call of the row before it, since no new one
        // was made; the count above is what tells the rows apart.
        EXPECT_EQ(store.lastArguments("consume"), (java::Arguments{kReceipt, std::string("signed")}));
    }
}

TEST_F(Purchases, AReceiptOfNoKnownProductIsStillSent) {
    // No JSON, no object, an id that is no string, and an id that is only the beginning of a known
    // one: none matches a product, so no purchase event is raised.
    for (const char* receipt : {"not JSON", "[1]", R"({"productId":7})", R"({"productId":"chip"})"}) {
        SCOPED_TRACE(receipt);
        sell(receipt);
        EXPECT_EQ(field(sent(), wire::ns::kPayment, "token"), talk_base::encodeBase64(receipt));
        EXPECT_THAT(takeEvents(), IsEmpty());
    }
}

TEST_F(Purchases, AreRecordedUnchangedAndOutliveTheSession) {
    sell(kReceipt);
    sell("[]");
    jabber().DoLogout(true);
    settle();
    logIn();
    // Matches the whole receipts, so one changed character would lose its row. SQL writes the
    // apostrophe twice, and "[]" names no product, so its id is stored empty.
    const std::string query = "SELECT productId FROM Purchases WHERE (productId = '' AND receipt = '[]') OR receipt = "
                              R"('{"productId":"chips","note":{"text":"it''s, a \"gift\""}}')";
    EXPECT_THAT(ulmek::SqliteHelper::getInstance()->getUploadableData("PurchaseDb", "Purchases", query),
                HasSubstr(R"("row1":{"productId":"chips"},"row2":{"productId":""})"));
}

TEST_F(Purchases, AFailureIsShownAndReported) {
    store.report(plugin::event::kPay, plugin::kStoreSuccess + 1, {std::string("Cancelled"), std::string("chips")});
    const buzz::XmlElement report = sent();
    EXPECT_EQ(field(report, wire::ns::kPaymentFailure, "productid"), "chips");
    EXPECT_EQ(field(report, wire::ns::kPaymentFailure, "error"), "Cancelled");
    EXPECT_THAT(takeEvents(), ElementsAre("Cancelled"));
}

} // namespace
