/*
 * Sets environment variables for a while: set() notes what a name held before changing it, and the
 * destructor writes those notes back.
 */
#include "common/ScopedEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace test {

ScopedEnvironment::~ScopedEnvironment() {
    for (const auto& [name, value] : _before) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    tzset(); // Local times follow TZ again.
}

void ScopedEnvironment::set(const std::string& name, const std::string& value) {
    if (std::ranges::find(_before, name, &decltype(_before)::value_type::first) == _before.end()) {
        const char* old = std::getenv(name.c_str());
        // An empty value is kept apart from none, so it comes back as empty instead of being
        // unset.
        _before.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    setenv(name.c_str(), value.c_str(), 1);
}

} // namespace test
