// The session with the social network, and requests to its graph. Main thread only.
#pragma once

#include "sdk/Singleton.h"
#include "sdk/plugin/PluginListeners.h"

#include <functional>

namespace plugin {

/// On a device without the social network nobody is logged in, and logins and requests fail.
class SocialAgent : public ulmek::Singleton<SocialAgent> {
public:
    /// Runs later, on the main thread.
    using Completion = std::function<void(int code, const std::string& text)>;

    enum HttpMethod { kGet = 0 };

    SocialAgent();
    ~SocialAgent();

    /// `permissions` is comma-separated. A login that is still open loses its completion to this one.
    void login(const std::string& permissions, Completion completion);
    void logout();
    bool isLoggedIn() const;
    std::string getAccessToken() const;
    std::string getUserId() const;

    /// The completion's text is JSON.
    void graphRequest(const std::string& path, HttpMethod method, const StringMap& parameters, Completion completion);
    void logPurchase(float price, const std::string& currency);

private:
    class Link;
    const std::unique_ptr<Link> _link;
};

} // namespace plugin
