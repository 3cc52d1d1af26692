// Listeners that write down what they hear.
#pragma once

#include "model/records/ProductRecords.h"
#include "sdk/ads/RewardedVideoNetwork.h"
#include "sdk/ads/UlmekVideoAdsHandler.h"
#include "sdk/social/ShareViaHandler.h"
#include "sdk/store/IAPurchaser.h"

#include <fmt/format.h>

namespace test {

// Base for listeners that turn each call into one line of text, so that tests can compare calls,
// values and order in a single list. A call such as note("bought", json, signature) adds the three
// parts with a blank between them. Several recorders may write to the same list, which then shows
// how their calls interleave.
template <class Listener>
class Recorder : public Listener {
public:
    explicit Recorder(std::vector<std::string>& heard) : _heard(heard) {}

protected:
    using Text = const std::string&;

    /// One line, with a blank between the parts.
    void note(std::string line, const auto&... parts) { _heard.push_back((line + ... + fmt::format(" {}", parts))); }

private:
    // Only a reference is kept, so the list must outlive the recorder.
    std::vector<std::string>& _heard;
};

struct StoreRecorder : Recorder<ulmek::InAppPurchaseListener> {
    using Recorder::Recorder;
    // Writes one line per product, in the order given. An empty list therefore leaves no trace.
    void OnGetProductsSuccess(std::vector<ProductInfoStruct> products) override {
        for (const ProductInfoStruct& product : products)
            note(product.special ? "subscription" : "product", product.productid, product.title, product.price,
                 product.currencyCode, product.description);
    }
    // The error is joined without a blank, so an empty one leaves just "no products".
    void OnGetProductsError(std::string error) override { note("no products" + error); }
    void OnPurchaseSuccess(std::string json, std::string signature) override { note("bought", json, signature); }
    void OnPurchaseError(std::string error, std::string productId) override { note("not bought", error, productId); }
    void OnConsumeSuccess(std::string text) override { note("consumed", text); }
    void OnConsumeError(std::string text) override { note("not consumed", text); }
};

struct ShareRecorder : Recorder<ShareViaListener> {
    using Recorder::Recorder;
    void onShareCancel() override { note("cancel"); }
    void onShareClosed() override { note("closed"); }
    // The code is written as its number, because the enum has no text form here.
    void onShareError(ErrorCode code, Text message) override { note("error", static_cast<int>(code), message); }
};

// The text that comes with most of these calls is dropped, and only the reward's amount is kept.
struct RewardRecorder : Recorder<ulmek::RewardVideoAdListener> {
    using Recorder::Recorder;
    void onRewardedAdsReceived(Text) override { note("video received"); }
    void onRewardedAdsShown(Text) override { note("video shown"); }
    void onRewardedAdsDismissed(Text) override { note("video dismissed"); }
    void onRewardedAdsShownError(Text) override { note("video error"); }
    void onRewardedAdsRewarded(Text amount) override { note("video rewarded", amount); }
};

struct OwnVideoRecorder : Recorder<ulmek::UlmekVideoAdsListener> {
    using Recorder::Recorder;
    void onAdsReceived(ulmek::VideoResult result) override { note("received", result.message); }
    void onAdsDismissed(ulmek::VideoResult) override { note("dismissed"); }
    void onAdsSkipped(ulmek::VideoResult) override { note("skipped"); }
    void onAdsError(ulmek::VideoResult result) override { note("error", result.message); }
    // The watch time comes before the message, so a test can match the start of the line and leave
    // the rest open.
    void onAdsRewardReceived(ulmek::VideoResult result) override {
        note("rewarded", result.videoWatchTime, result.message);
    }
};

} // namespace test
