/*
 * Guards access to a plugin that may be absent, so that wrappers can send requests without a check
 * of their own.
 */
#include "sdk/ads/AdsWrapper.h"

namespace ulmek {

bool AdsWrapper::loadPlugin(const std::string& className) {
    // A plugin already held is kept, even if className names another one.
    if (!_plugin)
        _plugin = plugin::load<plugin::AdsPlugin>(className);
    if (_plugin)
        _plugin->setListener(this);
    return hasPlugin();
}

void AdsWrapper::call(const std::string& method, const plugin::Arguments& arguments) const {
    if (_plugin)
        _plugin->call(method, arguments);
}

bool AdsWrapper::ask(const std::string& method, const plugin::Arguments& arguments) const {
    return _plugin && _plugin->callForFlag(method, arguments);
}

} // namespace ulmek
