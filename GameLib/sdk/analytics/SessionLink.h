// What the analytics need of the session with the game server.
#pragma once

#include <string>

namespace ulmek {

class AnalyticsHandler;

class SessionLink {
public:
    enum class LoginType { None = 0, Guest = 1, Social = 2, Google = 3, Apple = 4 };

    /// The session controller, unless a test has replaced it.
    static SessionLink& get();
    /// Borrows `link`; null goes back to the session controller.
    static void replace(SessionLink* link);

    virtual ~SessionLink() = default;
    virtual bool isLoggedIn() const = 0;
    virtual LoginType loginType() const = 0;
    /// "guest", "facebook" and so on.
    virtual std::string loginTypeText() const = 0;
    /// Has the handler's onInitListeners() called at every login.
    virtual void connect(AnalyticsHandler& handler) = 0;
};

} // namespace ulmek
