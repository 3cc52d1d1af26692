// Variables of the process's environment that are put back as they were when it goes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace test {

class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void set(const std::string& name, const std::string& value);

private:
    /// Each name once, with the value that it had before the first set(); none where it had none.
    std::vector<std::pair<std::string, std::optional<std::string>>> _before;
};

} // namespace test
