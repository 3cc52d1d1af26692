// Video ads: a short countdown takes the video's place.
#include "desktop/plugins/SimulationBox.h"
#include "desktop/plugins/StandIn.h"
#include "sdk/plugin/Json.h"
#include "sdk/plugin/PluginListeners.h"
#include "sdk/plugin/Vocabulary.h"
#include "server/Demo.h"

#include <fmt/format.h>

namespace desktop {
namespace {

using plugin::event::kAds;

// Both the length of the countdown and the watch time that defineOwnVideo() reports.
constexpr int kVideoSeconds = 5;

std::string countdownText(int secondsLeft) {
    return fmt::format("Your reward comes in {} s", secondsLeft);
}

// Calls `ended` once: with true when the countdown runs out, with false when the player skips or
// presses the back key.
void playVideo(const std::function<void(bool finished)>& ended) {
    SimulationBox* box = SimulationBox::show({.title = "Video ad",
                                              .text = countdownText(kVideoSeconds),
                                              .note = "A countdown stands in for the video.",
                                              .dismiss = {"Skip", [ended] { ended(false); }}});
    // The box opens with 5 s; the timers at 1, 2, 3 and 4 s show 4, 3, 2 and 1. They are started
    // on the box itself, which is why they may hold a plain pointer to it.
    for (int second = 1; second < kVideoSeconds; ++second)
        box->runAfter(second, [box, second] { box->setText(countdownText(kVideoSeconds - second)); });
    // Goes through close(), so a skip at the last moment can't be followed by a reward.
    box->runAfter(kVideoSeconds, [box, ended] { box->close([ended] { ended(true); }); });
}

} // namespace

// The flag is shared by functions that outlive this call, hence the shared pointer. Showing a
// video doesn't clear it, so one load serves for any number of videos.
void defineRewardedVideo(StandIn& plugin, const StandInOptions& /*options*/) {
    // The game loads once a login, and relies on the network to have the next video ready by itself.
    const auto loaded = std::make_shared<bool>(false);
    for (const char* method : {"isAdLoaded", "isVideoAdLoaded"})
        plugin.answer(method, [loaded](const java::Arguments&) { return *loaded; });

    plugin.on("loadVideoAd", [report = plugin.report, loaded](const java::Arguments&) {
        *loaded = true;
        report(kAds, plugin::kAdsReceived);
    });
    plugin.on("showVideoAd", [report = plugin.report, loaded](const java::Arguments&) {
        // Refused before anything is shown: the game gets the error alone, without the shown and
        // dismissed reports.
        if (!*loaded) {
            report(kAds, plugin::kAdsError, {"No video is loaded"});
            return;
        }
        report(kAds, plugin::kAdsShown);
        // Rewarded comes before dismissed, which closes the sequence in both cases. A skipped
        // video has no report of its own here, only the dismissal.
        playVideo([report](bool finished) {
            if (finished)
                report(kAds, plugin::kAdsRewarded, {std::to_string(server::demo::kVideoChips)});
            report(kAds, plugin::kAdsDismissed);
        });
    });
}

// Loading only reports success and sets no flag, so a video can be shown without it.
void defineOwnVideo(StandIn& plugin, const StandInOptions& /*options*/) {
    plugin.on("loadAdFromUnitId",
              [report = plugin.report](const java::Arguments&) { report(kAds, plugin::kAdsReceived); });
    for (const char* method : {"showAd", "showAdFromUnitId"}) {
        plugin.on(method, [report = plugin.report](const java::Arguments&) {
            playVideo([report](bool finished) {
                // The time is written as text, {"videoWatchTime":"5"}, and is sent only for a
                // finished video. A skipped one reports kAdsSkipped instead, and the dismissal
                // follows either way.
                const std::string watched = plugin::Json::write({{"videoWatchTime", std::to_string(kVideoSeconds)}});
                if (finished)
                    report(kAds, plugin::kAdsRewarded, {watched});
                else
                    report(kAds, plugin::kAdsSkipped);
                report(kAds, plugin::kAdsDismissed);
            });
        });
    }
}

} // namespace desktop
