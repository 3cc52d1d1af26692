/*
 * Installs a factory for each plugin name in a table; when one runs, it makes a StandIn and lets
 * the table's function give it its methods. The game's calls arrive at StandIn::call(), which logs
 * them and looks the method up by name. Answers return directly, while results travel back through
 * a Reporter and the main queue.
 */
#include "desktop/plugins/StandIns.h"

#include "base/MainQueue.h"
#include "desktop/plugins/StandIn.h"
#include "log/Log.h"
#include "sdk/plugin/Vocabulary.h"

namespace desktop {
namespace {

using java::PluginKind;
using ulmek::Log;

struct Entry {
    const char* name;
    PluginKind kind;
    /// Null for a plugin that only logs.
    void (*define)(StandIn&, const StandInOptions&) = nullptr;
};

constexpr Entry kStandIns[] = {
    {"IAPGooglePlay", PluginKind::Store, defineStore},
    {plugin::kSocialAgentName, PluginKind::User, defineSocialAgent},
    {"UserFacebook", PluginKind::User, defineSocialUser},
    {"ShareVia", PluginKind::Share, defineShare},
    {"AdsIronSource", PluginKind::Ads, defineRewardedVideo},
    {"AdsAdmob", PluginKind::Ads, defineRewardedVideo},
    {"UlmekVideoAds", PluginKind::Ads, defineOwnVideo},
    {"AddTapjoy", PluginKind::Ads},
    {"AdsFacebook", PluginKind::Ads},
    {"InMobiAds", PluginKind::Ads},
    {"AdDfp", PluginKind::Ads},
    {"Vmax", PluginKind::Ads},
    {"AnalyticsFlurry", PluginKind::Analytics},
    {"PluginSingular", PluginKind::Analytics},
};

} // namespace

// The task has its own copy of the name, because the Reporter may be gone when the queue gets to
// it. The values are moved, so they are handed over without another copy.
void Reporter::operator()(const char* event, int code, java::Arguments values) const {
    base::MainQueue::post([name = pluginName, result = java::PluginResult{event, code, std::move(values)}] {
        java::deliverPluginResult(name, result);
    });
}

void StandIn::on(const std::string& method, Command command) {
    // A command is stored as a query with an empty value for its answer, so one map serves both.
    // Defining a name again replaces the earlier function.
    answer(method, [command = std::move(command)](const java::Arguments& arguments) {
        command(arguments);
        return java::Value();
    });
}

java::Value StandIn::call(const std::string& method, const java::Arguments& arguments, java::Returns /*returns*/) {
    // Of the arguments, only an event's name: the others include keys, tokens and receipts.
    const bool isEvent = method == plugin::method::kLogEvent || method == "trackEvent";
    // The temporary text lives until the whole statement ends, so its c_str() is still good while
    // the line is written.
    Log::getInstance()->writeLog(Log::LOG_INFO, "Simulation", "%s.%s(%s)", report.pluginName.c_str(), method.c_str(),
                                 isEvent ? textAt(arguments, 0).c_str() : "");
    // An unknown method isn't an error: plugins that only log have no methods, and their callers
    // get an empty value.
    const auto found = _methods.find(method);
    return found == _methods.end() ? java::Value() : found->second(arguments);
}

void installStandIns(StandInOptions options) {
    for (const Entry& entry : kStandIns) {
        // The factory runs later, so it copies the entry and the options. Each run makes a new
        // StandIn, and state kept by its functions starts afresh.
        java::installPlugin(entry.name, [entry, options] {
            auto standIn = std::make_shared<StandIn>(entry.name, entry.kind);
            if (entry.define)
                entry.define(*standIn, options);
            return standIn;
        });
    }
}

} // namespace desktop
