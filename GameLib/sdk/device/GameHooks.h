// What the device bridge needs of the session and of the application, which both lie above it and register here.
#pragma once

#include <functional>
#include <string>

namespace ulmek {

/// Set while the session controller exists. Called on any thread; an empty member is skipped.
struct SessionHooks {
    std::function<std::string()> userId = {}; ///< The bound JID; empty unless the session is open.
    std::function<std::string()> token = {};  ///< The login's password or token.
    std::function<void(const std::string& token)> setPushToken = {};
};

/// Set by the application object. Called on any thread; an empty member is skipped.
struct AppHooks {
    std::function<void(float left, float top, float right, float bottom)> setSafeArea = {};
    std::function<bool()> isInBackground = {};
    /// The store said where the install came from: the install tracker sends a login notice with it.
    std::function<void(const std::string& referral)> trackAttribution = {};
};

void setSessionHooks(SessionHooks hooks);
SessionHooks sessionHooks();

void setAppHooks(AppHooks hooks);
AppHooks appHooks();

} // namespace ulmek
