// The deployment's settings: hosts, ports, domains, keys and addresses. settings.ini lists them with their defaults.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace base {

class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Names are "section.key". Safe from any thread. A name that settings.ini doesn't have throws SettingsError.
class Settings {
public:
    static std::string text(std::string_view name);
    static int number(std::string_view name);
    static bool flag(std::string_view name);
    /// A comma-separated value.
    static std::vector<std::string> list(std::string_view name);

    /// A setting whose default is a number or a flag only takes another one.
    static void set(std::string_view name, std::string_view value);
    /// Lays the text of a settings file over the current values. Returns the names that it set.
    /// The error names the line.
    static std::vector<std::string> load(std::string_view iniText);
    static void resetToDefaults();
};

} // namespace base
