#include "LobbyTest.h"

#include "base/Files.h"
#include "base/Text.h"
#include "log/Log.h"
#include "screens/shop/BonusIAPLayer.h"
#include "sdk/storage/SqliteHelper.h"
#include "server/Demo.h"

using namespace engine;
using namespace testing;
using server::demo::kStartingChips;
using server::demo::kVideoChips;

namespace {

constexpr const char* kReceipt = "ulmek:iq:payment";
constexpr const char* kClaim = "zirn:iq:rewardedvideochips";
constexpr const char* kPurchaseTime = "PURCHASEWITHINMONTH";

class Shop : public test::LobbyTest {
protected:
    Shop() {
        ulmek::Log::getInstance()->setFileWrite(true, "calls.log");
        ulmek::Log::getInstance()->setLogMask(ulmek::Log::LOG_INFO);
    }
    ~Shop() override { ulmek::Log::Destruct(); }

    /// The stand-ins log every call that they get.
    static int callsOf(const std::string& method) {
        const std::string log = base::readFile(ulmek::Log::getInstance()->getLogFileName()).value_or("");
        return std::ranges::count_if(base::split(log, '\n'),
                                     [&](std::string_view line) { return line.find(method) != std::string::npos; });
    }
    static std::string recordedPurchases() {
        return ulmek::SqliteHelper::getInstance()->getUploadableData("PurchaseDb", "Purchases",
                                                                     "SELECT productId FROM Purchases");
    }
    void startBuying() {
        choose("Buy Chips");
        choose("$2.99");
        EXPECT_TRUE(shows("Purchasing..."));
    }
    void expectChips(std::int64_t chips) {
        EXPECT_EQ(hooks().chips(me()), chips);
        EXPECT_EQ(app().getMyMoney(), chips);
    }
};

TEST_F(Shop, APurchaseIsRecordedReportedCreditedOnceAndConsumedAfterTheServerAcceptsIt) {
    startBuying();
    snapshot("shop-store");
    hooks().delayNext(kReceipt, std::chrono::seconds(2));
    choose("Buy");
    EXPECT_FALSE(shows("Purchasing..."));
    EXPECT_THAT(recordedPurchases(), HasSubstr("chips_35k"));
    EXPECT_EQ(callsOf(".consume("), 0);

    run(2);
    snapshot("shop-bought");
    EXPECT_EQ(callsOf(".consume("), 1);
    EXPECT_EQ(callsOf("UserFacebook.logPurchase("), 1);
    EXPECT_TRUE(stored().getBoolForKey("FIRST_PURCHASE"));
    EXPECT_TRUE(find<InAppLayer>());
    expectChips(kStartingChips + 35'000);

    // The thanks stand over the shop until the back key closes them; the next one closes the shop.
    const char* thanks = "Thank you! 35,000 Chips are yours.";
    EXPECT_TRUE(shows(thanks));
    goBack();
    EXPECT_FALSE(shows(thanks));
    EXPECT_TRUE(find<InAppLayer>());
    goBack();
    EXPECT_FALSE(find<InAppLayer>());

    restart();
    waitForLobby();
    EXPECT_EQ(hooks().received(kReceipt).size(), 1u);
    expectChips(kStartingChips + 35'000);
}

TEST_F(Shop, ARefusedReceiptIsNotConsumed) {
    startBuying();
    hooks().refuseNext(kReceipt, "Not now.");
    choose("Buy");
    EXPECT_EQ(hooks().received(kReceipt).size(), 1u);
    EXPECT_EQ(callsOf(".consume("), 0);
    expectChips(kStartingChips);
}

TEST_F(Shop, ACancelledPurchaseChangesNothing) {
    startBuying();
    choose("Cancel");
    EXPECT_TRUE(shows("Purchase Cancelled"));
    run(3);
    EXPECT_FALSE(shows("Purchasing..."));
    EXPECT_THAT(hooks().received(kReceipt), IsEmpty());
    EXPECT_THAT(recordedPurchases(), Not(HasSubstr("chips_35k")));
    EXPECT_FALSE(stored().getBoolForKey("FIRST_PURCHASE"));
    expectChips(kStartingChips);

    snapshot("shop");
    EXPECT_EQ(countPictures("MostPopular_Tag.png"), 1u);
    tapOutside();
    EXPECT_TRUE(find<InAppLayer>());
    goBack();
    EXPECT_FALSE(find<InAppLayer>());
}

TEST_F(Shop, TheMarkOfAPurchaseMovesOnlyWithinAMonth) {
    const auto buyAfter = [this](int days) {
        clock().advance(std::chrono::days(days));
        app().OnPurchaseSuccess({});
        return stored().getStringForKey(kPurchaseTime);
    };
    const std::string first = buyAfter(0);
    const std::string second = buyAfter(30);
    EXPECT_EQ(AppCore::findTimeDifferenceInDays(first, second), 30);
    EXPECT_EQ(AppCore::findTimeDifferenceInDays("86400.9", "172800.1"), 1);
    EXPECT_EQ(AppCore::findTimeDifferenceInDays("none", "864000"), 10);
    EXPECT_EQ(buyAfter(31), second);
}

TEST_F(Shop, KeepsOnlyWhatTheStoreDescribedAndDropsAListWithAnError) {
    replaceInNext("game:iq:productlist", "chips_10k", "unknown");
    app().GetProductsListDetailsFromServer();
    settle();
    CustomProductAndOfferInfoStruct list = *app().getProductList();
    EXPECT_EQ(list.products.size(), 4u);
    EXPECT_EQ(list.products.front()->productid, "chips_35k");

    const CustomProductAndOfferInfoStruct empty;
    app().OnGetProductListSuccess(&empty);
    choose("Buy Chips");
    list.error = "The store is closed";
    app().OnGetProductListSuccess(&list);
    EXPECT_FALSE(app().getProductList());
    choose("$2.99"); // The open shop has a list of its own.
    EXPECT_TRUE(shows("35,000 Chips"));
}

TEST_F(Shop, ABonusSaleShowsBothAmountsAndCountsDown) {
    CustomProductAndOfferInfoStruct list = *app().getProductList();
    list.showBonus = true;
    list.getProductAt(0)->oldvalue = "500";
    list.getProductAt(0)->newvalue = "900";
    list.getProductAt(1)->oldvalue = "%s many";
    app().OnGetProductListSuccess(&list);
    choose("Buy Chips");
    ASSERT_TRUE(find<BonusIAPLayer>());
    EXPECT_THAT(texts(find<BonusIAPLayer>()), IsSupersetOf({"500", "900", "0"}));
    EXPECT_TRUE(find<ColorLayer>(findText("500")));
    EXPECT_FALSE(findTextContaining("13H:"));

    run(1);
    const engine::Ref<Label> countdown = findTextContaining("13H:55M:2");
    ASSERT_TRUE(countdown) << describe();
    snapshot("shop-bonus");
    clock().advance(std::chrono::seconds(50'124));
    run(1);
    EXPECT_FALSE(countdown->isVisible());
}

TEST_F(Shop, AFinishedVideoRaisesTheChipsAndASkippedOneDoesNot) {
    choose("Free Chips");
    snapshot("video");
    choose("Skip");
    run(6);
    EXPECT_THAT(hooks().received(kClaim), IsEmpty());
    expectChips(kStartingChips);

    choose("Free Chips");
    run(6);
    EXPECT_EQ(hooks().received(kClaim).size(), 1u);
    expectChips(kStartingChips + kVideoChips);
    EXPECT_TRUE(findTextContaining("500 free chips"));
}

TEST_F(Shop, OurOwnVideoClaimsItsRewardOnceAndAFailedOneSaysSo) {
    pushLink("show_ulmek_video_ad=https://video.test/a.mp4&amp;reward=77");
    run(6);
    ASSERT_EQ(hooks().received(kClaim).size(), 1u);
    EXPECT_THAT(hooks().received(kClaim)[0].xml, AllOf(HasSubstr(">77<"), HasSubstr("https://video.test/a.mp4")));

    app().onAdsError({});
    EXPECT_TRUE(shows("Video is not available for you. Please try later."));
}

} // namespace
