// Fans events, errors and page views out to the trackers.
#include "sdk/analytics/AnalyticsHandler.h"

#include "base/Settings.h"
#include "base/Text.h"
#include "engine/net/HttpClient.h"
#include "log/Log.h"
#include "sdk/analytics/AppsFlyerHandler.h"
#include "sdk/analytics/FlurryHandler.h"
#include "sdk/analytics/JsonParam.h"
#include "sdk/device/DeviceHelper.h"
#include "sdk/storage/JsonHelper.h"
#include "xmpp/Encoding.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace ulmek {
namespace {

std::vector<std::string> getVectorFromTokenSeperatedString(std::string_view text, char separator) {
    const std::vector<std::string_view> pieces = base::split(text, separator);
    return {pieces.begin(), pieces.end()};
}

bool names(const std::string& token, const analytics::Tracker& tracker) {
    return DeviceHelper::equalsIgnoreCase(IniReader::trim(token), tracker.token);
}

} // namespace

std::string analytics::ownAnalyticsEndpoint() {
    return base::Settings::text("web.analytics");
}

std::string analytics::addParam(std::string_view name, std::string_view value, bool first) {
    return std::string(first ? "" : "&").append(name).append("=").append(talk_base::UrlEncodeString(value));
}

void AnalyticsHandler::logEvent(const std::string& name, const Params& params) {
    const std::vector<std::string> tokens = trackersOf(name);
    noteNotCustomEvent(tokens);
    fanOut(tokens, name, params,
           [&] { FlurryHandler::getInstance()->logEvent(name, paramsFor(_flurryTable, params)); });
}

void AnalyticsHandler::logError(const std::string& id, const std::string& message, const Params& params) {
    const std::vector<std::string> tokens = trackersOf(id);
    noteNotCustomEvent(tokens);
    fanOut(tokens, id, params, [&] { FlurryHandler::getInstance()->logError(id, message); });
}

void AnalyticsHandler::logPageView(const std::string& page, const Params& params) {
    fanOut(trackersOf(page), page, params, [&] { FlurryHandler::getInstance()->logPageView(page); });
}

std::vector<std::string> AnalyticsHandler::trackersOf(const std::string& name) const {
    return getVectorFromTokenSeperatedString(_events.get_value(analytics::kEventSection, name, ""), ',');
}

void AnalyticsHandler::noteNotCustomEvent(const std::vector<std::string>& tokens) {
    if (std::ranges::find(tokens, analytics::kNotCustomEvent) != tokens.end())
        _mergeCallerParams = false;
}

void AnalyticsHandler::fanOut(const std::vector<std::string>& tokens, const std::string& name, const Params& params,
                              const std::function<void()>& tellFlurry) {
    fillGeneralParams();
    for (const std::string& token : tokens) {
        if (names(token, analytics::kFlurry))
            tellFlurry();
        else if (names(token, analytics::kAppsFlyer))
            AppsFlyerHandler::getInstance()->trackEvent(name, paramsFor(_appsFlyerTable, params));
        else if (names(token, analytics::kOwnAnalytics))
            sendEvent(name, paramsFor(_ownTable, params));
    }
}

AnalyticsHandler::Params AnalyticsHandler::paramsFor(const Params& trackerTable, const Params& callerParams) {
    Params params = _general.fillMap(trackerTable);
    if (_mergeCallerParams)
        params.insert(callerParams.begin(), callerParams.end());
    return params;
}

void AnalyticsHandler::sendEvent(const std::string& name, const Params& params) {
    engine::HttpClient::getInstance()->send({.url = buildRequest(name, params)});
}

std::string AnalyticsHandler::buildRequest(const std::string& name, const Params& params) {
    rapidjson::Document document(rapidjson::kObjectType);
    analytics::addParamToJson({.document = &document, .name = "eventId", .value = name});
    for (const auto& [key, value] : params)
        analytics::addParamToJson({.document = &document, .name = key, .value = value});

    const std::string payload = JsonHelper::getInstance()->getJsonString(document);
    Log::getInstance()->writeLog(Log::LOG_DEBUG, "Json String is ", payload);
    return analytics::ownAnalyticsEndpoint() + "?" + analytics::addParam("payload", payload, true);
}

} // namespace ulmek
