// Wide-text conversions, which this platform doesn't offer: both give an empty text.
#pragma once

#include <string>

namespace ulmek {

inline std::string wstring_to_string(const std::wstring&) {
    return {};
}

inline std::wstring string_to_wstring(const std::string&) {
    return {};
}

} // namespace ulmek
