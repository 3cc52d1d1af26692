#include "sdk/plugin/SocialAgent.h"

#include "base/MainQueue.h"
#include "sdk/plugin/Plugin.h"
#include "sdk/plugin/Vocabulary.h"

namespace plugin {
namespace {

void failLater(SocialAgent::Completion completion) {
    if (completion)
        base::MainQueue::post([completion = std::move(completion)] { completion(kLoginFailed, "Not available"); });
}

} // namespace

/// The agent's plugin, and the completions that wait for its answers.
class SocialAgent::Link : public Plugin {
public:
    static constexpr java::PluginKind kKind = java::PluginKind::User;

    explicit Link(Loaded loaded) : Plugin(std::move(loaded)) {}

    void login(const std::string& permissions, Completion completion) {
        _login = std::move(completion);
        call(method::kLogin, {permissions});
    }

    void graphRequest(const std::string& path, int httpMethod, const StringMap& parameters, Completion completion) {
        const int requestId = ++_lastRequestId;
        _requests[requestId] = std::move(completion);
        call(method::kGraphRequest, {path, httpMethod, parameters, requestId});
    }

private:
    void onResult(const java::PluginResult& result) override {
        if (result.event == event::kAction) {
            if (const Completion completion = std::exchange(_login, nullptr))
                completion(result.code, java::at<std::string>(result.values, 0));
        } else if (result.event == event::kGraph) {
            const auto request = _requests.extract(java::at<int>(result.values, 0));
            if (request && request.mapped())
                request.mapped()(result.code, java::at<std::string>(result.values, 1));
        }
    }

    Completion _login;
    std::map<int, Completion> _requests;
    int _lastRequestId = 0;
};

SocialAgent::SocialAgent() : _link(load<Link>(kSocialAgentName)) {}

SocialAgent::~SocialAgent() = default;

void SocialAgent::login(const std::string& permissions, Completion completion) {
    if (_link)
        _link->login(permissions, std::move(completion));
    else
        failLater(std::move(completion));
}

void SocialAgent::logout() {
    if (_link)
        _link->call(method::kLogout);
}

bool SocialAgent::isLoggedIn() const {
    return _link && _link->callForFlag(method::kIsLoggedIn);
}

std::string SocialAgent::getAccessToken() const {
    return _link ? _link->callForText(method::kAccessToken) : std::string();
}

std::string SocialAgent::getUserId() const {
    return _link ? _link->callForText(method::kUserId) : std::string();
}

void SocialAgent::graphRequest(const std::string& path, HttpMethod method, const StringMap& parameters,
                               Completion completion) {
    if (_link)
        _link->graphRequest(path, method, parameters, std::move(completion));
    else
        failLater(std::move(completion));
}

void SocialAgent::logPurchase(float price, const std::string& currency) {
    if (_link)
        _link->call(method::kLogPurchase, {price, currency});
}

} // namespace plugin
