#include "server/services/Services.h"

#include "server/table/Stakes.h"
#include "server/web/Site.h"

namespace server::services {
namespace {

constexpr const char* kSupportMail = "support@vexlo.test";
/// The rating prompt sends ratings up to this one to the feedback page.
constexpr int kLowRating = 3;

constexpr const char* kCannedMessages[] = {
    "Hello!", "Good luck!", "Well played!", "Nice move!",       "Thanks!",
    "Oops!",  "So close!",  "Your turn",    "Please play fast", "Good game!",
};

} // namespace

void sendGameSettings(Context& context, const Request& request) {
    Xml levels("levels");
    for (const Stake& stake : kStakes)
        levels.add(Xml("level")
                       .add("tablelevel", stake.level)
                       .add("chipsperpoint", stake.chipsPerPoint)
                       .add("maxpoints", Stake::kMaxPoints)
                       .add("bootvalue", stake.boot)
                       .add("enable", "true"));

    const std::string& web = context.webAddress;
    Xml reply = query(request.ns());
    reply.add("supportmail", kSupportMail)
        .add("privacyurl", web + site::kPrivacy)
        .add("termsandconditionsurl", web + site::kTerms)
        .add("faqurl", web + site::kQuestions)
        .add("howtoplayurl", web + site::kHowToPlay)
        .add("lowrating", kLowRating)
        .add("lowratingurl", web + site::kFeedback)
        .add("help_and_support_url", site::actionLink("open_webview_inside", web + site::kSupport))
        .add("rewarded_video_link", site::actionLink("show_r_video"))
        .add(Xml("rewarded_video_ad")
                 .add("rewarded_video_ad_id", demo::kVideoPlacement)
                 .add("rewarded_video_ad_type", "ironsource"))
        .add("multiple_house", "Any number of houses can be on the floor at a time.")
        .add("fixed_house", "At most two houses can be on the floor at a time.")
        .flag("enable_gift_sharing")
        .add(levels);
    context.clients.reply(request, reply);
}

void sendCannedMessages(Context& context, const Request& request) {
    Xml reply = query(request.ns());
    for (const char* message : kCannedMessages)
        reply.add("pdm", message);
    context.clients.reply(request, reply);
}

void pushAnalyticsParameters(Context& context, const std::string& player) {
    const Account account = context.accounts.get(player);
    context.push(player, query("game:iq:analyticsparameters")
                             .add("level", account.level())
                             .add("chips", account.chips)
                             .add("is_paid_user", context.accounts.hasPurchased(player) ? "true" : "false")
                             .add("is_first_time_login", account.logins == 1 ? "true" : "false")
                             .add("keys_ini_url", context.webAddress + site::kAnalyticsKeys)
                             .add("events_ini_url", context.webAddress + site::kAnalyticsEvents));
}

} // namespace server::services
