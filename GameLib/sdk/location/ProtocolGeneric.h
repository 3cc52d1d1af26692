// The kind of plugin that reports a flag and two texts. The location plugin is one.
#pragma once

#include "sdk/location/LocationStruct.h"
#include "sdk/location/ProtocolGenericListener.h"
#include "sdk/plugin/Plugin.h"

#include <atomic>

namespace ulmek {

/// Reports on the thread that delivers the result: to the listener, or else to the callback.
class ProtocolGeneric : public plugin::Plugin {
public:
    static constexpr java::PluginKind kKind = java::PluginKind::Generic;

    explicit ProtocolGeneric(Loaded loaded) : Plugin(std::move(loaded), ResultThread::Delivering) {}
    ~ProtocolGeneric() override { stopResults(); }

    void setListener(ProtocolGenericListener* listener) { _listener = listener; }
    /// Set it before asking the plugin for anything.
    void setCallback(LocationCallback callback) { _callback = std::move(callback); }

private:
    void onResult(const java::PluginResult& result) override;

    std::atomic<ProtocolGenericListener*> _listener = nullptr;
    LocationCallback _callback;
};

/// The entry through which the location plugin answers. From any thread.
void onPluginLocationUpdated(const std::string& className, bool ok, const std::string& latitude,
                             const std::string& longitude);

} // namespace ulmek
