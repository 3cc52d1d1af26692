// A position, as the texts that the platform reports.
#pragma once

#include <functional>
#include <string>

struct LocationStruct {
    std::string latitude;
    std::string longitude;

    bool operator==(const LocationStruct&) const = default;
};

namespace ulmek {

using LocationCallback = std::function<void(bool ok, const std::string& latitude, const std::string& longitude)>;

} // namespace ulmek
