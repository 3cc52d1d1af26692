// What every wrapper of an ads plugin has: the plugin, which may be absent, and calls that allow for that.
#pragma once

#include "sdk/plugin/PluginKinds.h"

namespace ulmek {

class AdsWrapper : public plugin::AdsListener {
protected:
    /// Loads the plugin unless it is held already, and listens to it. Tells whether it is held now.
    bool loadPlugin(const std::string& className);
    bool hasPlugin() const { return _plugin != nullptr; }

    void call(const std::string& method, const plugin::Arguments& arguments = {}) const;
    /// False without the plugin.
    bool ask(const std::string& method, const plugin::Arguments& arguments) const;

    std::unique_ptr<plugin::AdsPlugin> _plugin;
};

} // namespace ulmek
