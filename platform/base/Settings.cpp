/*
 * Holds two maps under one mutex: the defaults, parsed from text built into the program, and the
 * current values, which start as a copy of them. Values are kept as text and converted at each
 * read. A write is checked against the default, whose form decides what the setting accepts.
 * load() passes each value through set(), so a settings file obeys the same checks and can't add a
 * name.
 */
#include "base/Settings.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace base {
namespace {

constexpr std::string_view kDefaults =
#include "DefaultSettings.inc"
    ;

using Values = std::map<std::string, std::string, std::less<>>;

bool isFlag(std::string_view value) {
    return value == "true" || value == "false";
}

/// A socket would quietly cut a larger number down to some other port. 0 lets a server take any free one.
bool isPort(std::string_view value) {
    constexpr int kHighestPort = 65535;
    const std::optional<int> port = parseNumber<int>(value);
    return port && *port >= 0 && *port <= kHighestPort;
}

// Gives onValue the full name and the trimmed value of each key line. Only the first '=' splits,
// so "key = a=b" under [net] yields "net.key" and "a=b".
template <class OnValue>
void parse(std::string_view iniText, OnValue onValue) {
    std::string_view section;
    int lineNumber = 0;
    for (std::string_view line : split(iniText, '\n')) {
        ++lineNumber;
        line = trim(line);
        if (line.empty() || line.starts_with('#') || line.starts_with(';'))
            continue;
        // What onValue throws is caught here too, so a value that set() refuses is reported with
        // its line.
        try {
            if (line.starts_with('[') && line.ends_with(']'))
                section = trim(line.substr(1, line.size() - 2));
            else if (const auto equals = line.find('='); equals != std::string_view::npos)
                onValue(fmt::format("{}.{}", section, trim(line.substr(0, equals))), trim(line.substr(equals + 1)));
            else
                throw SettingsError("expected [section] or key = value");
        } catch (const SettingsError& error) {
            throw SettingsError(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
}

struct Store {
    // The defaults go straight into their map, because set() only takes names that already exist.
    Store() {
        parse(kDefaults, [this](const std::string& name, std::string_view value) { defaults[name] = value; });
        values = defaults;
    }

    // The caller must hold the mutex for as long as it uses the iterator.
    Values::iterator find(std::string_view name) {
        const auto found = values.find(name);
        if (found == values.end())
            throw SettingsError(fmt::format("there is no setting \"{}\"", name));
        return found;
    }

    std::mutex mutex;
    Values defaults;
    Values values;
};

Store& store() {
    static auto* instance = new Store; // Never destroyed: other threads read settings while the process ends.
    return *instance;
}

} // namespace

std::string Settings::text(std::string_view name) {
    const std::lock_guard lock(store().mutex);
    return store().find(name)->second;
}

int Settings::number(std::string_view name) {
    // Text that isn't entirely an int, such as "1.5", reads as 0.
    return parseNumber<int>(text(name)).value_or(0);
}

bool Settings::flag(std::string_view name) {
    return text(name) == "true";
}

std::vector<std::string> Settings::list(std::string_view name) {
    // The pieces are views into this copy, so it must outlive the loop. Blank entries are dropped:
    // "a, ,b" gives "a" and "b".
    const std::string value = text(name);
    std::vector<std::string> entries;
    for (const std::string_view entry : split(value, ','))
        if (!trim(entry).empty())
            entries.emplace_back(trim(entry));
    return entries;
}

void Settings::set(std::string_view name, std::string_view value) {
    const std::lock_guard lock(store().mutex);
    const auto entry = store().find(name);
    // Comparing with the default rather than the current value keeps a setting's kind fixed,
    // whatever was set before. All checks come before the assignment, so a refused value changes
    // nothing.
    const std::string& original = store().defaults.at(entry->first);
    if (parseNumber<int>(original) && !parseNumber<int>(value))
        throw SettingsError(fmt::format("\"{}\" must be a whole number", name));
    if (isFlag(original) && !isFlag(value))
        throw SettingsError(fmt::format("\"{}\" must be true or false", name));
    // The name's ending marks a port: "70000" passes as a whole number but is refused here.
    if (name.ends_with("_port") && !isPort(value))
        throw SettingsError(fmt::format("\"{}\" must be a port, from 0 to 65535", name));
    entry->second = value;
}

std::vector<std::string> Settings::load(std::string_view iniText) {
    std::vector<std::string> names;
    // Each value takes effect as its line is read, so those before a line that throws stay set.
    parse(iniText, [&](const std::string& name, std::string_view value) {
        set(name, value);
        names.push_back(name);
    });
    return names;
}

void Settings::resetToDefaults() {
    const std::lock_guard lock(store().mutex);
    store().values = store().defaults;
}

} // namespace base
