// The desktop's stand-ins for the phone's SDKs. None reaches an outside service, and each box says that it is
// simulated.
#pragma once

#include <functional>
#include <string>

namespace desktop {

struct StandInOptions {
    /// The id of the demo account that the login box offers first; empty for the first one.
    std::string socialAccount = {};
    /// The local server's web address, where the friends' pictures are; empty for none.
    std::string webAddress = {};
    /// Takes a shared text. When it is empty, the system's clipboard does.
    std::function<void(const std::string& text)> setClipboard = {};
};

/// Installs them all. Call it before the application object is made; java::uninstallAllPlugins() undoes it.
void installStandIns(StandInOptions options = {});

} // namespace desktop
