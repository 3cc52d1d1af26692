/*
 * Answers session questions for the application object's sources and gives them small text,
 * download and log helpers. jabber() looks up the wrapper through g_mainApp at each call, and
 * isLoggedIn(), sessionDomain() and sendRequest() build on it, so without a wrapper they yield
 * false, empty text or a dropped task. publicDeviceId() reads g_mainApp directly and needs the
 * launch behind it.
 */
#include "app/AppInternals.h"

#include "mirror/VexloGameData.h"
#include "protocol/Addresses.h"
#include "sdk/web/URequest.h"
#include "social/chat/ChatSqliteHelper.h"

AppState::Tables::Tables(AppCore& app) : host(app) {}

AppState::AppState(AppCore& app) : tables(app) {}

// Defined here, where VexloGameData and ChatSqliteHelper are complete types; the header only
// declares them, and deleting them needs more.
AppState::~AppState() = default;

namespace app {

CJabber* jabber() {
    return g_mainApp ? g_mainApp->GetJabber() : nullptr;
}

bool isLoggedIn() {
    return jabber() && jabber()->IsLoggedIn();
}

std::string sessionDomain() {
    return jabber() ? g_mainApp->GetClientSettings()->host : std::string();
}

std::string gameService() {
    return wire::gameService().Str();
}

std::string publicDeviceId() {
    constexpr std::size_t kShownCharacters = 4;
    const std::string id = g_mainApp->GetDeviceId();
    // An id of four characters or fewer gives nothing, as its end would be the whole password.
    return id.size() > kShownCharacters ? id.substr(id.size() - kShownCharacters) : std::string();
}

void sendRequest(std::function<void()> start) {
    if (jabber())
        jabber()->StartNotifierTask(std::move(start));
}

std::string_view downloadedBytes(const ulmek::UResponse* response) {
    if (!response || response->isError || response->statusCode != ulmek::UResponse::kStatusOk || !response->body)
        return {};
    // The view points into the response's body and must not outlive it.
    return {reinterpret_cast<const char*>(response->body->data()), response->body->size()};
}

std::string userPart(std::string_view id) {
    return std::string(id.substr(0, id.find('@')));
}

std::string after(std::string_view text, std::string_view marker) {
    const auto found = text.find(marker);
    return std::string(found == std::string_view::npos ? text : text.substr(found + marker.size()));
}

std::string orElse(std::string text, std::string fallback) {
    return text.empty() ? std::move(fallback) : std::move(text);
}

void logDebug(const std::string& line, const char* tag) {
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_DEBUG, tag, line);
}

void logError(const std::string& line, const char* tag) {
    ulmek::Log::getInstance()->writeLog(ulmek::Log::LOG_ERROR, tag, line);
}

} // namespace app
