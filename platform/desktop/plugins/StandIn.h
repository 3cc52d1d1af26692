// A plugin whose methods are C++ functions, and the makers of the stand-ins that do more than log.
#pragma once

#include "desktop/plugins/StandIns.h"
#include "java/Plugin.h"

namespace desktop {

/// Sends a plugin's results, from the main queue. It stays good after the plugin is unloaded, so boxes may keep it.
struct Reporter {
    void operator()(const char* event, int code, java::Arguments values = {}) const;

    std::string pluginName;
};

/// Every call is logged; one that has no function does nothing else.
class StandIn : public java::Plugin {
public:
    using Query = std::function<java::Value(const java::Arguments&)>;
    using Command = std::function<void(const java::Arguments&)>;

    StandIn(std::string name, java::PluginKind kind) : report{std::move(name)}, _kind(kind) {}

    void answer(const std::string& method, Query query) { _methods[method] = std::move(query); }
    void on(const std::string& method, Command command);

    java::PluginKind kind() const override { return _kind; }
    java::Value call(const std::string& method, const java::Arguments& arguments, java::Returns returns) override;

    const Reporter report;

private:
    const java::PluginKind _kind;
    std::map<std::string, Query> _methods;
};

inline std::string textAt(const java::Arguments& arguments, std::size_t index) {
    return java::at<std::string>(arguments, index);
}

// Each gives a stand-in its methods.
void defineStore(StandIn& plugin, const StandInOptions& options);
void defineShare(StandIn& plugin, const StandInOptions& options);
void defineRewardedVideo(StandIn& plugin, const StandInOptions& options);
void defineOwnVideo(StandIn& plugin, const StandInOptions& options);
void defineSocialAgent(StandIn& plugin, const StandInOptions& options);
void defineSocialUser(StandIn& plugin, const StandInOptions& options);

} // namespace desktop
