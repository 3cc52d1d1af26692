// Hears the results of a generic plugin.
#pragma once

#include <string>

namespace ulmek {

class ProtocolGenericListener {
public:
    virtual ~ProtocolGenericListener() = default;
    virtual void onActionResult(bool ok, const std::string& first, const std::string& second) = 0;
};

} // namespace ulmek
